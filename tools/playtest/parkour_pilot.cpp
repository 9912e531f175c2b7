#include "playtest/parkour_pilot.h"

namespace playtest {
namespace {

using enum KeyCode;

constexpr double kWorstGripError = 0.02;    // Metres from the edge, which a player sees as a hand on it.
constexpr double kWorstLandingError = 0.5;  // Metres in plan from the point that the jump aimed at.
constexpr double kNoGripError = 1e-4;       // Nearer than this, the hand is measured against itself.
constexpr double kWorstGripErrorBeforeIk = 0.025;  // Within which the hang IK pulls with all its weight.

// Where the fingers close on an edge. The hand IK keeps the way the hand faces, so the grip keeps its
// offset from the wrist through it.
Vec3 GripOf(const Animator& animator, Limb hand) {
  return animator.bone(EndBone(hand))->pose().TransformPoint(RestGrip(hand));
}

// A ledge is a box, and a bar a round collider along its length, whose grips lie on the square round it.
bool IsHoldable(const Collider& ledge) {
  const ColliderShape::Kind kind = ledge.Shape().kind;
  return kind == ColliderShape::Kind::Box || kind == ColliderShape::Kind::Round;
}

// From the rim of the top face of the box (or of the square round a bar), which is where a hand holds it.
float DistanceToTopEdge(const Collider& ledge, Vec3 point) {
  const ColliderShape shape = ledge.Shape();
  const Vec3 local = ledge.object().pose().InverseTransformPoint(point) - shape.center;
  const Vec3 half =
      shape.kind == ColliderShape::Kind::Round ? Abs(shape.extents) + kOne * shape.radius : shape.extents;
  Vec3 rim{Clamp(local.x, -half.x, half.x), half.y, Clamp(local.z, -half.z, half.z)};
  if (std::abs(rim.x) < half.x && std::abs(rim.z) < half.z) {  // Over the top: the nearer side's edge.
    if (half.x - std::abs(rim.x) < half.z - std::abs(rim.z)) {
      rim.x = std::copysign(half.x, rim.x);
    } else {
      rim.z = std::copysign(half.z, rim.z);
    }
  }
  return Distance(local, rim);
}

}  // namespace

ParkourPilot::ParkourPilot(Playtest& play)
    : Pilot(play),
      parkour(body->Get<Kelvo_ParkourSystem::ParkourController>()),
      climbing(body->Get<Kelvo_ParkourSystem::ClimbController>()) {}

std::string ParkourPilot::Whereabouts() const {
  return Format("({:.2f}, {:.2f}, {:.2f}) in \"{}\"", position().x, position().y, position().z, state());
}

void ParkourPilot::Await(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
  if (!play.WaitFor(condition, limitSeconds))
    play.Expect(false, "{}, but the character is at {}", what, Whereabouts());
}

void ParkourPilot::RunToFace(Vec3 direction) {
  const auto scanner = body->Get<Kelvo_ThirdPerson::EnvironmentScanner>();
  RunAlong(direction, "a face comes within reach", [&] {
    return locomotion->IsGrounded() && Angle(body->forward(), direction) < 10 &&
           scanner->ObstacleCheck(false).forwardHitFound;
  });
}

void ParkourPilot::RunToEdge(Vec3 direction) {
  RunAlong(direction, "an edge comes within reach", [&] {
    const Vec3 ahead = position() + Normalized(direction) * 0.5f + kUp * 0.3f;
    return locomotion->IsGrounded() && Angle(body->forward(), direction) < 10 &&
           !Physics::Raycast(ahead, kDown, 1, parkour->obstacleLayers());
  });
}

void ParkourPilot::Begin(std::initializer_list<KeyCode> keys) {
  for (const KeyCode key : keys) play.Hold(key);
  Await(
      "a move starts", [&] { return busy(); }, 1.5f);
}

void ParkourPilot::Reach(std::string_view wanted) {
  Await(
      Format("the state \"{}\"", wanted), [&] { return state() == wanted; }, 4);
  play.WaitFor([&] { return state() != wanted || !busy() || animator->nextState().normalizedTime > 0.45f; },
               1);
  play.Shot(wanted);
}

void ParkourPilot::Finish() {
  play.ReleaseAll();
  Await(
      "the move ends", [&] { return !busy(); }, 6);
  if (!hanging()) return;
  play.Frames();
  const Ref<Collider> ledge = climbing->currentPoint()->object().parent()->Get<Collider>();
  play.Expect(ledge && IsHoldable(*ledge), "a ledge or a bar to hold at {}", Whereabouts());
  for (const Limb hand : {Limb::LeftHand, Limb::RightHand}) {
    const Vec3 grip = GripOf(*animator, hand), wrist = animator->bone(EndBone(hand))->position();
    const float error = DistanceToTopEdge(*ledge, grip);
    play.WorstFigure("worst_grip_error_m", error);
    play.WorstFigure("worst_grip_error_before_ik_m",
                     DistanceToTopEdge(*ledge, climbing->PositionOf(hand) + grip - wrist));
    play.Expect(error <= kWorstGripError, "the {} hand on its ledge at {}, not {:.3f} m off",
                IsLeft(hand) ? "left" : "right", Whereabouts(), error);
    const Vec3 goal = climbing->RecordOf(hand).currentIkVecPoint;
    play.Expect(Distance(goal, hold()) < 0.3f, "the grip belongs to the point held at {}", Whereabouts());
  }
  play.Limit("worst_grip_error_m", {.least = kNoGripError, .most = kWorstGripError});
  play.Limit("worst_grip_error_before_ik_m", {.most = kWorstGripErrorBeforeIk});
}

void ParkourPilot::Move(std::initializer_list<KeyCode> keys, std::string_view wanted) {
  Begin(keys);
  play.ReleaseAll();
  Reach(wanted);
  Finish();
}

void ParkourPilot::Vault(Vec3 direction, std::string_view wanted) {
  RunToFace(direction);
  Move({Space}, wanted);
}

float ParkourPilot::Leap(Vec3 direction, std::string_view wanted) {
  const auto manager = body->Get<Kelvo_ThirdPerson::PlayerController>();
  RunToEdge(direction);
  Begin({Space});
  play.ReleaseAll();
  Await(
      "the take-off", [&] { return manager->IsInAir; }, 1);
  play.Wait(0.1f);
  play.Shot("leap");
  Await(
      "the end of the flight", [&] { return !manager->IsInAir; }, 3);
  const float error = Length(Flat(position() - parkour->matchPosGlobal));
  if (!hanging()) {  // It aimed at a place to land, not at a ledge.
    play.WorstFigure("worst_landing_error_m", error);
    play.Limit("worst_landing_error_m", {.most = kWorstLandingError});
    play.Expect(error <= kWorstLandingError, "a landing on its point, not {:.2f} m off at {}", error,
                Whereabouts());
  }
  Reach(wanted);
  Finish();
  return error;
}

void ParkourPilot::Swing(Vec3 direction) {
  RunToEdge(direction);
  Begin({Space});
  Reach("PredictiveToFreehang");
  Reach("Freehang Forward Jump");
  Await(
      "the last swing", [&] { return !climbing->IsInFocus || !busy(); }, 15);
  Finish();
}

}  // namespace playtest

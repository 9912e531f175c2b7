#include "playtest/parkour_pilot.h"

namespace playtest {

using enum KeyCode;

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
  for (const Limb hand : {Limb::LeftHand, Limb::RightHand}) {
    const Vec3 grip = climbing->RecordOf(hand).currentIkVecPoint;
    play.WorstFigure("worst_grip_error_m", Distance(animator->bone(EndBone(hand))->position(), grip));
    play.WorstFigure("worst_grip_error_before_ik_m", Distance(climbing->PositionOf(hand), grip));
    play.Expect(Distance(grip, hold()) < 0.3f, "the grip belongs to the point held at {}", Whereabouts());
  }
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

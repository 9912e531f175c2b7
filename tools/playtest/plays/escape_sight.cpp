#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"
#include "playtest/parkour_pilot.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

using enum KeyCode;

constexpr float kAimNoise = 0.25f;  // Metres to either side of where it means to run.
constexpr float kTurnNoise = 2;     // Degrees to either side of the way it means to jump.
constexpr float kMostHesitation = 0.12f;

// The middle of the side of its drawn box that faces the way, at its foot.
Vec3 NearFace(const SceneObject& object, Vec3 way) {
  const Bounds box = object.GetInChildren<Renderer>()->bounds();
  return WithY(box.center - way * Dot(box.extents, Abs(way)), box.min().y);
}

bool Drawn(const SceneObject& object) {
  return std::ranges::any_of(object.GetAllInChildren<Renderer>(),
                             [](const Ref<Renderer>& renderer) { return renderer->enabled(); });
}

// The parts of `piece` of that name that show, which may be drawn in one batch with the scenery around. A
// ball counts while it is out of sight between two of its runs.
std::vector<Ref<SceneObject>> PartsOf(SceneObject& piece, std::string_view name) {
  std::vector<Ref<SceneObject>> parts;
  for (const auto& part : piece.Subtree(Inactive::Include)) {
    const bool shows = name == "Ball" || (part->activeInHierarchy() && part->GetInChildren<Renderer>());
    if (part->name == name && shows) parts.push_back(part);
  }
  if (parts.empty()) throw Failure(Format("\"{}\" shows a \"{}\"", piece.name, name));
  return parts;
}

// Runs the escape from what the course shows: the pieces that it is laid of, one after another, each known
// by its look (a chequered edge, an orange face, a teal beam, yellow bars and ledges, a ball in its lane, a
// spiked arm, a blue button), met one after another along the way. It aims and jumps a little off.
class SightedRunner : public ParkourPilot {
 public:
  explicit SightedRunner(Playtest& play)
      : ParkourPilot((WaitOutAds(play), play)), noise(play.settings().seed * 104729) {
    play.Wait(0.4f);
    play.Click("Go");
    for (const auto& piece : FindObject("Course")->children()) {
      if (Drawn(*piece)) pieces.push_back(piece);
    }
    InWalkingOrder();
  }

  int section() const { return PrisonGameManager::Instance()->currentLevelIndex; }

  // From the plaza that it stands on to the helicopter.
  void Run() {
    for (size_t next = 1; next < pieces.size(); ++next) {
      try {
        Meet(next);
      } catch (const Failure& failure) {
        throw Failure(
            Format("at \"{}\" in section {}, {}", pieces[next]->name, section() + 1, failure.what()));
      }
    }
  }

  std::vector<Ref<SceneObject>> pieces;

 private:
  // Each piece starts where the one before it ends, so the way goes on to the nearest that lies ahead, from
  // the plaza nearest the character to the helicopter's.
  void InWalkingOrder() {
    std::vector<Ref<SceneObject>> left = std::move(pieces);
    const auto take = [&](auto at) { pieces.push_back(*at), left.erase(at); };
    take(std::ranges::min_element(left, {}, [&](const Ref<SceneObject>& piece) {
      return piece->name == "Plaza" ? Distance(piece->position(), position()) : kInfinity;
    }));
    while (!left.empty() && pieces.back()->name != "Helipad") {
      const SceneObject& last = *pieces.back();
      take(std::ranges::min_element(left, {}, [&](const Ref<SceneObject>& piece) {
        const Vec3 to = piece->position() - last.position();
        return Dot(to, last.forward()) < -0.5f ? kInfinity : Length(to);
      }));
    }
  }
  bool BarsAt(Vec3 place) const {
    return std::ranges::any_of(pieces, [&](const Ref<SceneObject>& piece) {
      return piece->name == "Bars" && Distance(piece->position(), place) < 0.5f;
    });
  }

  Vec3 Aim(Vec3 at, Vec3 along) {
    return at + Cross(kUp, Normalized(Flat(along))) * noise.Range(-kAimNoise, kAimNoise);
  }
  Vec3 Heading(Vec3 direction) { return Yaw(noise.Range(-kTurnNoise, kTurnNoise)) * direction; }
  void Hesitate() { play.Wait(noise.Range(0.0f, kMostHesitation)); }

  void Approach(Vec3 at, Vec3 direction) {
    if (Dot(at - position(), direction) > 3.4f) Pass(Aim(at - direction * 1.8f, direction), 0.6f);
  }
  void Jump() {
    Begin({Space});
    Finish();
  }
  void Hang(std::initializer_list<KeyCode> keys) {
    play.Expect(hanging(), "a hang, not {}", Whereabouts());
    const Vec3 from = hold();
    Begin(keys);
    play.Release(*keys.begin());
    if (keys.size() > 1)
      play.Until(
          "the next hold", [&] { return hanging() && Distance(hold(), from) > 0.5f; }, 3);
    Finish();
  }

  void VaultAt(Vec3 at, Vec3 direction) {
    Approach(at, direction);
    RunToFace(Heading(direction));
    Hesitate();
    Jump();
  }
  void LeapFrom(Vec3 at, Vec3 direction, bool bars) {
    Approach(at, direction);
    if (bars) return Swing(Heading(direction));
    RunToEdge(Heading(direction));
    Jump();
  }
  void ClimbLedges(SceneObject& piece);
  void Traverse(SceneObject& piece);
  void CrossBeam(SceneObject& piece);
  void AwaitBall(SceneObject& ball, Vec3 wait, Vec3 look);
  void DashBetweenBalls(SceneObject& piece);
  void PressSwitch(SceneObject& piece);
  void SlipBehindArm(SceneObject& piece);

  void Meet(size_t i);

  RandomStream noise;
};

// Up a wall of yellow ledges: a near hold is reached for, a far one jumped to, and the top climbed over.
void SightedRunner::ClimbLedges(SceneObject& piece) {
  const Vec3 face = piece.position(), out = piece.forward();
  if (!hanging()) VaultAt(face, out);
  float top = face.y;
  for (const auto& ledge : PartsOf(piece, "Ledge")) top = std::max(top, ledge->position().y);
  for (int holds = 0; hanging() && holds < 6; ++holds) {
    float above = top;
    for (const auto& ledge : PartsOf(piece, "Ledge")) {
      if (ledge->position().y > hold().y + 0.2f) above = std::min(above, ledge->position().y);
    }
    if (hold().y > top - 0.2f) return Hang({W});
    above - hold().y < 0.9f ? Hang({W}) : Hang({W, Space});
  }
}

// Along a wall too tall to climb: shimmy right to the end of its ledge, jump the gap, shimmy on to where
// the yellow ledge lets it climb.
void SightedRunner::Traverse(SceneObject& piece) {
  const Vec3 right = piece.right();
  VaultAt(piece.position(), piece.forward());
  auto ledges = PartsOf(piece, "Ledge");
  std::ranges::sort(ledges, {}, [&](const Ref<SceneObject>& ledge) { return Dot(ledge->position(), right); });
  const auto far = [&](const Ref<SceneObject>& ledge) {
    return Dot(ledge->GetInChildren<Renderer>()->bounds().max(), right);
  };
  const auto along = [&] { return Dot(hold(), right); };
  while (along() < far(ledges.front()) - 0.4f) Hang({D});
  Hang({D, Space});
  const float exit = Dot(ledges.back()->GetInChildren<Renderer>()->bounds().min(), right) + 1.5f;
  while (along() < exit) Hang({D});
  Hang({W});
}

void SightedRunner::CrossBeam(SceneObject& piece) {
  const Bounds beam = PartsOf(piece, "Beam").front()->GetInChildren<Renderer>()->bounds();
  const Vec3 start = piece.position(), way = piece.forward();
  const float length = Dot(beam.size(), Abs(way));
  GoTo(start - way * 2.4f, 0.15f);
  Pass(start + way * 0.8f, 0.6f);
  Pass(start + way * (length + 1), 0.6f);
}

// Waits until the ball has come and rolled on 1.8 m past the place, the width of a stride behind it.
void SightedRunner::AwaitBall(SceneObject& ball, Vec3 wait, Vec3 look) {
  GoTo(wait, 0.3f);
  Look(look);
  Vec3 last = ball.position(), moving = kZero;
  const auto goneBy = [&] {
    const Vec3 now = ball.position();
    if (now != last) moving = Normalized(now - std::exchange(last, now));
    return !ball.activeInHierarchy() || (moving != kZero && Dot(now - wait, moving) > 1.8f);
  };
  play.Until(
      "the ball comes", [&] { return !goneBy(); }, 15);
  play.Until("the ball goes by", goneBy, 15);
  Hesitate();
}

// Up a narrow lane down which a ball rolls, from bay to bay at its sides, each time right behind the ball.
void SightedRunner::DashBetweenBalls(SceneObject& piece) {
  SceneObject& ball = *PartsOf(piece, "Ball").front();
  const Vec3 way = piece.forward(), right = piece.right();
  const Bounds lane = PartsOf(piece, "Lane").front()->GetInChildren<Renderer>()->bounds();
  const float middle = Dot(lane.center, right);
  const auto onLane = [&](float along) { return lane.center + way * (along - Dot(lane.center, way)); };
  std::vector<Bounds> floors;
  for (const auto& house : PartsOf(piece, "House"))
    floors.push_back(house->GetInChildren<Renderer>()->bounds());
  std::ranges::sort(floors, {}, [&](const Bounds& floor) { return Dot(floor.center, way); });
  const Bounds& entry = floors.front();
  Vec3 refuge = WithY(entry.center + way * (Dot(entry.extents, Abs(way)) - 1.6f) +
                          right * (middle - 2.6f - Dot(entry.center, right)),
                      position().y);
  Vec3 exit = position();
  for (const Bounds& bay : floors) {
    const float side = Dot(bay.center, right) - middle;
    if (&bay == &entry || std::abs(side) < Dot(lane.extents, Abs(right)) + 0.1f) continue;  // The lane's.
    const float along =
        Dot(bay.center, way) - (Dot(bay.extents, Abs(way)) > 4 ? Dot(bay.extents, Abs(way)) - 1.8f : 0);
    AwaitBall(ball, refuge, way);
    Pass(WithY(onLane(Dot(refuge, way) + 1), position().y), 0.6f);
    Pass(WithY(onLane(along - 0.3f), position().y), 0.6f);
    refuge = WithY(onLane(along) + right * std::copysign(2.6f, side), position().y);
    exit = WithY(bay.center + way * (along + 2 - Dot(bay.center, way)), position().y);
  }
  Pass(exit, 0.6f);  // Out along the last bay, which is the way on.
}

// Waits off the spiked disc's near edge, right of the way, for the arm to sweep past, and runs on behind
// it, across the disc.
void SightedRunner::SlipBehindArm(SceneObject& piece) {
  const Bounds disc = PartsOf(piece, "Mixer").front()->GetInChildren<Renderer>()->bounds();
  const SceneObject& arm = *PartsOf(piece, "Arm").front();
  const Vec3 way = piece.forward(), side = piece.right() * 1.3f;
  const float reach = Dot(disc.extents, Abs(way));
  GoTo(disc.center - way * (reach + 1.1f) + side, 0.3f);
  Look(way);
  const auto behind = [&] { return SignedAngle(way, arm.forward(), kUp) < 0; };
  play.Until(
      "the arm comes round", [&] { return !behind(); }, 15);
  play.Until("the arm goes by", behind, 15);
  Hesitate();
  Pass(WithY(disc.center + way * (reach + 1.3f) + side, position().y), 0.6f);
}

// Over the teal beam to the blue button, onto it, and back.
void SightedRunner::PressSwitch(SceneObject& piece) {
  const Vec3 button = Flat(PartsOf(piece, "Socket").front()->position()) + kUp * position().y;
  const Vec3 way = Dot(button - piece.position(), piece.right()) * piece.right();
  const Vec3 onDeck = button - way;
  GoVia({onDeck, button, onDeck});
}

void SightedRunner::Meet(size_t i) {
  SceneObject& piece = *pieces[i];
  const Vec3 at = piece.position(), way = piece.forward();
  if (piece.name == "Plaza" || piece.name == "Corner") {
    Pass(Aim(at, way), 0.8f);
    WaitOutAds(play);  // A section's first checkpoint may show one.
  } else if (piece.name == "Hurdle" || piece.name == "Climb") {
    VaultAt(NearFace(*PartsOf(piece, "Obstacle").front(), way), way);
  } else if (piece.name == "Edge") {
    LeapFrom(at, way, BarsAt(at));
  } else if (piece.name == "Rotten boards") {  // Unpainted: its far end is the edge to leap from.
    const Bounds boards = PartsOf(piece, "Boards").front()->GetInChildren<Renderer>()->bounds();
    LeapFrom(at + way * Dot(boards.size(), Abs(way)), way, false);
  } else if (piece.name == "Ledges") {
    ClimbLedges(piece);
  } else if (piece.name == "Traverse") {
    Traverse(piece);
  } else if (piece.name == "Beam") {
    CrossBeam(piece);
  } else if (piece.name == "Crossing") {
    AwaitBall(*PartsOf(piece, "Ball").front(), at - way * 1.2f, way);
    Pass(Aim(at + way * 4.2f, way), 0.6f);
  } else if (piece.name == "Boulder run") {
    DashBetweenBalls(piece);
  } else if (piece.name == "Helipad") {
    RunAt(at, "the helicopter", [&] { return !body->activeSelf(); });
    play.ReleaseAll();
  } else if (piece.name == "Sweeper") {
    SlipBehindArm(piece);
  } else if (piece.name == "Gatehouse" || piece.name == "Drawbridge") {
    PressSwitch(piece);
  }
}

void PlayEscapeBySight(Playtest& play) {
  play.Launch({.scene = "EscapeRun"});
  SightedRunner runner(play);
  runner.Run();
  play.Figure("sections_reached", runner.section());
  play.Limit("sections_reached", {.least = static_cast<double>(PrisonGameManager::Instance()->totalLevels)});
  play.Figure("respawns", play.CountLogged("respawning..."));
  play.Limit("respawns", {.most = 0});
  play.Until(
      "the victory panel", [&] { return play.FindControl("Start afresh").has_value(); }, 15);
  play.Shot("victory");
}

const Play kEscapeBySight("escape-by-sight", PlayEscapeBySight);

}  // namespace
}  // namespace playtest

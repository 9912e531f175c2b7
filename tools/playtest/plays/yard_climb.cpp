/*
 * Climbs, drops, shimmies and swings through the yard's tower and bars, checking where the hands
 * or feet end up after the moves. `PlayYardClimb` runs the legs in a fixed order, and each starts
 * where the one before left the character, so a leg can't be moved or dropped alone. Heights recur
 * as 2.6 for the lower holds and balcony and 6 for the top. The `StartOn` and `StartHanging`
 * functions reuse the same moves to put a pilot at a station.
 */
#include "playtest/body_watch.h"
#include "playtest/plays/yard_lanes.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;
using namespace content;

// One step along the wall, which must take the hands about this far.
void Climb(ParkourPilot& pilot, std::initializer_list<KeyCode> keys, Vec3 way) {
  // The hands are compared, not the body. A step of 0.6 to the left passes if the hold is within
  // 0.2 of that point in any direction.
  const Vec3 from = pilot.hold();
  pilot.Move(keys, "ClimbTree");
  const Vec3 moved = pilot.hold() - from;
  pilot.play.Expect(Distance(moved, way) < 0.2f, "a climb by ({}, {}, {}), not ({}, {}, {})", way.x, way.y,
                    way.z, moved.x, moved.y, moved.z);
}

void ExpectHang(ParkourPilot& pilot, Kelvo_ParkourSystem::HangType type, float height) {
  pilot.play.Until(
      "the idle hang", [&] { return pilot.animator->IsInState("HangIdles"); }, 1);
  pilot.play.Shot("hang");
  pilot.play.Frames();
  pilot.play.Expect(
      pilot.hanging() && pilot.climbing->hangType() == type && std::abs(pilot.hold().y - height) < 0.01f,
      "a hang of type {} at a height of {}", static_cast<int>(type), height);
}

constexpr auto kBraced = Kelvo_ParkourSystem::HangType::bracedHang,
               kFree = Kelvo_ParkourSystem::HangType::freeHang;

void GrabTower(ParkourPilot& pilot, float x) {
  pilot.GoVia({kTowerLane + Vec3{x, 0, 3}});
  pilot.Vault(kForward, "IdleToBracedHang");
  ExpectHang(pilot, kBraced, 2.6f);
}

// Space goes down only once the letting go has begun, and after E is released, so that the fall
// comes first and the catch is made from it.
void CatchInFall(ParkourPilot& pilot, std::string_view letGo, std::string_view caught) {
  pilot.Begin({E});
  pilot.play.ReleaseAll();
  pilot.Reach(letGo);
  pilot.play.Hold(Space);
  pilot.play.Until(
      "the catch", [&] { return pilot.hanging(); }, 2);
  pilot.play.ReleaseAll();
  pilot.Reach(caught);
  pilot.Finish();
}

void ClimbTheFace(ParkourPilot& pilot) {
  GrabTower(pilot, 1.5f);
  Climb(pilot, {A}, kLeft * 0.6f);
  Climb(pilot, {W}, kUp * 0.7f);
  Climb(pilot, {S}, kDown * 0.7f);
  Climb(pilot, {W}, kUp * 0.7f);
  Climb(pilot, {W, D, Space}, {0.45f, 1.25f, 0});
  Climb(pilot, {S, Space}, {-0.45f, -1.25f, 0});
  Climb(pilot, {W, D, Space}, {0.45f, 1.25f, 0});

  // The steps above add up to 1.95 in height, so the hands are at about 2.6 + 1.95 = 4.55 and this
  // jump has to gain the last 1.45. It is played in parts because the catch comes after the state
  // waited for here.
  pilot.Begin({W, Space});
  pilot.Reach("Bracedhang Try Jump Up");
  pilot.play.Until(
      "the catch", [&] { return pilot.hanging(); }, 2);
  pilot.Finish();
  ExpectHang(pilot, kBraced, 6);
  pilot.Move({W}, "BracedHangClimb");
  ExpectStandsAt(pilot, 6);
}

void GoToEdge(ParkourPilot& pilot, Vec3 from, Vec3 direction) {
  pilot.GoTo(from);
  pilot.RunToEdge(direction);
  pilot.Stop();
}

// Goes from the top at 6 to a hang, back up, then to a free hang at the side and a fall caught at
// 2.6. From the ground it climbs to the balcony again.
void DescendTheBalconies(ParkourPilot& pilot) {
  GoToEdge(pilot, kTowerLane + Vec3{1.5f, 0, 11.5f}, kBack);
  pilot.Move({E}, "DropToHang");
  ExpectHang(pilot, kBraced, 6);
  pilot.Move({W}, "BracedHangClimb");

  pilot.GoTo(kTowerLane + Vec3{5, 0, 11.5f});
  GoToEdge(pilot, kTowerLane + Vec3{5, 0, 15}, kRight);
  pilot.Move({E}, "DropToFreeHang");
  ExpectHang(pilot, kFree, 6);
  CatchInFall(pilot, "JumpFromFreeHang", "PredictiveToFreehangOneHanded");
  ExpectHang(pilot, kFree, 2.6f);
  pilot.Move({S, Q}, "predictiveJumpBackFreeHang");
  ExpectStandsAt(pilot, 0);

  pilot.GoTo(kTowerLane + Vec3{7.9f, 0, 15});
  // The jump needs the body to face the wall, so it runs until it is within 5 degrees of that.
  pilot.RunAlong(kLeft, "it faces the balcony", [&] { return Angle(pilot.body->forward(), kLeft) < 5; });
  pilot.Move({Space}, "IdleToFreeHang");
  pilot.Move({W}, "FreeHangClimb");
  ExpectStandsAt(pilot, 2.6f);
  GoToEdge(pilot, kTowerLane + Vec3{5.5f, 0, 15}, kRight);
  // This hang is left in place on purpose: `RoundTheCorner` starts from it.
  pilot.Move({E}, "DropToFreeHang");
}

// Hands that are stuck can't loop here for ever, because `Climb` fails when a step doesn't move
// them by about 0.6.
void ShimmyUntil(ParkourPilot& pilot, KeyCode key, Vec3 way, const std::function<bool()>& there) {
  while (!there()) Climb(pilot, {key}, way * 0.6f);
}

void RoundTheCorner(ParkourPilot& pilot) {
  // Positions are relative to the lane. The same ledge is braced at z below 12.5 and free above
  // 13.3, and the hang has to change type each time the hands cross over.
  const auto at = [&] { return pilot.hold() - kTowerLane; };
  ShimmyUntil(pilot, A, kBack, [&] { return at().z < 12.5f; });
  ExpectHang(pilot, kBraced, 2.6f);
  ShimmyUntil(pilot, D, kForward, [&] { return at().z > 13.3f; });
  ExpectHang(pilot, kFree, 2.6f);
  ShimmyUntil(pilot, A, kBack, [&] { return at().z < 9.5f; });
  // This step takes the hands round the corner. Until here A moves them back; from here on, with
  // the view turned forward, it moves them left.
  Climb(pilot, {A, Space}, {-0.3f, 0, -0.42f});
  pilot.Look(kForward);
  ShimmyUntil(pilot, A, kLeft, [&] { return at().x < 4.5f; });
  Climb(pilot, {A, Space}, kLeft * 1.5f);
  Climb(pilot, {D, Space}, kRight * 1.5f);
  Climb(pilot, {D}, kRight * 0.6f);
  pilot.Move({E}, "JumpFromHang");
  ExpectStandsAt(pilot, 0);

  GrabTower(pilot, 5.5f);
  // Turning only the view must not break the hang, and decides that Space then jumps away from the
  // wall.
  pilot.Look(kBack);
  ExpectHang(pilot, kBraced, 2.6f);
  pilot.Move({Space}, "predictiveJumpBack");
  ExpectStandsAt(pilot, 0);
}

void SwingAcross(ParkourPilot& pilot) {
  GoToLane(pilot, kSwingLane);
  pilot.Pass(kSwingLane + kForward * 10.0f);
  pilot.Swing(kForward);
  ExpectStandsAt(pilot, 3.6f);
  pilot.Leap(kForward, "PredictiveToBracedhang");
  ExpectHang(pilot, kBraced, 5.4f);
  pilot.Move({W}, "BracedHangClimb");
  ExpectStandsAt(pilot, 5.4f);
}

void PlayYardClimb(Playtest& play) {
  play.Launch({.scene = "Yard"});
  ParkourPilot pilot(play);
  WatchForBodyInGeometry(pilot);
  BodyWatch bodies(play, "worst_penetration_m");
  bodies.AddPlayer();
  GoToLane(pilot, kTowerLane);
  ClimbTheFace(pilot);
  DescendTheBalconies(pilot);
  RoundTheCorner(pilot);
  SwingAcross(pilot);
  // The watcher holds a reference to `pilot`, which ends with this function.
  play.eachFrame.clear();
  play.ExpectStates({"HangIdles", "FallIdle", "Jump Idle", "Jump Idle M"});
}

// The `ParkourPilot` is only a temporary handle on the same playtest; the character stays where it
// was put after the handle is gone.
void StartHanging(Pilot& walker) {
  ParkourPilot pilot(walker.play);
  GoToLane(pilot, kTowerLane);
  GrabTower(pilot, 1.5f);
}

void StartOnTower(Pilot& walker) {
  ParkourPilot pilot(walker.play);
  GoToLane(pilot, kTowerLane);
  ClimbTheFace(pilot);
}

// Unlike `SwingAcross`, this stops at the catch on the bars.
void StartOnBars(Pilot& pilot) {
  GoToLane(pilot, kSwingLane);
  pilot.Pass(kSwingLane + kForward * 10.0f);
  ParkourPilot(pilot.play).Leap(kForward, "PredictiveToFreehang");
}

const Play kYardClimb("yard-climb", PlayYardClimb);
const YardStation kHang("hang", StartHanging), kTowerTop("climbing tower", StartOnTower),
    kBars("bars", StartOnBars);

}  // namespace

}  // namespace playtest

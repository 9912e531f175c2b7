#include "content/scenes/yard/parkour_stations.h"
#include "playtest/parkour_pilot.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;
using namespace content;

// By way of the open ground south of the lanes.
void GoToLane(Pilot& pilot, Vec3 lane) {
  pilot.GoVia({{pilot.position().x, 0, -4}, lane + kBack * 4.0f, lane});
}

void ExpectStandsAt(ParkourPilot& pilot, float height) {
  pilot.Stop();
  pilot.play.Expect(std::abs(pilot.position().y - height) < 0.05f,
                    "it stands at a height of {}, not at ({}, {}, {})", height, pilot.position().x,
                    pilot.position().y, pilot.position().z);
}

void WatchForBodyInGeometry(ParkourPilot& pilot) {
  pilot.play.eachFrame.push_back([&pilot] {
    for (const Bone bone : {Bone::Hips, Bone::Chest, Bone::Head}) {
      if (Physics::AnyInSphere(pilot.animator->bone(bone)->position(), 0.05f,
                               pilot.parkour->obstacleLayers()))
        pilot.play.Expect(false, "the bone {} outside all solids at {}", BoneName(bone), pilot.Whereabouts());
    }
  });
}

void RunVaultLane(ParkourPilot& pilot) {
  const struct {
    const char* state;
    float endsAt;
  } moves[] = {{"StepUp", 0.5f}, {"VaultOver", 0}, {"VaultOn", 1}, {"ClimbBlock", 1.5f}, {"ClimbWall", 3.5f}};
  GoToLane(pilot, kVaultLane);
  for (const auto& [state, endsAt] : moves) {
    pilot.Vault(kForward, state);
    ExpectStandsAt(pilot, endsAt);
  }
  pilot.Leap(kForward, "FallingToRoll");
  ExpectStandsAt(pilot, 0);
  pilot.GoTo({kVaultLane.x + 5, 0, pilot.position().z});
}

void RunRoofLane(ParkourPilot& pilot) {
  const struct {
    float gap, endsAt;
    const char* landing = "LandAndStepForward";
  } leaps[] = {
      {2, 2.5f},   {3, 2.5f}, {4, 2.5f}, {2.5f, 3.3f}, {2.5f, 4.1f}, {3, 3.4f}, {2.8f, 3.4f, "LandOnSpot"},
      {2.3f, 3.4f}};
  GoToLane(pilot, kRoofLane);
  pilot.Pass(kRoofLane + kForward * 10.0f);
  for (const auto& [gap, endsAt, landing] : leaps) {
    const float error = pilot.Leap(kForward, landing);
    if (gap >= 3) pilot.play.WorstFigure("worst_landing_error_m", error);
    ExpectStandsAt(pilot, endsAt);
  }
  pilot.Leap(kForward, "LandFromFall");
  ExpectStandsAt(pilot, 0);
  pilot.GoTo({kRoofLane.x + 5, 0, pilot.position().z});
}

void RunUpTheWall(ParkourPilot& pilot) {
  Playtest& play = pilot.play;
  GoToLane(pilot, kWallRunLane + kLeft);
  pilot.Vault(kForward, "Wall Run");
  ExpectStandsAt(pilot, 0);

  const float wall = pilot.position().z;
  pilot.Begin({Space});
  play.ReleaseAll();
  pilot.Reach("Wall Run");
  play.Press(Space);
  pilot.Reach("LandAndStepForward");
  ExpectStandsAt(pilot, 0);
  play.Expect(pilot.position().z < wall - 3, "the jump off the wall goes backward");
}

void PlayYardParkour(Playtest& play) {
  play.Launch({.scene = "Yard"});
  ParkourPilot pilot(play);
  WatchForBodyInGeometry(pilot);
  RunVaultLane(pilot);
  RunRoofLane(pilot);
  RunUpTheWall(pilot);
  for (const auto& action : pilot.parkour->parkourActions) play.ExpectStates({action->animName.c_str()});
  play.eachFrame.clear();
  play.ExpectStates({"Predictive Jump", "Predictive JumpM"});
  const double error = play.figure("worst_landing_error_m");
  play.Expect(error <= (play.settings().fps >= 60 ? 0.5 : 1.1), "landings near their points, not {} m off",
              error);
}

// One step along the wall, which must take the hands about this far.
void Climb(ParkourPilot& pilot, std::initializer_list<KeyCode> keys, Vec3 way) {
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

void DescendTheBalconies(ParkourPilot& pilot) {
  GoToEdge(pilot, kTowerLane + Vec3{1.5f, 0, 11.5f}, kBack);
  pilot.Move({E}, "DropToHang");
  ExpectHang(pilot, kBraced, 6);
  pilot.Look(kForward);
  pilot.Move({W}, "BracedHangClimb");

  pilot.GoTo(kTowerLane + Vec3{5, 0, 11.5f});
  GoToEdge(pilot, kTowerLane + Vec3{5, 0, 15}, kRight);
  pilot.Move({E}, "DropToFreeHang");
  ExpectHang(pilot, kFree, 6);
  pilot.Look(kLeft);
  CatchInFall(pilot, "JumpFromFreeHang", "PredictiveToFreehangOneHanded");
  ExpectHang(pilot, kFree, 2.6f);
  pilot.Move({S, Q}, "predictiveJumpBackFreeHang");
  ExpectStandsAt(pilot, 0);

  pilot.GoTo(kTowerLane + Vec3{7.9f, 0, 15});
  pilot.RunAlong(kLeft, "it faces the balcony", [&] { return Angle(pilot.body->forward(), kLeft) < 5; });
  pilot.Move({Space}, "IdleToFreeHang");
  pilot.Move({W}, "FreeHangClimb");
  ExpectStandsAt(pilot, 2.6f);
  GoToEdge(pilot, kTowerLane + Vec3{5.5f, 0, 15}, kRight);
  pilot.Move({E}, "DropToFreeHang");
  pilot.Look(kLeft);
}

void ShimmyUntil(ParkourPilot& pilot, KeyCode key, Vec3 way, const std::function<bool()>& there) {
  while (!there()) Climb(pilot, {key}, way * 0.6f);
}

void RoundTheCorner(ParkourPilot& pilot) {
  const auto at = [&] { return pilot.hold() - kTowerLane; };
  ShimmyUntil(pilot, A, kBack, [&] { return at().z < 12.5f; });
  ExpectHang(pilot, kBraced, 2.6f);
  ShimmyUntil(pilot, D, kForward, [&] { return at().z > 13.3f; });
  ExpectHang(pilot, kFree, 2.6f);
  ShimmyUntil(pilot, A, kBack, [&] { return at().z < 9.5f; });
  Climb(pilot, {A, Space}, {-0.3f, 0, -0.42f});
  pilot.Look(kForward);
  ShimmyUntil(pilot, A, kLeft, [&] { return at().x < 4.5f; });
  Climb(pilot, {A, Space}, kLeft * 1.5f);
  Climb(pilot, {D, Space}, kRight * 1.5f);
  Climb(pilot, {D}, kRight * 0.6f);
  pilot.Move({E}, "JumpFromHang");
  ExpectStandsAt(pilot, 0);

  GrabTower(pilot, 5.5f);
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
  GoToLane(pilot, kTowerLane);
  ClimbTheFace(pilot);
  DescendTheBalconies(pilot);
  RoundTheCorner(pilot);
  SwingAcross(pilot);
  play.eachFrame.clear();
  play.ExpectStates({"HangIdles", "FallIdle", "Jump Idle", "Jump Idle M"});
  const double error = play.figure("worst_grip_error_m");
  play.Expect(error <= 0.05, "hands on their grips, not {} m off", error);
}

void StartAmongVaults(Pilot& pilot) {
  GoToLane(pilot, kVaultLane + kRight * 4.0f);
  pilot.GoVia({kVaultLane + Vec3{4, 0, 14.5f}, kVaultLane + kForward * 14.5f});
}

void StartOnRoofs(Pilot& pilot) {
  GoToLane(pilot, kRoofLane);
  pilot.Pass(kRoofLane + kForward * 10.0f);
  ParkourPilot(pilot.play).Leap(kForward, "LandAndStepForward");
}

void StartAtWall(Pilot& pilot) {
  GoToLane(pilot, kWallRunLane + kRight);
  ParkourPilot(pilot.play).RunToFace(kForward);
}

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

void StartOnBars(Pilot& pilot) {
  GoToLane(pilot, kSwingLane);
  pilot.Pass(kSwingLane + kForward * 10.0f);
  ParkourPilot(pilot.play).Leap(kForward, "PredictiveToFreehang");
}

const Play kYardParkour("yard-parkour", PlayYardParkour);
const Play kYardClimb("yard-climb", PlayYardClimb);
const YardStation kVaults("vaults", StartAmongVaults), kRoofs("roofs", StartOnRoofs),
    kWall("wall run", StartAtWall), kHang("hang", StartHanging), kTowerTop("climbing tower", StartOnTower),
    kBars("bars", StartOnBars);

}  // namespace

}  // namespace playtest

/*
 * Drives the player through the vault lane, the roof lane and the wall run, naming the state each
 * move must play and checking the height where it ends. Both lanes are then run again in one go
 * with the keys held. The closing check asks for the animation of each action in the player's own
 * list, so the runs before it must between them have played that whole list. The stations at the
 * end bring a player to the start of such moves.
 */
#include "playtest/body_watch.h"
#include "playtest/plays/yard_lanes.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;
using namespace content;

void RunVaultLane(ParkourPilot& pilot) {
  // Each move starts where the one before it ended, so rows cannot be reordered alone: VaultOver
  // ends at 0 because it comes down from the 0.5 step.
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
  for (const auto& leap : leaps) {
    pilot.Leap(kForward, leap.landing);
    ExpectStandsAt(pilot, leap.endsAt);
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

  // The first run, with no second press of Space, ends on the floor and gives this mark; the jump
  // off the wall must land more than 3 m behind it.
  const float wall = pilot.position().z;
  pilot.Begin({Space});
  play.ReleaseAll();
  pilot.Reach("Wall Run");
  play.Press(Space);
  pilot.Reach("LandAndStepForward");
  ExpectStandsAt(pilot, 0);
  play.Expect(pilot.position().z < wall - 3, "the jump off the wall goes backward");
}

// As the signs say to play it: both keys down, all the way.
void HoldKeysThroughLane(ParkourPilot& pilot, Vec3 lane, float lastRoofEnd) {
  GoToLane(pilot, lane);
  pilot.play.Hold(Space);
  float height = 0;
  pilot.RunAlong(
      kForward, "it gets to the end of the lane",
      [&] {
        // Overwritten until the player passes the last edge, so what stays is the height just
        // before it. A player that fell off earlier arrives there low and fails the check below.
        if (pilot.position().z < lastRoofEnd) height = pilot.position().y;
        return pilot.position().z > lastRoofEnd + 3;
      },
      40);
  pilot.Stop();
  pilot.play.Expect(height > 3, "it left from the last roof");
  pilot.GoTo({lane.x + 5, 0, pilot.position().z});
}

void PlayYardParkour(Playtest& play) {
  play.Launch({.scene = "Yard"});
  ParkourPilot pilot(play);
  WatchForBodyInGeometry(pilot);
  BodyWatch bodies(play, "worst_penetration_m");
  bodies.AddPlayer();
  RunVaultLane(pilot);
  RunRoofLane(pilot);
  RunUpTheWall(pilot);
  HoldKeysThroughLane(pilot, kVaultLane, 31);
  HoldKeysThroughLane(pilot, kRoofLane, 61);
  for (const auto& action : pilot.parkour->parkourActions) play.ExpectStates({action->animName.c_str()});
  play.eachFrame.clear();
  play.ExpectStates({"Predictive Jump", "Predictive JumpM"});
}

void StartAmongVaults(Pilot& pilot) {
  GoToLane(pilot, kVaultLane + kRight * 4.0f);
  pilot.GoVia({kVaultLane + Vec3{4, 0, 14.5f}, kVaultLane + kForward * 14.5f});
}

void StartOnRoofs(Pilot& pilot) {
  GoToLane(pilot, kRoofLane);
  pilot.Pass(kRoofLane + kForward * 10.0f);
  // A station is handed a plain Pilot, so the leap goes through a short-lived ParkourPilot over
  // the same play.
  ParkourPilot(pilot.play).Leap(kForward, "LandAndStepForward");
}

void StartAtWall(Pilot& pilot) {
  GoToLane(pilot, kWallRunLane + kRight);
  ParkourPilot(pilot.play).RunToFace(kForward);
}

const Play kYardParkour("yard-parkour", PlayYardParkour);
const YardStation kVaults("vaults", StartAmongVaults), kRoofs("roofs", StartOnRoofs),
    kWall("wall run", StartAtWall);

}  // namespace

}  // namespace playtest

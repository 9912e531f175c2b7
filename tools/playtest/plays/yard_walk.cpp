/*
 * Walks the player through the yard's basic movement: gaits on the track, a jump, beams, the ledge
 * guard, uneven ground and a dive, with one shorter play for touch input. Figures such as speeds
 * and foot gaps are recorded beside the checks on them, while per-frame hooks listen for footsteps
 * and watch the body. Those hooks hold references to locals, so the walking play empties the list
 * before it returns. Some of the routes serve twice, as steps of the walk and as stations to start
 * from.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/prefs.h"
#include "playtest/body_watch.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;

// The edge is the x at which the deck ends on its right side.
constexpr float kDeckHeight = 2, kDeckEdge = 11.5f;

void GoToDeck(Pilot& pilot) { pilot.GoVia({{8, 0, 2}, {8, 0, 11}}); }

void GoToSlopes(Pilot& pilot) { pilot.GoVia({{3, 0, 3}, {-3, 0, 10}, {-3, 0, 14.6f}}); }

// The leg from x -12 to -22.5 already passes over the final x and z, so the corners cannot be
// skipped: the height is gained on the way round.
void GoUpTower(Pilot& pilot) {
  pilot.GoVia({{1, 0, 2},
               {-3, 0, 9},
               {-10, 0, 11},
               {-12, 0, 23.5f},
               {-22.5f, 0, 23.5f},
               {-22.5f, 0, 32.5f},
               {-13.5f, 0, 32.5f},
               {-13.5f, 0, 23.5f},
               {-18, 0, 23.5f}});
}

void GoToDunes(Pilot& pilot) { pilot.GoVia({{3, 0, -3}, {-15, 0, -9}}); }

// The caller must already be holding the keys, with a straight way ahead: speed is the straight
// distance between two places over the time between them.
void MeasureSpeed(Pilot& pilot, const std::string& gait, float expected) {
  Playtest& play = pilot.play;
  // Lets the change of gait finish before the sample starts.
  play.Wait(0.8f);
  play.Shot(gait);
  const Vec3 from = pilot.position();
  const double since = play.seconds();
  play.Wait(0.6f);
  // Divides by the time that really passed, as the wait may not last exactly 0.6 s. For an
  // expected 4.5 the result must lie between 4.41 and 4.59.
  const double speed = Distance(pilot.position(), from) / (play.seconds() - since);
  play.Figure(gait + "_mps", speed);
  play.Limit(gait + "_mps", {.least = expected * 0.98, .most = expected * 1.02});
  play.Expect(std::abs(speed / expected - 1) < 0.02, "a {} at {} m/s, not {}", gait, expected, speed);
}

void RunTheTrack(Pilot& pilot) {
  Playtest& play = pilot.play;
  pilot.GoTo({21, 0, -10});
  pilot.Look(kForward);
  // Tab switches to walking and, pressed again below, back to running. W stays down through the
  // three measurements.
  play.Press(Tab);
  play.Hold(W);
  MeasureSpeed(pilot, "walk", 2);
  play.Press(Tab);
  MeasureSpeed(pilot, "run", 4.5f);
  play.Hold(LeftShift);
  MeasureSpeed(pilot, "sprint", 6.5f);

  play.ReleaseAll();
  // Straight from a sprint into the opposite key, with no stop, so that the turn on the run is
  // what gets played.
  play.Hold(S);
  play.Wait(0.2f);
  play.Shot("turn");
  play.Wait(0.4f);
  play.Expect(Angle(pilot.body->forward(), kBack) < 3 && pilot.speed() > 4, "it runs on the other way");
  pilot.Stop();
}

void Jump(Pilot& pilot) {
  Playtest& play = pilot.play;
  const float floor = pilot.position().y;
  play.Press(Space);
  play.Until(
      "it leaves the ground", [&] { return pilot.position().y > floor + 1.3f; }, 1);
  play.Shot("jump");
  pilot.Stop();
  play.Expect(std::abs(pilot.position().y - floor) < 0.02f, "it is back on the floor");
}

void CrossBeam(Pilot& pilot, Vec3 from, Vec3 to, const std::string& name) {
  Playtest& play = pilot.play;
  pilot.GoTo(from, 0.1f);
  pilot.RunAt(to, "it passes the beam's middle",
              [&] { return Dot(pilot.position() - Lerp(from, to, 0.55f), to - from) > 0; });
  play.Shot(name);
  play.Expect(pilot.animator->GetFloat("idleType") > 0.9f && std::abs(pilot.speed() - 2.7f) < 0.1f,
              "it balances on the {}", name);
  pilot.GoTo(to);
  play.Expect(std::abs(pilot.position().y - kDeckHeight) < 0.03f && !pilot.locomotion->IsCrouching(),
              "it stands on the deck beyond the {}", name);
}

void MeetTheLedge(Pilot& pilot) {
  Playtest& play = pilot.play;
  pilot.GoTo({9, 0, 10});
  pilot.RunAlong(kRight, "it finds the edge", [&] { return pilot.locomotion->isOnLedge; });
  // The run has not been stopped yet, so the player must hold still at the edge while still being
  // pushed toward it.
  play.Wait(1);
  play.Shot("ledge");
  play.Expect(
      pilot.position().x > kDeckEdge - 0.5f && pilot.position().x < kDeckEdge && pilot.speed() < 0.01f,
      "it stops at the edge");

  pilot.GoTo({10.9f, 0, 9.6f});
  // Heads mostly along the edge and partly over it: the guard should take away only the part that
  // leads off the deck.
  pilot.RunAlong(
      {1, 0, 2.6f}, "it slides along the edge", [&] { return pilot.position().z > 13.5f; }, 3);
  play.Expect(pilot.position().x > kDeckEdge - 0.6f && pilot.position().y > kDeckHeight - 0.03f,
              "it is still on the edge");

  pilot.GoTo({10, 0, 12});
  // The same run to the right as at first, but with E held, which turns the stop at the edge into
  // a drop.
  play.Hold(E);
  pilot.RunAlong(kRight, "it drops down", [&] { return pilot.state() == "Jump Down"; });
  play.ReleaseAll();
  play.Wait(0.25f);
  play.Shot("drop");
  pilot.Stop();
  play.Expect(pilot.position().y < 0.03f, "it is on the lawn");
}

// Of the worse foot, from the ground under it.
void MeasureFeet(Pilot& pilot, const std::string& place) {
  // Time for the feet to settle on the ground before they are measured.
  pilot.play.Wait(1.5f);
  pilot.play.Shot(place);
  pilot.play.Frames();
  for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
    // Starts 0.4 m above the foot bone, so the ground is found even if the foot has sunk into it.
    const Hit ground = Physics::SphereCast(pilot.animator->bone(foot)->position() + kUp * 0.4f, 0.08f, kDown,
                                           1, LayerBit(0));
    // Measured along the ground's normal, so a slope does not distort it. The bone sits at the
    // ankle, hence the subtraction; a sunken foot gives a negative gap, and its size counts just
    // the same.
    const float gap =
        Dot(pilot.animator->bone(foot)->position() - ground.point, ground.normal) - kAnkleHeight;
    pilot.play.WorstFigure("foot_gap_m", std::abs(gap));
    pilot.play.Limit("foot_gap_m", {.most = 0.05});
    pilot.play.Expect(std::abs(gap) < 0.05f, "feet rest on the {}, not {} m off", place, gap);
  }
}

void StandOnUnevenGround(Pilot& pilot) {
  // The last 0.6 m run to the right, across the rise, so that one foot comes to stand higher than
  // the other.
  const auto standAcross = [&](Vec3 spot, const std::string& place) {
    pilot.GoTo(spot - kRight * 0.6f, 0.08f);
    pilot.GoTo(spot, 0.08f);
    MeasureFeet(pilot, place);
  };
  pilot.GoVia({{12.6f, 0, 3.5f}, {10.5f, 0, 1.5f}, {8, 0, 1.5f}});
  standAcross({8, 0, 5.9f}, "steps");
  pilot.GoVia({{8, 0, 1.5f}, {4, 0, 1.5f}, {-3, 0, 10}});
  // Takes one picture, on the first frame at least 0.5 m up and moving at 3 m/s or more. The hook
  // stays in the list after this function returns and holds the pilot by reference.
  pilot.play.eachFrame.push_back([&pilot, taken = false]() mutable {
    if (taken || pilot.position().y < 0.5f || pilot.speed() < 3) return;
    pilot.play.Shot("up the slope");
    taken = true;
  });
  standAcross({-3, 0, 14.6f}, "slope");
  pilot.GoTo({-3, 0, 9});
}

void DiveOffTower(Pilot& pilot) {
  Playtest& play = pilot.play;
  GoUpTower(pilot);
  // Held before the run starts, or the guard would stop the player at the end of the board.
  play.Hold(E);
  pilot.RunAlong(kBack, "it steps off the board", [&] { return pilot.state() == "Jump Down"; });
  play.Shot("board");
  play.ReleaseAll();
  play.Until(
      "it lands hard", [&] { return pilot.state() == "Landing"; }, 3);
  play.Expect(pilot.camera->CameraShakeDuration > 0.8f, "the camera shakes");
  play.Wait(0.3f);
  play.Shot("landing");
  pilot.Stop();
}

void PlayYardWalk(Playtest& play) {
  play.Launch({.scene = "Yard"});
  Pilot pilot(play);
  pilot.WatchCamera();
  BodyWatch bodies(play, "worst_penetration_m");
  bodies.AddPlayer();
  std::set<std::string> heard;
  // Looked for in each frame, since a footstep object may be gone by the time the walk ends.
  play.eachFrame.push_back([&] {
    for (const auto& root : RootObjects()) {
      if (root->name == "Footstep") heard.insert(root->Get<AudioSource>()->clip->name);
    }
  });
  play.Wait(1.5f);
  play.Shot("start");
  play.Press(Enter);
  play.Shot("help");
  play.Expect(FindObject("Help panel") && Prefs::GetInt("controlPanelKey") == 1,
              "Enter opens the help panel");
  play.Press(Enter);

  RunTheTrack(pilot);
  Jump(pilot);
  pilot.GoTo({17, 0, -2});
  GoToDeck(pilot);
  CrossBeam(pilot, {6.5f, 0, 14}, {6.5f, 0, 22.5f}, "tagged beam");
  CrossBeam(pilot, {9.5f, 0, 22}, {9.5f, 0, 13.5f}, "plain beam");
  MeetTheLedge(pilot);
  StandOnUnevenGround(pilot);
  pilot.GoTo({-2, 0, -2});
  GoToDunes(pilot);
  MeasureFeet(pilot, "dunes");
  DiveOffTower(pilot);

  // These come last because they depend on the whole walk: the track, the beams, the drop and the
  // dive each add to what has been played and heard.
  play.ExpectStates({"Locomotion", "Landing", "Jump Down", "Run To Stop", "Running Turn 180", "Vertical Jump",
                     "LandAndStepForward"});
  for (const char* step : {"Stone step", "Grass step", "Wood step", "Sand step"})
    play.Expect(heard.contains(step), "a {}", step);
  bodies.ExpectOutOfSolids();
  play.eachFrame.clear();
}

// Two thumbs at once.
void PlayYardTouch(Playtest& play) {
  // Touch mode is forced through the function handed to Launch, so the play does not depend on the
  // device having a touch screen.
  play.Launch({.scene = "Yard"}, [] { Input::ForceTouchMode(true); });
  Pilot pilot(play);
  play.Wait(1);
  const Vec2 stick = play.FindControl("Stick").value(), look{800, 420};
  // Finger 0 keeps the stick pushed until after the jump, so the camera drag and the button are
  // both tried with the other thumb down.
  play.TouchDown(0, stick + Vec2{0, 120});
  play.Wait(0.5f);
  play.Expect(pilot.speed() > 4, "the stick runs");
  play.TouchDown(1, look);
  // Eleven moves, from 0 to 240 to the left in steps of 24, one a frame. The camera must end
  // between -53 and -37 degrees.
  for (int i = 0; i <= 10; ++i, play.Frames()) play.TouchMove(1, look - Vec2{24 * i, 0});
  play.TouchUp(1);
  play.Expect(std::abs(pilot.camera->rotationY + 45) < 8, "a drag turns the camera, here by {}",
              pilot.camera->rotationY);
  play.Frames(2);
  // Finger 1 was lifted after the drag, so it can be used again for the button.
  play.TouchDown(1, play.FindControl("Jump").value());
  play.Until(
      "the button jumps", [&] { return pilot.state() == "Vertical Jump"; }, 0.2f);
  play.TouchUp(0);
  play.TouchUp(1);
  pilot.Stop();
  play.Click("Help");
  play.Shot("touch");
  play.Frames(2);
  play.Expect(static_cast<bool>(FindObject("Help panel")), "the help button opens the panel");
}

const Play kYardWalk("yard-walk", PlayYardWalk);
const Play kYardTouch("yard-touch", PlayYardTouch);
// Other plays look stations up by these names; the runners' play takes "tower" this way.
const YardStation kDeck("deck", GoToDeck), kSlopes("slopes", GoToSlopes), kTower("tower", GoUpTower),
    kDunes("dunes", GoToDunes);

}  // namespace

}  // namespace playtest

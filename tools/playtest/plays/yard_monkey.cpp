/*
 * Lets a monkey loose in the yard from one of the stations, and checks that the character never
 * gets stuck for good. While it plays, `WatchMoves` times each move and now and then a hanging
 * character has to let go; at the end `ExpectPlayGoesOn` asks it to come to rest inside the yard
 * and walk off.
 */
#include "content/scenes/yard/yard.h"
#include "playtest/body_watch.h"
#include "playtest/monkey.h"
#include "playtest/parkour_pilot.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;

// Whatever the monkey has got into, letting go and dropping must bring the character to its feet.
void ExpectPlayGoesOn(Pilot& pilot) {
  Playtest& play = pilot.play;
  // Up to six waits of 3 s, with a press of E after each that fails, since one drop may end in
  // another hang.
  for (int attempt = 0; attempt < 6 && !play.WaitFor([&] { return pilot.resting(); }, 3); ++attempt)
    play.Press(E, 0.3f);
  const Vec3 rest = pilot.position(), fromCenter = Abs(rest - content::kYardCenter);
  play.Expect(pilot.resting(), "the character comes to rest, but it is at ({}, {}, {}) in \"{}\"", rest.x,
              rest.y, rest.z, pilot.state());
  // `kYardSize` is flat, so its y bounds the z of the position. Up to 4 beyond each edge still
  // counts as in the yard.
  play.Expect(rest.y > -0.1f && fromCenter.x < content::kYardSize.x / 2 + 4 &&
                  fromCenter.z < content::kYardSize.y / 2 + 4,
              "the character is in the yard");
  // One free direction is enough, so a character in a corner passes as soon as any key moves it by
  // more than 0.5.
  for (const KeyCode key : {W, D, S, A, Space}) {
    play.Hold(E);
    play.Hold(key);
    if (play.WaitFor([&] { return Distance(pilot.position(), rest) > 0.5f; }, 2)) return;
    play.ReleaseAll();
  }
  play.Expect(false, "the character can move away from ({}, {}, {})", rest.x, rest.y, rest.z);
}

// A move that chains into another enters a new state, and so counts afresh.
void WatchMoves(ParkourPilot& pilot) {
  // `since` and `state` live in the closure from frame to frame. The timer restarts whenever the
  // character is idle in a hang or in locomotion with nothing in control of it, changes state, or
  // is in a transition, so only a single unbroken move can reach 10 s.
  pilot.play.eachFrame.push_back([&pilot, since = 0.0, state = std::string()]() mutable {
    const bool waiting = pilot.hanging() ? pilot.state() == "HangIdles" : pilot.state() == "Locomotion";
    const bool controlled = pilot.busy() || (!pilot.hanging() && pilot.climbing->IsInFocus) || !waiting;
    if (!controlled || pilot.state() != state || pilot.animator->inTransition()) since = pilot.play.seconds();
    state = pilot.state();
    pilot.play.WorstFigure("longest_move_s", pilot.play.seconds() - since);
    pilot.play.Limit("longest_move_s", {.most = 10});
    if (pilot.play.seconds() - since > 10)
      pilot.play.Expect(false, "an end to the move at {}", pilot.Whereabouts());
  });
}

void ExpectItCanLetGo(ParkourPilot& pilot) {
  pilot.play.ReleaseAll();
  pilot.play.Hold(E);
  pilot.play.Until(
      "the hanging character lets go", [&] { return !pilot.hanging(); }, 5);
  pilot.play.Release(E);
}

void MonkeyInYard(MonkeyPlayer& monkey) {
  monkey.play.Launch({.scene = "Yard"});
  ParkourPilot pilot(monkey.play);
  const auto& stations = YardStation::All();
  // The seed picks the start, so a run can be repeated: seed 7 among 3 stations gives index 1.
  std::next(stations.begin(), monkey.play.settings().seed % stations.size())->second(pilot);

  monkey.keys = {W, W, W, A, S, D, Space, Space, Space, E, Q, LeftShift, Tab, Enter};
  monkey.avoided = {"Home"};
  monkey.clickShare = 0.03f;
  // Added only after the station is reached, so the way there isn't timed.
  WatchMoves(pilot);
  WatchNearPlane(monkey.play, pilot.camera->Get<Camera>(), "worst_camera_penetration_m");
  while (monkey.timeLeft()) {
    monkey.Act();
    if (pilot.hanging() && monkey.random.Chance(0.02f)) ExpectItCanLetGo(pilot);
  }
  monkey.play.ReleaseAll();
  ExpectPlayGoesOn(pilot);
  // The callback from `WatchMoves` refers to the local `pilot`, so it must go before this returns.
  monkey.play.eachFrame.clear();
}

const Monkey kYard("Yard", MonkeyInYard);

}  // namespace

}  // namespace playtest

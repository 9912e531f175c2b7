/*
 * Goes through the game in a single launch: the reward, the story, each of the three modes and
 * home again, and last "Quit".
 */
#include "engine/scene/scenes.h"
#include "playtest/bouncer.h"
#include "playtest/pilot.h"
#include "playtest/plays/escape_steps.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

void WorkTheDoor(Playtest& play) {
  Bouncer door(play);
  door.SkipIntro();
  door.OpenCage();
  for (const char* stamp : {"Let in", "Send off"}) {
    door.Take(stamp);
    door.Stamp(door.Meet());
  }
  // Ends on the pause key, because `GoHome` needs a "Home" button on the screen.
  play.Press(KeyCode::Escape);
}

void CrossTheYard(Playtest& play) {
  play.Wait(1);
  WaitOutAds(play);
  Pilot pilot(play);
  pilot.GoTo(pilot.position() + pilot.body->forward() * 5.0f);
  play.Press(KeyCode::Escape);
}

void PlayWholeGame(Playtest& play) {
  play.Launch();
  ClaimDailyReward(play);
  ReadStory(play);
  // The first pair fixes the type for all, so each mode's function must take just a `Playtest&`
  // and return nothing.
  for (const auto& [mode, playIt] :
       {std::pair{"Escape run", &RunEscape}, {"Club door", &WorkTheDoor}, {"Yard", &CrossTheYard}}) {
    ChooseMode(play, mode);
    playIt(play);
    GoHome(play);
  }
  play.Click("Quit");
  play.Until(
      "the game quits", [] { return World::Current().quitRequested(); }, 5);
}

const Play kWholeGame("whole-game", PlayWholeGame);

}  // namespace
}  // namespace playtest

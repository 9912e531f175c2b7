/*
 * Plays a night at the club door from the intro to the menu: stamping guests, striking them until
 * the police come, losing a fight, then restarting, pausing and leaving. Each step picks up where
 * the one before it ends. The key has to open the cage before an item is taken, and the lost fight
 * opens the fail panel whose Restart begins the last step.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"
#include "playtest/bouncer.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

using enum KeyCode;
using State = Bouncer::State;

void StampTwelve(Bouncer& door) {
  Playtest& play = door.play;
  for (int number = 1; number <= 12; ++number) {
    // Guests 1 to 4 and 9 to 12 are let in and 5 to 8 sent off, so the stamp has to be changed
    // only at 5 and 9.
    const bool welcome = number <= 4 || number > 8;
    if (number % 4 == 1) door.Take(welcome ? "Let in" : "Send off");
    const Bouncer::Guest guest = door.Meet();
    // The number shown keeps just the last digit: guest 9 gives "Level 09", guest 10 "Level 00"
    // and guest 12 "Level 02".
    play.Expect(ScreenReader::Shows(Format("Level {:02}", number % 10)), "guest {} is counted", number);
    if (number % 4 == 1) play.Shot("guest");
    door.Stamp(guest);
    play.Wait(0.6f);
    if (number % 4 == 1) play.Shot("stamped");
    play.Expect(guest->decalsStampsList.size() == 1, "the stamp leaves a mark");
    const Vec3 way =
        (welcome ? door.hub().crowdManager->clubPointTransform : door.hub().crowdManager->exitPointTransform)
            ->position();
    play.Until(
        "the guest goes the way of the stamp", [&] { return Distance(guest->position(), way) < 0.6f; }, 15);
    play.Figure("customers_stamped", number);
    play.Limit("customers_stamped", {.least = 12, .most = 12});
  }
  door.LookAt({3, 1, 3});
  play.Press(V);
}

void BringThePolice(Bouncer& door) {
  Playtest& play = door.play;
  door.Take("Bat");
  for (int star = 1; star <= 3; ++star) {
    const Bouncer::Guest guest = door.Meet();
    play.Press(C);
    door.WaitUntilFallen(guest, "the bat");
    play.Expect(door.hub().currentStars == star, "{} stars show", star);
  }
  // The stay is timed from the third star, and the 4 s before the shot count towards it. The limit
  // of 50 s on the wait lets a stay somewhat over 47 s end and be measured rather than time out.
  const double came = play.seconds();
  play.Expect(static_cast<bool>(door.hub().police), "the police come");
  play.Wait(4);
  door.LookAt(door.hub().police->position() + kUp);
  play.Shot("police");
  play.Until(
      "the police go", [&] { return !door.hub().police; }, 50);
  play.Figure("police_stay_s", play.seconds() - came);
  play.Limit("police_stay_s", {.least = 46.8, .most = 47.2});
  play.Expect(std::abs(play.seconds() - came - 47) < 0.2 && door.hub().currentStars == 0,
              "they stay 47 s and take the stars");
  play.Press(V);
}

void PickAFight(Bouncer& door) {
  Playtest& play = door.play;
  const Bouncer::Guest guest = door.Meet();
  for (const KeyCode blow : {H, G, G}) {
    play.Press(blow, 0.1f);
    play.Until(
        "the guest flinches", [&] { return guest->currentState == State::Punch; }, 2);
    play.Shot("blow");
    // Lets the flinch pass, or the wait after the next blow could be met by this one.
    play.Wait(1.5f);
  }
  play.Expect(guest->currentState == State::Combat, "the third blow starts a fight");
  play.Until(
      "the guest hits back", [&] { return door.hud().hitCount > 0; }, 10);
  play.Shot("hit-back");
  play.Until(
      "the fail panel shows", [&] { return door.hud().levelFailedPanel->activeSelf(); }, 20);
  play.Expect(door.hud().hitCount == 2, "the second punch that lands ends the night, not punch {}",
              door.hud().hitCount);
  play.Wait(0.8f);
  play.Shot("failed");
}

void PauseRestartAndLeave(Bouncer& door) {
  Playtest& play = door.play;
  // Keeps hold of the old manager: the reference turns null when its scene goes, which marks the
  // reload even if a new instance has taken its place.
  const Ref<GameManager> first = GameManager::instance;
  play.Click("Restart");
  play.Until(
      "the scene starts over", [&] { return !first; }, 15);
  play.Wait(2);
  play.Shot("intro");
  play.Until(
      "the intro ends by itself", [&] { return door.hub().playerTransform->activeSelf(); }, 12);
  play.Wait(6);
  play.Expect(door.hub().crowdManager->aiCharacters.size() == 2, "the crowd starts once");

  play.Press(Escape);
  play.Wait(0.5f);
  play.Shot("paused");
  play.Expect(Time::scale() == 0, "Escape pauses");
  World::Current().Suspend();  // The window loses focus and gets it back, and any ad it shows closes.
  play.Wait(6);
  World::Current().Resume();
  WaitOutAds(play);
  play.Expect(Time::scale() == 0 && door.hud().pausePanel->activeSelf(),
              "the game stays paused after a return");
  play.Press(Escape);
  play.Expect(Time::scale() == 1, "Escape resumes");
  // Pauses again to press Home from there; the menu must then run at normal speed although the
  // game was left at 0.
  play.Press(Escape);
  play.Click("Home");
  play.Until(
      "the menu shows", [] { return Scenes::currentName() == "Menu" && Time::scale() == 1; }, 10);
}

void PlayClubDoor(Playtest& play) {
  play.Launch({"ClubDoor"});
  Bouncer door(play);
  door.SkipIntro();
  play.Expect(ScreenReader::Shows("Pick The Key"), "the first task shows");
  door.OpenCage();
  StampTwelve(door);
  BringThePolice(door);
  PickAFight(door);
  PauseRestartAndLeave(door);
}

const Play kClubDoor("club-door", PlayClubDoor);

}  // namespace
}  // namespace playtest

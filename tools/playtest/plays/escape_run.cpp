/*
 * Plays the escape course in several ways: one clean run, failures and their remedies, restarts in
 * the middle of moves, saved values out of range, and random input. Nearly all of them meet in
 * ExpectRespawned, which checks that the character is back at its section's spawn point and can
 * run again. Progress lives in the saved value CurrentLevel, which the plays set before a launch
 * to begin at a chosen section. An Escapee belongs to the scene it was made in, so each launch is
 * followed by a new one.
 */
#include "engine/device/prefs.h"
#include "game/modes/escape_run/avatars/game_mangr.h"
#include "game/modes/escape_run/avatars/premium_character.h"
#include "game/modes/escape_run/extras/parkour_ai.h"
#include "game/modes/escape_run/progress/destroy.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"
#include "playtest/body_watch.h"
#include "playtest/monkey.h"
#include "playtest/plays/escape_steps.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

using content::Cue;
using enum KeyCode;

// Sections count from 0, as CurrentLevel does, so the 17 of them are 0 to 16.
constexpr int kMoat = 2, kLaundryWall = 5, kRottenBoards = 6, kMixers = 10, kSections = 17;

void LaunchAt(Playtest& play, int section, bool ads = true) {
  play.Launch({"EscapeRun", ads}, [section] { Prefs::SetInt("CurrentLevel", section); });
}

// A running total: a caller that expects one more respawn has to take the count before it acts.
int Respawns(const Playtest& play) { return play.CountLogged("respawning..."); }

void PlayEscapeRun(Playtest& play) {
  play.Launch({.scene = "EscapeRun"});
  BodyWatch bodies(play, "worst_penetration_m");
  bodies.AddPlayer();
  const std::vector<Ref<ParkourAI>> guides = FindAll<ParkourAI>();
  play.Expect(!guides.empty(), "guides on the course");
  std::vector<int> lastPoints(guides.size()), laps(guides.size());
  play.eachFrame.push_back([&] {
    // Ends at the first guide that is gone, so the callback can stay in place when the scene
    // changes to the menu.
    for (size_t i = 0; i < guides.size() && guides[i]; ++i) {
      play.Expect(guides[i]->position().y > 3, "guide {} keeps to the course", i);
      // An index lower than in the frame before means that the guide has started over. Going from
      // 7 to 0 compares 0 < 7 and adds a lap; going from 0 to 1 compares 1 < 0 and adds none.
      laps[i] += guides[i]->currentIndex < std::exchange(lastPoints[i], guides[i]->currentIndex);
    }
  });
  RunEscape(play);
  play.Figure("fewest_guide_laps", std::ranges::min(laps));
  play.Limit("fewest_guide_laps", {.least = 1});  // Each guide runs its way round and starts again.
  play.Expect(Respawns(play) == 0, "a clean run");
  play.Click("Start afresh");
  play.Expect(Scenes::currentName() == "Menu" && !Prefs::Has("CurrentLevel"),
              "the reset clears the run and goes to the menu");
}

// Back at the spawn point, and within two seconds able to run from it.
void ExpectRespawned(Escapee& escapee) {
  Playtest& play = escapee.play;
  play.ReleaseAll();
  WaitOutAds(play);
  // The clock starts once the ads are over, so only the half second of standing and the run-up
  // count towards the two seconds.
  const double start = play.seconds();
  const Pose spawn = escapee.course->sections[escapee.section()].plaza->pose();
  play.Wait(0.5f);
  play.Expect(Distance(escapee.position(), spawn.position) < 0.3f &&
                  Angle(escapee.body->rotation(), spawn.rotation) < 10,
              "it stands at the spawn point, not at {}", escapee.Whereabouts());
  // This leaves the character a little way ahead of the spawn point, and the caller's next step
  // sets out from there.
  escapee.RunAlong(
      spawn.rotation * kForward, "it runs again", [&] { return escapee.speed() > 3; }, 1.5f);
  play.WorstFigure("worst_seconds_to_control", play.seconds() - start);
  play.Limit("worst_seconds_to_control", {.most = 2});
  escapee.Stop();
}

void AwaitFailPanel(Escapee& escapee) {
  escapee.play.Until(
      "the fail panel", [&] { return escapee.failed(); }, 8);
  escapee.play.ReleaseAll();
  escapee.play.Wait(0.4f);
  escapee.play.Shot("fail-panel");
}

// Runs on without ever jumping, so the section's first cue has to face a drop.
void MissTheJump(Escapee& escapee) {
  escapee.RunAlong(escapee.cues().front().direction, "it runs off the edge",
                   [&] { return escapee.failed(); });
  AwaitFailPanel(escapee);
}

// Off the painted edge at its middle and near either end, cutting the corner outwards; each miss restarts.
void MissAlongThePaint(Escapee& escapee) {
  // Looked up once for all three misses, as each restart leads back to the same section and the
  // same edge.
  const Cue leap = escapee.RunUpTo(Cue::Move::Leap);
  const Vec3 aside = Cross(kUp, leap.direction);
  for (const float offset : {-1.9f, 0.0f, 1.9f}) {
    escapee.GoTo(leap.at - leap.direction + aside * offset, 0.15f);
    // At 1.9 m aside the heading leans 0.38 sideways for each metre forward, about 21 degrees; at
    // 0 it is straight.
    escapee.RunAlong(leap.direction + aside * (offset * 0.2f),
                     Format("it runs off the paint {} m aside", offset), [&] { return escapee.failed(); });
    AwaitFailPanel(escapee);
    escapee.play.Click("Restart");
    ExpectRespawned(escapee);
  }
}

// The first press may only fetch the video.
void WatchVideo(Playtest& play, std::string_view button, KeyCode hotkey) {
  play.Expect(play.FindControl(button).has_value(), "\"{}\" is on offer", button);
  // Stops as soon as the world is suspended, so no second press lands in a video that is already
  // showing.
  for (int press = 0; press < 2 && !World::Current().suspended(); ++press) {
    play.Press(hotkey);
    play.Wait(0.4f);
  }
  play.Expect(World::Current().suspended(), "\"{}\" shows a video", button);
  WaitOutAds(play);
}

void WalkInto(Escapee& escapee, const char* dummy, const std::function<bool()>& changed) {
  const Vec3 place = FindObject(dummy)->position();
  escapee.RunAt(place, dummy, changed);
  escapee.play.ReleaseAll();
  WaitOutAds(escapee.play);
  // Going back to the spawn point gives the next step a known place to start from, and a view of
  // the stand for the picture.
  escapee.GoTo(escapee.spawn());
  escapee.Look(place - escapee.position());
  escapee.play.Shot(dummy);
}

// Callers use the result at once, so the name has to be that of a stand in the scene.
Ref<PremiumCharacter> Stand(std::string_view name) {
  for (const auto& stand : FindAll<PremiumCharacter>()) {
    if (stand->characterName == name) return stand;
  }
  return nullptr;
}

void ChangeLooks(Escapee& escapee) {
  Playtest& play = escapee.play;
  const Ref<GameMangr> looks = Find<GameMangr>();
  // Just short of halfway to the stand: near enough for the offer to show, without walking into
  // it.
  escapee.GoTo(Lerp(escapee.spawn(), Stand("Bolt")->position(), 0.45f));
  play.Shot("premium-stand");
  for (int video = 0; video < 2; ++video) {
    WatchVideo(play, "Unlock Bolt", V);
    play.Wait(1.1f);
  }
  // Exactly one log line, so an unlock reported after each video would fail here.
  play.Expect(play.CountLogged("premium_avatar_1_unlocked") == 1, "two videos unlock the robot");
  WalkInto(escapee, "Bolt", [&] { return looks->newplayer->activeSelf(); });
  escapee.RunSection();

  WalkInto(escapee, "Raider", [&] { return looks->boyPlayer->activeSelf(); });
  play.Expect(looks->boyHead->sharedMaterial() == looks->boysMaterials[1].head,
              "the boy wears his second costume");
  // A visible info panel is the sign of a locked stand. It is checked first, so that the wait
  // below sees it change.
  play.Expect(Stand("Cowgirl")->infoPanel->activeSelf(), "the second stand is still locked");
  escapee.Stop();
  play.Until(
      "its time runs out", [] { return !Stand("Cowgirl")->infoPanel->activeSelf(); }, 90);
  WalkInto(escapee, "Cowgirl", [&] { return looks->girlPlayer->activeSelf(); });
  play.Expect(looks->propsObjects.at(0)->name == looks->girlPropsNames[2],
              "the girl wears her third costume");
}

void SkipSection(Escapee& escapee) {
  // Read before the miss, because the skip is measured against the section that was failed.
  const int from = escapee.section();
  MissTheJump(escapee);
  WatchVideo(escapee.play, "Skip", K);
  escapee.play.Expect(escapee.section() == from + 1 && !escapee.failed(), "the video skips one section");
  ExpectRespawned(escapee);
}

void StandInABallsWay(Escapee& escapee) {
  const int before = Respawns(escapee.play);
  const Cue crossing = escapee.RunUpTo(Cue::Move::AwaitBall);
  escapee.Follow(crossing);
  escapee.GoTo(crossing.at + crossing.direction * 2.8f);
  escapee.play.Until(
      "the ball hits", [&] { return Respawns(escapee.play) > before; }, 8);
  ExpectRespawned(escapee);
  // The wait above ends at the first respawn and would accept two. Counting again after the
  // recovery also catches a second one that comes late.
  escapee.play.Expect(Respawns(escapee.play) == before + 1, "one hit is one respawn");
}

void LingerOnBoards(Escapee& escapee) {
  escapee.Follow(escapee.cues().front());
  // Held across the restart, so both checks look at the same boards: they are switched off and on
  // again, not replaced.
  const Ref<destroy> boards = PrisonGameManager::Instance()->respawnObjects.front();
  AwaitFailPanel(escapee);
  escapee.play.Expect(!boards->object().activeSelf(), "the boards have vanished");
  escapee.play.Click("Restart");
  ExpectRespawned(escapee);
  escapee.play.Expect(boards->object().activeSelf(), "the boards are back");
}

void PlayEscapeFail(Playtest& play) {
  play.Launch({.scene = "EscapeRun"});
  Escapee escapee(play);
  ChangeLooks(escapee);
  escapee.RunSection();
  MissTheJump(escapee);
  play.Click("Restart");
  ExpectRespawned(escapee);
  MissAlongThePaint(escapee);
  SkipSection(escapee);
  escapee.RunSection();
  StandInABallsWay(escapee);
  while (escapee.section() < kRottenBoards) escapee.RunSection();
  LingerOnBoards(escapee);

  // Sets no saved values, so this launch has to find the progress that the first one left.
  play.Launch({.scene = "EscapeRun"});
  Escapee resumed(play);
  play.Expect(resumed.section() == kRottenBoards && Distance(resumed.position(), resumed.spawn()) < 0.1f,
              "the run resumes where it was saved");
  // Six sections done of 17 is 35.3 percent.
  play.Expect(PrisonGameManager::Instance()->progressText->text == "35%", "the bar reads 35%");
  play.Expect(Find<GameMangr>()->boyPlayer->activeSelf() && !Stand("Bolt")->infoPanel->activeSelf(),
              "looks are reset, unlocks are kept");
  play.Press(M);
  play.Expect(Scenes::currentName() == "Menu", "home leads to the menu");
}

// Restarts at moments spread over a vault, a leap, a grab and its hang, and a swing.
void PlayEscapeRespawn(Playtest& play) {
  const std::pair<int, Cue::Move> moves[] = {{0, Cue::Move::Vault},
                                             {kMoat, Cue::Move::Leap},
                                             {kLaundryWall, Cue::Move::Vault},
                                             {9, Cue::Move::Swing}};
  for (const auto& [section, move] : moves) {
    LaunchAt(play, section);
    Escapee escapee(play);
    for (const float seconds : {0.05f, 0.25f, 0.5f, 0.8f, 1.3f, 2.5f}) {
      // Each restart leads back to the section's start, so the way to the move is run again for
      // every delay.
      const Cue cue = escapee.RunUpTo(move);
      escapee.Approach(cue);
      move == Cue::Move::Vault ? escapee.RunToFace(cue.direction) : escapee.RunToEdge(cue.direction);
      // Only begins the move and does not see it through, so that the restart cuts into it after
      // the given delay.
      escapee.Begin({Space});
      play.ReleaseAll();
      play.Wait(seconds);
      play.Press(R);
      ExpectRespawned(escapee);
    }
    // After six interrupted tries the section must still be passable.
    escapee.RunSection();
  }

  LaunchAt(play, kMixers);
  Escapee spiked(play);
  const Cue sweeper = spiked.RunUpTo(Cue::Move::AwaitSweeper);
  spiked.Follow(sweeper);
  spiked.GoTo(sweeper.at + sweeper.direction * 3.0f);
  AwaitFailPanel(spiked);
  play.Press(Enter);
  ExpectRespawned(spiked);
}

void PlayEscapeOddSaves(Playtest& play) {
  // One value below the first section and one beyond the last; the costume gets the same number,
  // and the avatar a name that should match none.
  for (const int stored : {-3, 99}) {
    play.Launch({.scene = "EscapeRun"}, [stored] {
      for (const char* key : {"CurrentLevel", "SelectedCostume"}) Prefs::SetInt(key, stored);
      Prefs::SetString("Avatar", "Nobody");
      Prefs::SetInt("itsNight", 1);
    });
    Escapee escapee(play);
    play.Expect(Find<GameMangr>()->boyPlayer->activeSelf(), "the boy stands in");
    // Measured, not looked up by section, so the check does not hang on what the game makes of -3
    // or 99.
    const Vec3 start = escapee.position();
    play.Shot("night");
    escapee.RunToEdge(kBack);
    play.Hold(E);
    AwaitFailPanel(escapee);
    play.Click("Restart");
    play.Expect(!escapee.failed() && Distance(escapee.position(), start) < 0.3f,
                "restart goes back to the start");
  }
}

// Enter closes either panel.
void ReturnToCheckpoint(Playtest& play) {
  // What is open after random input is unknown, so it presses Enter up to six times, sitting out
  // any ad first, until the control for going back shows.
  for (int tries = 0; tries < 6 && !play.FindControl("Back to checkpoint"); ++tries) {
    WaitOutAds(play);
    play.Press(Enter);
  }
  play.Press(R);
  WaitOutAds(play);
}

void MonkeyOnTheRun(MonkeyPlayer& monkey) {
  Playtest& play = monkey.play;
  // Keys listed more than once are meant to come up more often: W stands here five times, Space
  // four.
  monkey.keys = {W, W, W, W, W, A, D, S, Space, Space, Space, Space, E, Q, LeftShift, Enter, Enter, V, K};
  monkey.avoided = {"Home", "Give up", "Start afresh"};
  monkey.clickShare = 0.04f;
  while (monkey.timeLeft()) {
    // The range reaches past 16, the last section, so a saved number with no section behind it can
    // come up too.
    LaunchAt(play, monkey.random.Range(0, kSections + 1), monkey.random.Chance(0.5f));
    // A round ends after 50 seconds, or sooner if the input has led out of the scene.
    for (const double end = play.seconds() + 50;
         play.seconds() < end && Scenes::currentName() == "EscapeRun";)
      monkey.Act();
    play.ReleaseAll();
    if (Scenes::currentName() != "EscapeRun" || !FindObject("Player")) continue;  // It has won.

    ReturnToCheckpoint(play);
    play.Press(H);
    Escapee escapee(play);
    ExpectRespawned(escapee);
  }
}

const Play kEscapeRun("escape-run", PlayEscapeRun);
const Play kEscapeFail("escape-fail", PlayEscapeFail);
const Play kEscapeRespawn("escape-respawn", PlayEscapeRespawn);
const Play kEscapeOddSaves("escape-odd-saves", PlayEscapeOddSaves);
const Monkey kMonkey("EscapeRun", MonkeyOnTheRun);

}  // namespace
}  // namespace playtest

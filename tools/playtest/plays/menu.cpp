/*
 * Tests the menu in three ways. `PlayMenu` walks one fixed route over three launches and checks
 * what is stored and reported; `PlayMenuSizes` repeats the route at three window shapes and checks
 * the layout as it goes. `MonkeyInMenu` presses things at random, and after each act
 * `ExpectAWayOn` decides whether the menu is still usable, still small enough and still the
 * current scene. The setup given to a launch moves the device's clock, since the daily reward
 * depends on the day.
 */
#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/ui/screen_reader.h"
#include "game/app/shell/daily_reward_system.h"
#include "playtest/monkey.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

// The wanted events must appear in this order, but others may lie between them. The search goes on
// just after each match, so an event listed twice has to be reported twice: A, A is found in A, B,
// A but not in A, B.
void ExpectEventsInOrder(Playtest& play, const std::vector<std::string>& wanted) {
  const std::vector<std::string> events = ReportedEvents("analytics.jsonl");
  auto from = events.begin();
  for (const std::string& event : wanted) {
    from = std::find(from, events.end(), event);
    play.Expect(from++ != events.end(), "the event \"{}\" is reported in its turn", event);
  }
}

void UseSettings(Playtest& play) {
  play.Click("Settings", 10);
  play.Wait(0.3f);
  play.Click("Music");
  // The click on the slider should leave it at its middle, give or take 0.02.
  play.Expect(std::abs(Prefs::GetFloat("MusicVolume") - 0.5f) < 0.02f, "the slider stores its value");
  play.Shot("settings");
  play.Click("Done");
}

void PlayMenu(Playtest& play) {
  play.Launch();
  play.Wait(1.2f);
  play.Shot("splash");
  ClaimDailyReward(play);
  play.Expect(Prefs::GetInt("PlayerCurrency") == 100, "day 1 pays 100 coins");
  ReadStory(play);
  UseSettings(play);
  ChooseMode(play, "Escape run");
  play.Expect(Scenes::currentIndex() == 3, "the menu leads to build index 3");
  ExpectEventsInOrder(
      play, {"Main_Menu_open_1", "Main_Menu_open_2", "first_app_open_called_times_3_kz",
             "interstitial_shown_admob_kz", "interstitial_shown_admob_kz", "Main_Menu_open_2",
             "Character Selection", "Character_Select_open_2", "Chapter Selection", "Sky_Select_open_2",
             "Mode_Select_open_2", "ad_impression", "Max:test-interstitial", "interstitial_shown_max_kz",
             "Escape Selection", "gamplay_loading"});

  play.Launch();
  play.Click("Play");
  play.Expect(!Find<DailyRewardSystem>()->IsRewardReadyToClaim(), "no second reward that day");
  // `UseSettings` left this near 0.5 in the launch before, so a 1 shows that it was reset.
  play.Expect(Prefs::GetFloat("MusicVolume") == 1, "the splash resets the settings");
  play.Click("Raider", 10);
  play.Expect(Prefs::GetInt("SelectedCostume") == 1, "the radio group stores its choice");

  // The capture works out tomorrow once, from the old clock, and the new clock stands still at
  // that time. Calling `Device().clock()` in the body instead would make the clock call itself.
  play.Launch({}, [] { Device().clock = [tomorrow = Device().clock().PlusDays(1)] { return tomorrow; }; });
  ClaimDailyReward(play);
  // The 100 coins of day 1 outlive the launches, so day 2 has to add 200.
  play.Expect(Prefs::GetInt("PlayerCurrency") == 300, "the next day pays day 2");
}

// Every screen at each shape of window: no control is off the screen or under another.
void PlayMenuSizes(Playtest& play) {
  int day = 0;
  for (const Vec2 size : {Vec2{1280, 720}, {1024, 768}, {2400, 1080}}) {
    play.Launch({.scene = "Menu"}, [&] {
      Screen().width = size.x;
      Screen().height = size.y;
      // The three launches add 0, 1 and 2 days, because `ClaimDailyReward` needs a reward that is
      // ready each time.
      Device().clock = [today = Device().clock().PlusDays(day++)] { return today; };
    });
    play.eachFrame.push_back([&] {
      if (Time::frame() % 10 != 0) return;
      const auto controls = ScreenReader::Pressables();
      for (const auto& a : controls) {
        // The room between a control's edge and the nearest window edge, on each axis. In a window
        // 1280 wide, a control 100 wide centred at x = 1200 has min(1200, 80) - 50 = 30 to spare;
        // centred at 1250 it has -20 and fails. Less than one pixel of overhang is let through.
        const Vec2 spare = glm::min(a.center, size - a.center) - a.size / 2.0f;
        play.Expect(std::min(spare.x, spare.y) > -1, "\"{}\" is all on screen", a.name);
        for (const auto& b : controls) {
          // The gap between two boxes is negative on an axis where they overlap, and they collide
          // only if it is negative on both. Two controls 100 wide with centres 110 apart have a
          // gap of 10 in x, and so pass whatever their heights.
          const Vec2 gap = glm::abs(a.center - b.center) - (a.size + b.size) / 2.0f;
          play.Expect(&a == &b || std::max(gap.x, gap.y) >= 0, "\"{}\" is clear of \"{}\"", a.name, b.name);
        }
      }
    });
    ClaimDailyReward(play);
    ReadStory(play);
    UseSettings(play);
    ChooseMode(play, "Yard");
  }
}

constexpr float kFullRun = 600;             // In which a monkey presses every control that it sees.
constexpr float kLongestWithoutWayOn = 10;  // Seconds of loading panels and ads.
constexpr int kMostNewObjects = 150;        // In one visit to the menu.
// Back on the start panel, objects beyond those at its first showing. The screens make some once, on their
// first showing (16 today); one a screen shown, and the count soon passes 60.
constexpr int kMostStartPanelGrowth = 24;

// Every other launch is on another day, so that the daily reward comes back.
void LaunchMenu(MonkeyPlayer& monkey, int& day) {
  // This is a coin toss, so several launches in a row can share a day. `day` belongs to the caller
  // and only grows.
  if (monkey.random.Chance(0.5f)) ++day;
  monkey.play.Launch({.scene = "Menu", .ads = monkey.random.Chance(0.7f)},
                     [&] { Device().clock = [today = Device().clock().PlusDays(day)] { return today; }; });
}

// These are the entries that `ExpectAWayOn` puts in `left`: scene names and "Quit", not the labels
// on the buttons.
constexpr const char* kWaysOut[] = {"EscapeRun", "ClubDoor", "Yard", "Quit"};

// The times and counts start over with each launch, while `left` gathers the ways out over the
// whole run.
struct MenuVisit {
  double lastWayOn = 0;
  int objects = 0;                          // At its start.
  int onStartPanel = -1;                    // Objects when the start panel first showed.
  std::set<std::string, std::less<>> left;  // For these scenes, or "Quit".
};

// Whatever is pressed, the menu shows a way on before long, and leaves only for a mode or by its "Quit".
// False once it has left.
bool ExpectAWayOn(Playtest& play, MenuVisit& visit) {
  if (World::Current().quitRequested()) return visit.left.emplace("Quit"), false;
  const std::string scene(Scenes::currentName());
  play.Expect(scene == "Menu" || scene == "EscapeRun" || scene == "ClubDoor" || scene == "Yard",
              "the menu leads into a mode, not to \"{}\"", scene);
  if (scene != "Menu") return visit.left.emplace(scene), false;
  const auto controls = play.Controls();
  // Controls whose names end in "ad" don't count as a way on, so the clock keeps running while
  // there is nothing else to press. If the last way on was at 42 s, the check fails at 52 s.
  if (std::ranges::any_of(controls, [](const auto& control) { return !control.first.ends_with("ad"); }))
    visit.lastWayOn = play.seconds();
  play.WorstFigure("longest_without_a_way_on_s", play.seconds() - visit.lastWayOn);
  play.Expect(play.seconds() - visit.lastWayOn < kLongestWithoutWayOn, "the menu shows a control within {} s",
              kLongestWithoutWayOn);
  play.WorstFigure("most_new_objects", LiveObjectCount() - visit.objects);
  play.Expect(LiveObjectCount() - visit.objects < kMostNewObjects, "the menu's objects stay within {} more",
              kMostNewObjects);
  if (!play.FindControl("Play")) return true;
  // The count at the first showing is the base for the rest of the visit. Growth of exactly 24
  // still passes, unlike the limit of 150 above, which must not be reached.
  if (visit.onStartPanel < 0) visit.onStartPanel = LiveObjectCount();
  play.WorstFigure("start_panel_growth", LiveObjectCount() - visit.onStartPanel);
  play.Expect(LiveObjectCount() - visit.onStartPanel <= kMostStartPanelGrowth,
              "back on the start panel, no more than {} objects have piled up", kMostStartPanelGrowth);
  return true;
}

void MonkeyInMenu(MonkeyPlayer& monkey) {
  Playtest& play = monkey.play;
  monkey.scene = "Menu";
  monkey.keys = {KeyCode::Enter, KeyCode::Escape, KeyCode::Backspace, KeyCode::Space, KeyCode::Digit2};
  monkey.clickShare = 0.8f;
  monkey.touchShare = 0.4f;
  monkey.seeksNew = true;
  monkey.wheelShare = 0.05f;
  int day = 0;
  MenuVisit visit;
  // `inMenu` starts false, so the first pass launches the game. After each act `ExpectAWayOn` sets
  // it again, and a false makes the next pass launch anew.
  for (bool inMenu = false; monkey.timeLeft(); inMenu = ExpectAWayOn(play, visit)) {
    // Once the launches have shown all they show, it stays, for leaks to show.
    if (!inMenu && visit.left.size() == std::size(kWaysOut) && monkey.AllPressed("Daily reward")) {
      monkey.avoided = {"Escape run", "Club door", "Yard", "Quit"};
      std::erase(monkey.keys, KeyCode::Digit2);
    }
    if (!inMenu) {
      LaunchMenu(monkey, day);
      // These are set after the launch, so that neither its duration nor the objects of the visit
      // before count against the new one.
      visit.lastWayOn = play.seconds();
      visit.objects = LiveObjectCount();
      visit.onStartPanel = -1;
    }
    monkey.Act();
  }
  monkey.NoteControls();
  play.ReleaseAll();
  // The last act may have led out of the menu, which is as good as the start panel here.
  const auto leadsOn = [&] { return Scenes::currentName() != "Menu" || play.FindControl("Play"); };
  for (int tries = 0; tries < 20 && !leadsOn(); ++tries) {
    play.Press(KeyCode::Escape);
    play.Wait(1);
  }
  play.Expect(leadsOn(), "Escape leads back to the start panel");
  // The names are the labels that a full run of 600 s has to have pressed.
  monkey.ExpectEveryControlPressed(
      kFullRun,
      {"Day 1",     "Later",         "Claim x3",    "Play",    "Story", "Settings",    "Quit",
       "Next page", "Previous page", "Close story", "Sound",   "Music", "Sensitivity", "About parkour",
       "Done",      "Courier",       "Raider",      "Showman", "Day",   "Night",       "Escape run",
       "Club door", "Yard",          "Back",        "Next"});
  play.Limit("longest_without_a_way_on_s", {.most = kLongestWithoutWayOn});
  play.Limit("most_new_objects", {.most = kMostNewObjects});
  play.Limit("start_panel_growth", {.most = kMostStartPanelGrowth});
  // A run shorter than 600 s may miss some of the four ways out; a full one has to have taken them
  // all.
  for (const char* way : kWaysOut)
    play.Expect(visit.left.contains(way) || play.seconds() < kFullRun, "the menu leads to {}", way);
}

const Play kMenu("menu", PlayMenu);
const Play kMenuSizes("menu-sizes", PlayMenuSizes);
const Monkey kMonkey("Menu", MonkeyInMenu);

}  // namespace
}  // namespace playtest

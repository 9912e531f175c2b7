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
  play.Expect(Prefs::GetFloat("MusicVolume") == 1, "the splash resets the settings");
  play.Click("Raider", 10);
  play.Expect(Prefs::GetInt("SelectedCostume") == 1, "the radio group stores its choice");

  play.Launch({}, [] { Device().clock = [tomorrow = Device().clock().PlusDays(1)] { return tomorrow; }; });
  ClaimDailyReward(play);
  play.Expect(Prefs::GetInt("PlayerCurrency") == 300, "the next day pays day 2");
}

// Every screen at each shape of window: no control is off the screen or under another.
void PlayMenuSizes(Playtest& play) {
  int day = 0;
  for (const Vec2 size : {Vec2{1280, 720}, {1024, 768}, {2400, 1080}}) {
    play.Launch({.scene = "Menu"}, [&] {
      Screen().width = size.x;
      Screen().height = size.y;
      Device().clock = [today = Device().clock().PlusDays(day++)] { return today; };
    });
    play.eachFrame.push_back([&] {
      if (Time::frame() % 10 != 0) return;
      const auto controls = ScreenReader::Pressables();
      for (const auto& a : controls) {
        const Vec2 spare = glm::min(a.center, size - a.center) - a.size / 2.0f;
        play.Expect(std::min(spare.x, spare.y) > -1, "\"{}\" is all on screen", a.name);
        for (const auto& b : controls) {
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

void MonkeyInMenu(MonkeyPlayer& monkey) {
  Playtest& play = monkey.play;
  play.Launch({.scene = "Menu", .ads = play.settings().seed % 3 != 0});
  monkey.avoided = {"Quit"};
  monkey.keys = {KeyCode::Enter, KeyCode::Escape, KeyCode::Backspace, KeyCode::Space};
  monkey.clickShare = 0.8f;
  while (monkey.timeLeft()) {
    monkey.Act();
    if (Scenes::currentName() != "Menu") play.Launch({.scene = "Menu", .ads = monkey.random.Chance(0.7f)});
  }
  play.ReleaseAll();
  const auto leadsOn = [&] { return Scenes::currentName() != "Menu" || play.FindControl("Play"); };
  for (int tries = 0; tries < 20 && !leadsOn(); ++tries) {
    play.Press(KeyCode::Escape);
    play.Wait(1);
  }
  play.Expect(leadsOn(), "Escape leads back to the start panel");
}

const Play kMenu("menu", PlayMenu);
const Play kMenuSizes("menu-sizes", PlayMenuSizes);
const Monkey kMonkey("Menu", MonkeyInMenu);

}  // namespace
}  // namespace playtest

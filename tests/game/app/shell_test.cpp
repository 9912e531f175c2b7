/*
 * Drives the menu's screens the way a player would: daily reward, panels, story, loading screen,
 * splash and a row of radio buttons. Saved prefs are written before the screen that reads them is
 * opened, and results are read from prefs, labels and the current scene. Waits are bracketed by
 * running to just before and just after the moment something is due.
 */
#include <climits>

#include "engine/device/prefs.h"
#include "game/app/shell/button_glow_controller.h"
#include "game/app/shell/daily_reward_system.h"
#include "game/app/shell/loading.h"
#include "game/app/shell/main_menu_ui_manager.h"
#include "game/app/shell/splash.h"
#include "game/app/shell/story_manager.h"
#include "game/app_world.h"

namespace {

// Dereferences the instance, so OpenMenu has to come first.
MainMenuUIManager& Menu() { return *MainMenuUIManager::Instance(); }

TEST(DailyReward, OffersTheDayAfterTheLastClaim) {
  // The world's date is 2030-03-14, 10:00, and 0 means nothing is offered. Calendar days count,
  // not hours: a claim at 23:59 yesterday already allows the next. Missed days do not reset the
  // row (3 becomes 4 after five days), day 7 wraps to 1, an unreadable date counts as an old
  // claim, and a stored day outside the week starts again at 1.
  const struct {
    int day;
    const char* date;
    int offered;
  } cases[] = {{7, "2030-03-13T23:59:00", 1}, {3, "2030-03-09T08:00:00", 4}, {2, "2030-03-14T00:01:00", 0},
               {2, "the other day", 3},       {9, "2030-03-13T08:00:00", 1}, {-4, "", 1}};
  for (const auto& [day, date, offered] : cases) {
    AppWorld world;
    Prefs::SetInt("DailyReward_Day", day);
    Prefs::SetString("DailyReward_Date", date);
    Prefs::SetInt("DailyReward_Claimed", 1);
    world.OpenMenu();
    DailyRewardSystem& rewards = *Find<DailyRewardSystem>();
    EXPECT_EQ(rewards.rewardPanel->activeSelf(), offered != 0) << day << date;
    // Tries each of the seven days twice. Only the offered day may pay, and only once, so day 4
    // leaves exactly 400.
    for (int attempt = 0; attempt < 14; ++attempt) rewards.ClaimReward(attempt % 7);
    EXPECT_EQ(Prefs::GetInt("PlayerCurrency"), offered * 100) << day << date;
  }
}

TEST(MainMenu, SteppingPastTheLastPanelStartsTheGame) {
  AppWorld world;
  world.OpenMenu();
  Scenes::Register(3, "EscapeRun", [] {});
  Menu().StartMainMenu();
  // Already on the first panel, this must not go below it, or the three steps that follow would
  // end short of index 3.
  Menu().GoBackPanel();
  for (int step = 0; step < 3; ++step) Menu().GoToPanel();
  EXPECT_EQ(world.CountLogged("Invalid panel index: 3"), 1);
  world.Run(2.9f);
  EXPECT_EQ(Scenes::currentIndex(), 2);
  world.Run(0.2f);
  EXPECT_EQ(Scenes::currentIndex(), 3);
}

TEST(Story, TypesWholeLettersAndNextTurnsOnePageHoweverTheReaderCame) {
  AppWorld world;
  world.OpenMenu();
  StoryManager& story = *Menu().storyManager;
  // The letters take two and three bytes in UTF-8, so typing byte by byte would show broken text.
  story.storieData = {{nullptr, "é€"}, {nullptr, "b"}, {nullptr, "c"}};
  story.showAdEvery = 0;
  story.typingSpeed = 0.1f;
  Menu().StartStory();
  // Starting twice must not hook up the Next button twice, or one click would turn two pages.
  Menu().StartStory();
  EXPECT_EQ(story.storyText->text, "é");
  const auto next = [&] {
    // Long enough to type the longest page, two letters at 0.1 seconds each, before the click.
    world.Run(0.5f);
    story.nextButton->Click();
    return story.currentIndex;
  };
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 2);
  story.PreviousStory();
  EXPECT_EQ(next(), 2);
  next();
  EXPECT_EQ(Menu().currentPanelIndex, 0);
}

TEST(LoadingScreen, FillsItsBarWithAnyNumberOfPictures) {
  // With no pictures there is nothing to pick from, and with one nothing to change to; the bar
  // must fill all the same.
  for (const size_t pictures : {0, 1, 2}) {
    AppWorld world;
    world.OpenMenu();
    Loading& loading = *Menu().loadingPanel->Get<Loading>();
    loading.sprites.resize(pictures);
    loading.loading_waitTime = 4;
    loading.object().SetActive(true);
    const SpritePtr first = loading.LoadingImage->sprite;
    world.Run(2);
    EXPECT_EQ(loading.loadingCounter->text, "50%");
    EXPECT_EQ(loading.LoadingImage->sprite != first, pictures == 2);
    world.Run(2.1f);
    EXPECT_EQ(loading.loadingCounter->text, "100%");
  }
}

TEST(Splash, CountsLaunchesAsFarAsItCan) {
  // Adding one to INT_MAX would overflow, which is undefined for int, so the count stays there.
  for (const auto& [before, after] : {std::pair{4, 5}, {INT_MAX, INT_MAX}}) {
    AppWorld world;
    Prefs::SetInt("SessionNumber", before);
    SceneObject::Create("Splash").Add<Splash>().delay = 10;
    world.Frames();
    EXPECT_EQ(Prefs::GetInt("SessionNumber"), after);
  }
}

TEST(RadioGroup, LockingPutsOutTheGlowButLeavesTheButtonUsable) {
  AppWorld world;
  ButtonGlowController& group = SceneObject::CreateTemplate("Group").Add<ButtonGlowController>();
  group.setPrefOnClick = "Choice";
  group.checkLockSystem = true;
  for (int i = 0; i < 2; ++i) {
    SceneObject& button = group.object().AddChild("Button");
    button.AddChild("Glow");
    group.buttonData.push_back({button.Add<Button>(), i == 0, button.AddChild("Lock")});
  }
  ButtonGlowController& row = CopyOf(group);
  world.Frames();
  EXPECT_FALSE(row.glows[0]->activeSelf() || row.buttonData[0].lockIcon->activeSelf());
  row.buttonData[1].button->Click();
  EXPECT_TRUE(row.glows[1]->activeSelf());
  row.LockButton(1);
  EXPECT_TRUE(!row.glows[1]->activeSelf() && row.buttonData[1].button->interactable);
  row.UnlockButton(1);
  EXPECT_FALSE(row.buttonData[1].isLocked);
  EXPECT_EQ(Prefs::GetInt("Choice"), 1);
}

}  // namespace

/*
 * Gives other playtests the steps through the menu. Each step waits for the control or state that
 * it needs, and most end by waiting for the panel where the next step starts, so they can be
 * chained without pauses between them. `ShowThenClick` is the common move.
 */
#include "playtest/plays/menu_steps.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/data_folder.h"
#include "game/app/shell/daily_reward_system.h"
#include "game/app/shell/story_manager.h"

namespace playtest {
namespace {

constexpr float kPatience = 10;

// The wait of 0.3 s comes between the control's appearance and the picture, so the shot isn't
// taken on its first frame.
void ShowThenClick(Playtest& play, std::string_view shot, std::string_view control) {
  play.Until(
      control, [&] { return play.FindControl(control).has_value(); }, kPatience);
  play.Wait(0.3f);
  play.Shot(shot);
  play.Click(control);
}

}  // namespace

void WaitOutAds(Playtest& play) {
  play.Until(
      "the ads end", [] { return !World::Current().suspended(); }, 20);
}

void ClaimDailyReward(Playtest& play) {
  play.Until(
      "the daily reward",
      [] { return Find<DailyRewardSystem>() && Find<DailyRewardSystem>()->IsRewardReadyToClaim(); },
      kPatience);
  // The day is read only once the reward is ready, because the button is named after it, as in
  // "Day 2".
  ShowThenClick(play, "daily-reward", Format("Day {}", Find<DailyRewardSystem>()->currentDay));
  play.Wait(1);
  play.Shot("loading");
  play.Until(
      "the start panel", [&] { return play.FindControl("Play").has_value(); }, kPatience);
}

void ReadStory(Playtest& play) {
  ShowThenClick(play, "start-panel", "Story");
  const Ref<StoryManager> story = Find<StoryManager>();
  // The last page is also left by "Next page". With five pages and a `currentIndex` of 2, the
  // shots are story-3 to story-5.
  for (size_t page = story->currentIndex; page < story->storieData.size(); ++page) {
    play.Until(
        "the page is typed", [&] { return story->storyText->text == story->storieData[page].data; },
        kPatience);
    ShowThenClick(play, Format("story-{}", page + 1), "Next page");
  }
}

void ChooseMode(Playtest& play, std::string_view mode) {
  play.Click("Play", kPatience);
  // The number of panels before the modes isn't fixed: "Next" is pressed until the mode's own
  // button shows.
  for (;;) {
    play.Until(
        "the next panel", [&] { return play.FindControl("Next") || play.FindControl(mode); }, kPatience);
    if (play.FindControl(mode)) break;
    ShowThenClick(play, "panel", "Next");
  }
  ShowThenClick(play, "modes", mode);
  play.Until(
      "the menu is left", [] { return Scenes::currentName() != "Menu"; }, kPatience);
}

void GoHome(Playtest& play) {
  play.Click("Home", kPatience);
  play.Until(
      "the start panel", [&] { return play.FindControl("Play").has_value(); }, 2 * kPatience);
}

std::vector<std::string> ReportedEvents(std::string_view file) {
  std::vector<std::string> events;
  // A file that can't be read gives no events, not a failure.
  std::istringstream lines(DataFolder::Read(file).value_or(""));
  for (std::string line; std::getline(lines, line) && !lines.eof();)  // A torn last line has no newline.
    events.push_back(nlohmann::json::parse(line).at("event"));
  return events;
}

}  // namespace playtest

/*
 * Builds the panel of daily rewards and hands its parts to a DailyRewardSystem on the menu's
 * object. The tiles are made in day order and append their button, lock and tick to the system's
 * lists, so one index means the same day in all three. From then on each tile reads the system's
 * current day every frame and shows itself as locked, claimable or claimed.
 */
#include "content/art/sound/sounds.h"
#include "content/scenes/menu/menu.h"
#include "content/templates/every_frame.h"
#include "content/templates/services/services.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/shell/daily_reward_system.h"

namespace content {
namespace {

using namespace ui;

ControllerPtr Pulse() {
  const ClipPtr pulse =
      MakeClip({"Pulse", 1, true, {ScaleTrack("", {{0, kOne}, {0.5f, Vec3(1.06f)}, {1, kOne}})}});
  return MakeController({.states = {{"Pulse", pulse}}});
}

void AddCoinHeap(SceneObject& tile, int coins) {
  constexpr Vec2 kPlaces[] = {{0, 0}, {-22, -8}, {22, -8}, {-12, 18}, {14, 20}, {0, -14}, {0, 32}};
  // Runs backwards so that the first coin, in the middle, is added last and lies on top. There are
  // seven places, so the count must not exceed seven.
  for (int i = coins - 1; i >= 0; --i)
    AddIcon(tile, Box::Centered(kPlaces[i] + Vec2(0, 14), {54, 54}), Icon::Coin);
}

void AddDay(DailyRewardSystem& rewards, SceneObject& row, int day, const ControllerPtr& pulse) {
  const std::string name = Format("Day {}", day + 1);
  Button& button =
      AddButton(row, name, Box::Centered({}, {132, 240}), {.color = theme::kPlum, .clicks = false});
  button.disabledTint = kWhite.Shaded(0.85f);
  button.onFeedback.Add([] { PlayClip(sounds::Coins(), mix::Group(mix::Bus::Interface)); });
  SceneObject& tile = button.object();
  // Added switched off, so a tile keeps still until its animator is enabled.
  tile.Add<Animator>(pulse).SetEnabled(false);
  AddTitle(tile, Box::At(kTop, {0, -14}, {120, 36}), name, 26);
  AddCoinHeap(tile, day + 1);
  AddTitle(tile, Box::Centered({0, -46}, {120, 40}), std::to_string(rewards.rewardAmounts[day]), 32,
           theme::kGold);
  const Box foot = Box::At(kBottom, {0, 18}, {110, 34});
  const Ref<SceneObject> lock = AddIcon(tile, foot, Icon::Lock, theme::kMist).object();
  const Ref<SceneObject> tick = AddIcon(tile, foot, Icon::Check, theme::kGo).object();
  const Ref<SceneObject> claim = AddTitle(tile, foot, "Claim", 26).object();
  rewards.claimButtons.emplace_back(button);
  rewards.lockIcons.push_back(lock);
  rewards.claimedIcons.push_back(tick);
  tile.Add<EveryFrame>([calendar = Ref(rewards), face = tile.Get<Image>(), lock, tick, claim, day] {
    // The current day counts from 1 and the tile's from 0. On day 3 the tile with index 2 gives 0
    // and can be claimed, index 4 gives 2 and is locked, and index 0 gives -2 and is ticked.
    const int ahead = day + 1 - calendar->currentDay;
    lock->SetActive(ahead > 0);
    tick->SetActive(ahead < 0);
    claim->SetActive(ahead == 0);
    face->color = ahead == 0 ? theme::kGo : theme::kPlum;
  });
}

}  // namespace

void AddDailyReward(MainMenuUIManager& menu) {
  const Panel panel = AddPanel(menu.object(), "Daily reward", "Daily reward", {1090, 520}, theme::kOrange);
  DailyRewardSystem& rewards = menu.object().Add<DailyRewardSystem>();
  rewards.rewardPanel = panel.root;
  AddLabel(panel.card, Box::At(kTop, {0, -58}, {900, 40}), "Come back every day: the seventh pays the most",
           26, theme::kMist);
  SceneObject& row = AddRow(panel.card, Box::Centered({0, 22}, {0, 240}), 14);
  const ControllerPtr pulse = Pulse();
  for (int day = 0; day < DailyRewardSystem::kDays; ++day) AddDay(rewards, row, day, pulse);

  SceneObject& buttons = AddRow(panel.card, Box::At(kBottom, {0, 36}, {0, 88}), 28);
  // Closing the panel also starts the main menu if the menu's panel index is still negative;
  // otherwise the menu is left as it is.
  AddButton(buttons, "Later", Box::Centered({}, {220, 88}),
            {"Later", Icon::Clock, theme::kPlum, KeyCode::Escape},
            [root = Ref(panel.root), menu = Ref(menu)] {
              root->SetActive(false);
              if (menu->currentPanelIndex < 0) menu->StartMainMenu();
            });
  rewards.getX3Button = AddButton(buttons, "Claim x3", Box::Centered({}, {340, 88}),
                                  {"Claim x3", Icon::Video, theme::kOrange, KeyCode::None, false});
  // Decided once, as the panel is built: without an ads manager at that moment the button is
  // hidden.
  rewards.getX3Button->object().SetActive(static_cast<bool>(Ads_Manager::instance()));
  ExplainMissingVideo(*rewards.getX3Button);
}

}  // namespace content

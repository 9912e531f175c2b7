/*
 * Moves the player through the menu: StartMainMenu settles which panel list is in use, OpenPanel
 * steps through it by index, and an index outside the list leads to PlayGame. currentPanelIndex
 * and panelSwitchCount carry the position and the overlay count from call to call. StartStory
 * hands the screen to the story's canvas, and AfterStory takes it back at the first panel. Apart
 * from that flow, SendEvent and TryShowMaxIntersitial turn 1-based numbers into table entries.
 */
#include "game/app/shell/main_menu_ui_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/app/shell/story_manager.h"
#include "providers/attribution.h"
#include "providers/providers.h"

namespace {

constexpr float kLoadingSeconds = 3;

// The order is part of the interface: SendEvent(1) logs the first entry and SendEvent(10) the
// last.
constexpr const char* kScreenEvents[] = {
    "Main Menu",           "Character Selection",    "Chapter Selection",  "Escape Selection",
    "RoadCross Selection", "TrafficPanic Selection", "ChaseRun Selection", "FishCoice Selection",
    "KitchenChaos",        "Occean Freedom"};

// Pairs a name for the log with a pointer to the member, so the flag is read from AdIDs() at each
// request and not when the table is built.
constexpr std::pair<const char*, bool Nuvek_AdIDs::*> kSites[] = {
    {"isFirstIntersitialMax", &Nuvek_AdIDs::isFirstIntersitialMax},
    {"isSecondIntersitialMax", &Nuvek_AdIDs::isSecondIntersitialMax},
    {"isThirdIntersitialMax", &Nuvek_AdIDs::isThirdIntersitialMax},
    {"isFourthIntersitialMax", &Nuvek_AdIDs::isFourthIntersitialMax},
    {"isFifthIntersitialMax", &Nuvek_AdIDs::isFifthIntersitialMax},
    {"isSixthIntersitialMax", &Nuvek_AdIDs::isSixthIntersitialMax},
    {"isSeventhIntersitialMax", &Nuvek_AdIDs::isSeventhIntersitialMax},
};

void AskNetworks(bool mediationFirst) { mediationFirst ? AskForInterstitial() : AskForDirectInterstitial(); }

}  // namespace

void MainMenuUIManager::OnStart() {
  InstanceOf<MainMenuUIManager>() = this;
  if (const auto& attribution = providers::Installed().attribution) attribution->SendEvent("test_event");
  AskForSmallBanners();
  if (!panels.empty()) panels.front()->SetActive(false);
  Prefs::SetInt("PlayerMonkeyTexture", 0);
  Prefs::SetInt("KidMonkeyTexture", 0);
}

void MainMenuUIManager::StartMainMenu() {
  PlayClickSFX();
  // Both this and useProperPanels must be set before GoToStartPanel, because OpenPanel puts the
  // count into its event name and picks its list by the flag.
  sessionCount = Prefs::Has("ItsFirstTime") ? 2 : 1;
  if (sessionCount == 1) Prefs::SetInt("ItsFirstTime", 1);
  useProperPanels = static_cast<bool>(Ads_Manager::instance());
  GoToStartPanel();
}

void MainMenuUIManager::OpenPanel(int index) {
  // Stored before the range check, so stepping past the last of 4 panels leaves 4 here, from where
  // GoBackPanel can still return to panel 3.
  currentPanelIndex = index;
  PlayClickSFX();
  if (index < 0 || index >= std::ssize(sequence())) {
    LogWarning("Invalid panel index: {0}", index);
    return PlayGame();
  }
  ShowCurrentPanel();
  std::string name = sequence()[index]->name;
  // A panel named "Level Select" is reported as "Level_Select_open_1" on the first visit.
  std::ranges::replace(name, ' ', '_');
  SendDesignEvent(Format("{}_open_{}", name, sessionCount));
  // Every second valid opening starts the overlay; GoBackPanel does not count.
  if (++panelSwitchCount < 2) return;
  panelSwitchCount = 0;
  StartRoutine(ShowAdWithLoading());
}

// Indexes without a check of its own, so callers must have put currentPanelIndex in range.
void MainMenuUIManager::ShowCurrentPanel() {
  for (const auto& panel : sequence()) panel->SetActive(false);
  sequence()[currentPanelIndex]->SetActive(true);
}

void MainMenuUIManager::GoBackPanel() {
  PlayClickSFX();
  // An index equal to the size passes, since the decrement brings it onto the last panel.
  if (currentPanelIndex < 1 || currentPanelIndex > std::ssize(sequence())) return;
  --currentPanelIndex;
  ShowCurrentPanel();
}

Routine MainMenuUIManager::ShowAdWithLoading() {
  if (loadingPanel) loadingPanel->SetActive(true);
  co_await WaitSeconds(kLoadingSeconds);
  if (loadingPanel) loadingPanel->SetActive(false);
}

void MainMenuUIManager::PlayScene(int buildIndex) {
  PlayClickSFX();
  StartRoutine(LoadScene(buildIndex));
}

Routine MainMenuUIManager::LoadScene(int buildIndex) {
  if (loadingPanel) loadingPanel->SetActive(true);
  co_await WaitSeconds(kLoadingSeconds);
  SendDesignEvent("gamplay_loading");
  Scenes::Load(buildIndex);
}

// Switches the canvases only, so neither object is deactivated here.
void MainMenuUIManager::ShowStory(bool shown) {
  Get<Canvas>()->SetEnabled(!shown);
  storyManager->Get<Canvas>()->SetEnabled(shown);
}

void MainMenuUIManager::StartStory() {
  ShowStory(true);
  storyManager->StartStory();
}

void MainMenuUIManager::AfterStory() {
  ShowStory(false);
  GoToStartPanel();
}

void MainMenuUIManager::IsNight(int night) { Prefs::SetInt("itsNight", night); }

void MainMenuUIManager::SendEvent(int index) {
  const auto& analytics = providers::Installed().analytics;
  if (analytics && index >= 1 && index <= std::ssize(kScreenEvents))
    analytics->LogEvent(kScreenEvents[index - 1]);
}

void MainMenuUIManager::TryShowMaxIntersitial(int ad_Index) {
  if (ad_Index < 1 || ad_Index > std::ssize(kSites)) return;
  const auto& [name, mediationFirst] = kSites[ad_Index - 1];
  AskNetworks(AdIDs().*mediationFirst);
  Log("{}: {}", name, AdIDs().*mediationFirst);
}

void MainMenuUIManager::TryAdOnAllScreen() {
  if (AdIDs().needAdsOnAllScreen) AskNetworks(AdIDs().needMaxAdsOnAllScreen);
}

void MainMenuUIManager::GoToLink(const std::string& url) {
  PlayClickSFX();
  Device().OpenLink(url);
}

void MainMenuUIManager::ExitApp() {
  PlayClickSFX();
  World::Current().RequestQuit();
}

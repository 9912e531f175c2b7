#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/app/services/lasting_instance.h"

class StoryManager;

// Steps the player through a sequence of panels, and past the last one into the game. It shares its object
// with the menu's canvas.
class MainMenuUIManager : public Component {
 public:
  static constexpr int kGameplayScene = 3;

  static Ref<MainMenuUIManager> Instance() { return InstanceOf<MainMenuUIManager>(); }

  void OnStart() override;

  void StartMainMenu();
  void GoToStartPanel() { OpenPanel(0); }
  void GoToPanel() { OpenPanel(currentPanelIndex + 1); }
  void GoBackPanel();
  void PlayGame() { PlayScene(kGameplayScene); }
  void PlayScene(int buildIndex);
  void StartStory();
  void AfterStory();

  void PlayClickSFX() { click->Play(); }
  void IsNight(int night);
  void SendEvent(int index);                 // 1 to 10.
  void TryShowMaxIntersitial(int ad_Index);  // Sites 1 to 7.
  void TryAdOnAllScreen();
  void GoToLink(const std::string& url);
  void ExitApp();

  std::vector<Ref<SceneObject>> panels;       // With an ad manager.
  std::vector<Ref<SceneObject>> shortPanels;  // Without one.
  Ref<SceneObject> loadingPanel;
  Ref<StoryManager> storyManager;
  Ref<AudioSource> click;

  bool useProperPanels = false;
  int sessionCount = 1;  // 1 on the first visit ever, then 2.
  int currentPanelIndex = -1;
  int panelSwitchCount = 0;  // Since the last loading overlay.
  bool showAdMobNext = true;

 private:
  const std::vector<Ref<SceneObject>>& sequence() const { return useProperPanels ? panels : shortPanels; }
  void OpenPanel(int index);
  void ShowCurrentPanel();
  void ShowStory(bool shown);
  Routine ShowAdWithLoading();
  Routine LoadScene(int buildIndex);
};

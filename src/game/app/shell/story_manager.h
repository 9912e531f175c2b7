#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/component.h"

class MainMenuUIManager;

struct StoryData {
  SpritePtr imageSprite;
  std::string data;
};

// Pages of a picture and a text typed letter by letter. It shares its object with the story's canvas.
class StoryManager : public Component {
 public:
  void StartStory();  // On the page where it was left.
  void UpdateStory();
  void NextStory();
  void PreviousStory();
  void EnableNextBtn();

  std::vector<StoryData> storieData;
  Ref<Image> storyImage;
  Ref<Text> storyText;
  Ref<Button> nextButton;
  Ref<MainMenuUIManager> mainMenuUIManager;
  Ref<AudioSource> typingAudio;
  Ref<SceneObject> adText;    // The notice that an ad follows this page.
  int showAdEvery = 3;        // Pages; 0 is never.
  float typingSpeed = 0.03f;  // Seconds a letter.
  int currentIndex = 0;

 private:
  bool onLastPage() const { return currentIndex + 1 >= std::ssize(storieData); }
  bool adFollows() const {
    return !onLastPage() && showAdEvery != 0 && (currentIndex + 1) % showAdEvery == 0;
  }
  void BindNextButton();
  Routine TypeText(std::string text);

  RoutineHandle typing_;
};

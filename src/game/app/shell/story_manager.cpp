#include "game/app/shell/story_manager.h"

#include "game/app/ads/ad_requests.h"
#include "game/app/shell/main_menu_ui_manager.h"

namespace {

// Where the UTF-8 character that starts at `from` ends.
size_t EndOfLetter(const std::string& text, size_t from) {
  do {
    ++from;
  } while (from < text.size() && (text[from] & 0xC0) == 0x80);
  return from;
}

}  // namespace

void StoryManager::StartStory() {
  typingAudio->Stop();
  if (storieData.empty()) return LogWarning("No stories assigned!");
  UpdateStory();
}

void StoryManager::UpdateStory() {
  const StoryData& page = storieData.at(currentIndex);
  if (storyImage && page.imageSprite) storyImage->sprite = page.imageSprite;
  typing_.Stop();
  typing_ = StartRoutine(TypeText(page.data));
  BindNextButton();
  adText->SetActive(adFollows());
}

// Afresh for every page, so that Next does one thing however the reader came there.
void StoryManager::BindNextButton() {
  if (!nextButton) return;
  nextButton->onClick.Clear();
  if (onLastPage()) {
    nextButton->onClick.Add(Bind(mainMenuUIManager, &MainMenuUIManager::AfterStory));
  } else {
    nextButton->onClick.Add(Bind(*this, &StoryManager::NextStory));
  }
}

Routine StoryManager::TypeText(std::string text) {
  storyText->text.clear();
  typingAudio->Play();
  float due = Time::now();  // Kept apart from the frames, so that the pace is the same at any frame rate.
  for (size_t typed = 0; typed < text.size();) {
    typed = EndOfLetter(text, typed);
    storyText->text = text.substr(0, typed);
    due += typingSpeed;
    while (Time::now() < due) co_await NextFrame();
  }
  typingAudio->Stop();
  EnableNextBtn();
}

void StoryManager::NextStory() {
  if (nextButton) nextButton->interactable = false;
  mainMenuUIManager->PlayClickSFX();
  if (adFollows()) {
    adText->SetActive(false);
    AskForDirectInterstitial();
  }
  if (onLastPage()) return;
  ++currentIndex;
  UpdateStory();
}

void StoryManager::PreviousStory() {
  if (currentIndex == 0) return;
  --currentIndex;
  UpdateStory();
}

void StoryManager::EnableNextBtn() {
  if (nextButton) nextButton->interactable = true;
}

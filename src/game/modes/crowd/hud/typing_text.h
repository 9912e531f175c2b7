#pragma once

#include "engine/ui/text.h"
#include "game/component.h"

// Writes the text on its object word by word.
class TypingText : public Component {
 public:
  void OnStart() override;
  void OnDisable() override { typing_.Stop(); }

  void StartText(std::string voiceOver, float time);

  Ref<Text> textComponent;
  std::string fullText = "This is an example sentence displayed word by word.";
  float wordDelay = 0.5f;
  bool atStart = true;  // Types the object's own text when it first runs.
  std::function<void()> onCompleteAction;

 private:
  Routine TypeWords();

  RoutineHandle typing_;
};

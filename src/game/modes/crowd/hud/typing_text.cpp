/*
 * Types a text by a routine that adds a word, waits `wordDelay`, and calls `onCompleteAction`
 * after the last.
 */
#include "game/modes/crowd/hud/typing_text.h"

void TypingText::OnStart() {
  textComponent = Get<Text>();
  if (atStart) StartText(textComponent->text, 0);
}

void TypingText::StartText(std::string voiceOver, float /*time*/) {
  // Two routines would otherwise write into the same text.
  typing_.Stop();
  textComponent = Get<Text>();  // The first line may come before the first frame.
  textComponent->text.clear();
  object().SetActive(true);
  fullText = std::move(voiceOver);
  typing_ = StartRoutine(TypeWords());
}

Routine TypingText::TypeWords() {
  // The added space ends the last word, so `find` always succeeds: "Hi you" gives "Hi " and "you
  // ". Without it, npos + 1 would wrap to 0 and restart the text.
  const std::string words = fullText + ' ';
  for (size_t start = 0; start < words.size();) {
    const size_t next = words.find(' ', start) + 1;
    textComponent->text += words.substr(start, next - start);
    start = next;
    co_await WaitSeconds(wordDelay);
  }
  co_await WaitSeconds(0.1f);
  if (onCompleteAction) onCompleteAction();
}

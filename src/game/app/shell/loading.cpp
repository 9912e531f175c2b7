/*
 * Shows random pictures with a fade between them and, where there is a bar, fills it over a set
 * time. The two routines run side by side and share no state.
 */
#include "game/app/shell/loading.h"

#include "engine/animation/animator.h"
#include "engine/scene/random.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void Loading::OnEnable() {
  if (!sprites.empty()) {
    FadeTo(Random().Range(0, static_cast<int>(sprites.size())));
    // Gives both images the same first picture, so the opening fade shows no change.
    LoadingTransprentImage->sprite = LoadingImage->sprite;
  }
  StartRoutine(ImageChanges());
  if (loadingBar) StartRoutine(FillLoadingBar());
}

void Loading::FadeTo(int index) {
  currentIndex = index;
  LoadingImage->sprite = sprites[index];
  LoadingTransprentImage->Get<Animator>()->Play("Transparent");
}

Routine Loading::ImageChanges() {
  const int count = static_cast<int>(sprites.size());
  if (count < 2) co_return;
  for (;;) {
    co_await WaitSeconds(waitTime);
    // Adds 1 to count - 1, so the same picture never follows itself: from 3 of 4, an offset of 2
    // gives 5 % 4 = 1.
    FadeTo((currentIndex + Random().Range(1, count)) % count);
    co_await WaitSeconds(kFadeSeconds);
    // Waits for the fade, during which this image must still hold the old picture.
    LoadingTransprentImage->sprite = LoadingImage->sprite;
  }
}

Routine Loading::FillLoadingBar() {
  ShowProgress(0);
  for (float elapsed = 0; elapsed < loading_waitTime;) {
    elapsed += Time::delta();
    ShowProgress(Clamp01(elapsed / loading_waitTime));
    co_await NextFrame();
  }
  // Completes the bar even when the time is 0 and the loop never runs.
  ShowProgress(1);
}

void Loading::ShowProgress(float share) {
  loadingBar->SetValue(share);
  loadingCounter->text = Format("{}%", RoundToInt(share * 100));
}

/*
 * Compares the device's reachability with isConnected at intervals and, on a change, switches the
 * panel and the time scale together. Stopped time also rests the routine's wait, so the way back
 * from here is the try-again button. With no panel, time is left running.
 */
#include "game/app/services/internet_checker.h"

#include "engine/device/device.h"

void InternetChecker::OnCreate() {
  object().KeepAcrossScenes();
  if (tryAgainButton) tryAgainButton->onClick.Subscribe(*this, [this] { OnTryAgainClicked(); });
  if (noInternetPanel) noInternetPanel->SetActive(false);
  StartRoutine(CheckInternetRoutine());
}

bool InternetChecker::IsInternetAvailable() const { return Device().reachable(); }

bool InternetChecker::StopsTime() const { return noInternetPanel && !isConnected && !IsInternetAvailable(); }

Routine InternetChecker::CheckInternetRoutine() {
  for (;;) {
    if (IsInternetAvailable() != isConnected) {
      isConnected = !isConnected;
      HandleConnectionChange(isConnected);
    }
    co_await WaitSeconds(checkInterval);
  }
}

void InternetChecker::HandleConnectionChange(bool connected) {
  if (!noInternetPanel) return;
  noInternetPanel->SetActive(!connected);
  if (connected) {
    ResumeGameTime();
  } else {
    Time::SetScale(0);
  }
}

void InternetChecker::OnTryAgainClicked() {
  if (!IsInternetAvailable()) return;
  // Set along with the panel, so the routine's next check finds no change to handle.
  isConnected = true;
  HandleConnectionChange(true);
}

#pragma once

#include <functional>

// What the menu and the modes ask of the ad manager. Each does nothing in a game that has none.

void AskForInterstitial();        // The mediation network first.
void AskForDirectInterstitial();  // The direct network first.
void AskForRewardedVideo(std::function<void()> reward);
void AskForSmallBanners();

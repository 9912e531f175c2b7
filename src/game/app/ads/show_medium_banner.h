#pragma once

#include "game/app/ads/ads_manager.h"

// Shows the medium rectangle for as long as it is enabled.
class ShowMediumBanner : public Component {
 public:
  void OnEnable() override {
    if (const auto ads = Ads_Manager::instance()) ads->ShowMediumBanner();
  }
  void OnDisable() override {
    if (const auto ads = Ads_Manager::instance()) ads->HideMediumBanner();
  }
};

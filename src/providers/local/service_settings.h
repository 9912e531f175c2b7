#pragma once

#include <array>
#include <string>

namespace providers {

// What services.json in the data folder may set.
struct ServiceSettings {
  static ServiceSettings Load();

  std::string sdkKey;  // Never log it.
  std::string banner = "test-banner-1";
  std::string banner2 = "test-banner-2";
  std::string mediumRectangle = "test-rectangle";
  std::string interstitial = "test-interstitial";
  std::string rewarded = "test-rewarded";
  std::string appOpen = "test-app-open";

  std::string directAppId = "direct-app";
  std::string directBanner = "direct-banner-1";
  std::string directBanner2 = "direct-banner-2";
  std::string directInterstitial = "direct-interstitial";
  std::array<std::string, 3> directAppOpen{"direct-app-open-1", "direct-app-open-2", "direct-app-open-3"};

  std::array<std::string, 3> countryHosts;  // An empty one is not asked.
};

}  // namespace providers

/*
 * Declares the network that hands out test ads as objects; its adapter list is open to change, so
 * callers can vary what Initialize reports.
 */
#pragma once

#include "providers/direct_network.h"

namespace providers {

// Serves test ads on the AdStage.
class LocalDirectNetwork : public DirectNetwork {
 public:
  // A quarter of a cent, since a million micros make one dollar.
  static constexpr int64_t kRevenueMicros = 2500;

  void Initialize(std::function<void(std::vector<AdapterStatus>)> whenDone) override;
  std::shared_ptr<DirectBanner> CreateBanner(const std::string& unitId, BannerShape shape,
                                             AdPosition position) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
            std::function<void(LoadResult)> whenDone) override;

  std::vector<AdapterStatus> adapters{{"LocalMobileAds", true, "Serves test ads"}};
};

}  // namespace providers

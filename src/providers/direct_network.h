/*
 * Describes an ad network through abstract classes, so that callers do not depend on the one
 * behind them. Banners and full-screen ads take different paths: CreateBanner hands over a banner
 * at once, which then loads itself, whereas a full-screen ad first exists when the network's Load
 * has been filled. News of either kind reaches the handlers set through Listen.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "providers/ad_types.h"

namespace providers {

enum class BannerShape { Standard, Smart, Leaderboard, AdaptiveFullWidth };

struct AdapterStatus {
  std::string className;
  bool ready = false;
  std::string description;
};

struct AdRequest {};

struct PaidValue {
  // Millionths of one currency unit: with the code USD, 2500 is 0.0025 dollars.
  int64_t micros = 0;
  std::string currencyCode;
};

struct DirectReport {
  std::string error;  // Of a failure.
  std::optional<PaidValue> paid;
  std::optional<std::string> adSource;  // The adapter that filled the ad.
};

class DirectAd {
 public:
  using Handler = std::function<void(DirectReport)>;

  virtual ~DirectAd() = default;

  virtual void Listen(AdEvent event, Handler handler) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class DirectBanner : public DirectAd {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPosition position) = 0;
};

class DirectFullScreenAd : public DirectAd {
 public:
  virtual bool CanShow() const = 0;  // Until it has been shown.
};

// An ad network whose ads are objects. It may call its handlers on any thread.
class DirectNetwork {
 public:
  // The outcome of one Load: a filled one carries the ad, a failed one a null ad and the error.
  struct LoadResult {
    std::shared_ptr<DirectFullScreenAd> ad;
    std::optional<std::string> error;
  };

  virtual ~DirectNetwork() = default;

  virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> whenDone) = 0;
  virtual std::shared_ptr<DirectBanner> CreateBanner(const std::string& unitId, BannerShape shape,
                                                     AdPosition position) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    std::function<void(LoadResult)> whenDone) = 0;
};

}  // namespace providers

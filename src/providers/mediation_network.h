#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "providers/ad_types.h"

namespace providers {

struct MediatedAd {
  std::string unitId;
  std::string networkName;
  std::string format;
  double revenue = 0;     // In dollars.
  std::string errorCode;  // Of a failure.
};

// An ad network whose ads go by their unit ids. It may call its handlers on any thread.
class MediationNetwork {
 public:
  using Handler = std::function<void(MediatedAd)>;

  virtual ~MediationNetwork() = default;

  virtual void SetUserConsent(bool given) = 0;
  virtual void SetKey(const std::string& key) = 0;
  virtual void Initialize(std::function<void()> whenReady) = 0;
  virtual void Listen(AdFormat format, AdEvent event, Handler handler) = 0;  // Replaces the one before.

  // Banners and the medium rectangle. A new view loads by itself, and starts hidden.
  virtual void CreateView(AdFormat format, const std::string& unitId, AdPosition position) = 0;
  virtual void SetViewBackground(const std::string& unitId, engine::Color color) = 0;
  virtual void ShowView(const std::string& unitId) = 0;
  virtual void HideView(const std::string& unitId) = 0;
  virtual void MoveView(const std::string& unitId, AdPosition position) = 0;
  virtual void DestroyView(const std::string& unitId) = 0;

  // Full-screen ads. Each load serves one show.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
};

}  // namespace providers

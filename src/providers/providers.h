#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace providers {

class Analytics;
class Attribution;
class DirectNetwork;
class MediationNetwork;
class RemoteConfig;

// Who stands behind each service. Fill it before the first scene that uses one.
struct Providers {
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<RemoteConfig> remoteConfig;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<MediationNetwork> mediation;
  std::shared_ptr<DirectNetwork> direct;
};

inline Providers& Installed() { return engine::Shared<Providers>(); }

}  // namespace providers

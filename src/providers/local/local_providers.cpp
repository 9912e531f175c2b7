/*
 * Fills the empty slots among the installed providers with local ones; each slot is tested by
 * itself, so a provider set beforehand stays and a second call replaces nothing.
 */
#include "providers/local/local_providers.h"

#include "providers/local/local_direct_network.h"
#include "providers/local/local_mediation_network.h"
#include "providers/local/local_remote_config.h"
#include "providers/local/report_files.h"
#include "providers/providers.h"

namespace providers {

void InstallLocalProviders() {
  Providers& all = Installed();
  if (!all.analytics) all.analytics = std::make_shared<LocalAnalytics>();
  if (!all.remoteConfig) all.remoteConfig = std::make_shared<LocalRemoteConfig>();
  if (!all.attribution) all.attribution = std::make_shared<LocalAttribution>();
  if (!all.mediation) all.mediation = std::make_shared<LocalMediationNetwork>();
  if (!all.direct) all.direct = std::make_shared<LocalDirectNetwork>();
}

}  // namespace providers

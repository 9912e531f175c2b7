/*
 * Reads ad unit ids, the key and host names from services.json on top of the built-in defaults,
 * which stand when there is no file.
 */
#include "providers/local/service_settings.h"

#include "providers/local/settings_file.h"

namespace providers {

ServiceSettings ServiceSettings::Load() {
  ServiceSettings all;
  const auto file = SettingsFile::FromDataFolder("services.json");
  if (!file) return all;
  // Each pointer leads into all, so the loop below writes straight into the result. The keys count
  // from 1 and the arrays from 0: direct_app_open_1 fills directAppOpen[0].
  const std::pair<const char*, std::string*> fields[] = {
      {"sdk_key", &all.sdkKey},
      {"banner_1", &all.banner},
      {"banner_2", &all.banner2},
      {"medium_rectangle", &all.mediumRectangle},
      {"interstitial", &all.interstitial},
      {"rewarded", &all.rewarded},
      {"app_open", &all.appOpen},
      {"direct_app_id", &all.directAppId},
      {"direct_banner_1", &all.directBanner},
      {"direct_banner_2", &all.directBanner2},
      {"direct_interstitial", &all.directInterstitial},
      {"direct_app_open_1", &all.directAppOpen[0]},
      {"direct_app_open_2", &all.directAppOpen[1]},
      {"direct_app_open_3", &all.directAppOpen[2]},
      {"country_host_1", &all.countryHosts[0]},
      {"country_host_2", &all.countryHosts[1]},
      {"country_host_3", &all.countryHosts[2]},
  };
  // Where the file gives no text for a key, value_or puts the default back, so a file with only
  // banner_1 changes only banner.
  for (const auto& [key, field] : fields) *field = file->Find<std::string>(key).value_or(*field);
  return all;
}

}  // namespace providers

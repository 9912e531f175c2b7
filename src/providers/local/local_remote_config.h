#pragma once

#include "providers/local/settings_file.h"
#include "providers/remote_config.h"

namespace providers {

// Fetches from remote_config.json in the data folder, or else from the one built into the game.
class LocalRemoteConfig : public RemoteConfig {
 public:
  void SetDefaults(Defaults defaults, Continuation whenDone) override;
  void Fetch(int cacheSeconds, Continuation whenDone) override;
  FetchInfo info() const override { return info_; }
  void Activate(Continuation whenDone) override;

  bool GetBool(const std::string& key) const override;
  int64_t GetInt(const std::string& key) const override;
  std::string GetText(const std::string& key) const override;

 private:
  template <class T>
  T Get(const std::string& key) const;

  Defaults defaults_;
  FetchInfo info_;
  SettingsFile shipped_, fetched_, active_;
};

}  // namespace providers

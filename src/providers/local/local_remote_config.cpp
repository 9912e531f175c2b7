/*
 * Answers lookups of settings from local files through separate fetch and activate steps. Fetch
 * reads into fetched_, and the getters see those values only once Activate has copied them to
 * active_. Each step calls its continuation before it returns.
 */
#include "providers/local/local_remote_config.h"

#include "engine/device/device.h"

namespace embedded {
std::string_view ShippedSettings(std::string_view fileName);
}

namespace providers {
namespace {

constexpr char kFile[] = "remote_config.json";

}  // namespace

void LocalRemoteConfig::SetDefaults(Defaults defaults, Continuation whenDone) {
  defaults_ = std::move(defaults);
  whenDone(TaskOutcome::Completed);
}

void LocalRemoteConfig::Fetch(int /*cacheSeconds*/, Continuation whenDone) {
  shipped_ = SettingsFile::FromText(kFile, embedded::ShippedSettings(kFile)).value_or(SettingsFile{});
  // A file in the data folder replaces the shipped one as a whole, so a key it lacks falls to the
  // registered default, not to the shipped value.
  fetched_ = SettingsFile::FromDataFolder(kFile).value_or(shipped_);
  info_ = {FetchStatus::Success, engine::Device().clock().ToIso(), ""};
  whenDone(TaskOutcome::Completed);
}

void LocalRemoteConfig::Activate(Continuation whenDone) {
  active_ = fetched_;
  whenDone(TaskOutcome::Completed);
}

// The shipped value is asked only when the active settings have the key but give no T for it. A
// registered default counts only if it holds exactly a T; failing that the result is T{}, such as
// 0 or false.
template <class T>
T LocalRemoteConfig::Get(const std::string& key) const {
  if (active_.Has(key)) {
    if (const auto value = active_.Find<T>(key)) return *value;
    if (const auto value = shipped_.Find<T>(key)) return *value;
  }
  const auto registered = defaults_.find(key);
  const T* value = registered == defaults_.end() ? nullptr : std::get_if<T>(&registered->second);
  return value ? *value : T{};
}

bool LocalRemoteConfig::GetBool(const std::string& key) const { return Get<bool>(key); }
int64_t LocalRemoteConfig::GetInt(const std::string& key) const { return Get<int64_t>(key); }
std::string LocalRemoteConfig::GetText(const std::string& key) const { return Get<std::string>(key); }

}  // namespace providers

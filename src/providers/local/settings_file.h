#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace providers {

// The values of one flat JSON object.
class SettingsFile {
 public:
  // Nothing when the file is missing, and nothing after one warning when it is malformed.
  static std::optional<SettingsFile> FromDataFolder(const std::string& name);
  static std::optional<SettingsFile> FromText(const std::string& name, std::string_view text);

  // T is bool, int64_t or std::string. A value of another type gets one warning and counts as missing.
  template <class T>
  std::optional<T> Find(const std::string& key) const;
  bool Has(const std::string& key) const { return values_.contains(key); }

 private:
  std::string name_;
  std::map<std::string, std::variant<std::monostate, bool, int64_t, std::string>> values_;
};

}  // namespace providers

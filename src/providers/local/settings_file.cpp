/*
 * Turns a small JSON text into a map of typed values that callers query by key and type. The path
 * from disk reads the text under a size cap and hands it to the parsing step, which builds the
 * object only from a top-level JSON object. Type errors in single values don't reject the file:
 * they surface when a key is looked up, as a warning and an empty result.
 */
#include "providers/local/settings_file.h"

#include <nlohmann/json.hpp>

#include "engine/device/data_folder.h"
#include "engine/device/json_nesting.h"
#include "engine/scene/log.h"

namespace providers {

namespace {

constexpr size_t kLargestFile = 64 << 10;  // Far above a few dozen keys.
constexpr int kDeepestNesting = 16;        // The values are flat.

}  // namespace

std::optional<SettingsFile> SettingsFile::FromDataFolder(const std::string& name) {
  std::string refusal;
  const auto text = engine::DataFolder::Read(name, kLargestFile, refusal);
  if (!refusal.empty())
    engine::LogWarning("{} {}; the defaults hold", engine::DataFolder::PathOf(name), refusal);
  return text ? FromText(name, *text) : std::nullopt;
}

// Warnings never quote the file, which may hold a key.
std::optional<SettingsFile> SettingsFile::FromText(const std::string& name, std::string_view text) {
  if (engine::JsonNesting(text) > kDeepestNesting) {
    engine::LogWarning("{} nests deeper than {} levels; the defaults hold", name, kDeepestNesting);
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // the one check below covers both cases.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::LogWarning("{} is not a JSON object; the defaults hold", name);
    return std::nullopt;
  }
  SettingsFile file;
  file.name_ = name;
  for (const auto& [key, value] : json.items()) {
    // The entry exists before its type is known. A null, fraction, array or object matches none of
    // the branches and stays monostate: for 1.5, Has is true, while Find warns and returns
    // nothing.
    auto& stored = file.values_[key];
    if (value.is_boolean()) stored = value.get<bool>();
    if (value.is_number_integer()) stored = value.get<int64_t>();
    if (value.is_string()) stored = value.get<std::string>();
  }
  return file;
}

template <class T>
std::optional<T> SettingsFile::Find(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  const char* wanted = std::is_same_v<T, bool>      ? "true or false"
                       : std::is_same_v<T, int64_t> ? "a whole number"
                                                    : "text";
  engine::LogWarning("{}: \"{}\" must be {}; the default holds", name_, key, wanted);
  return std::nullopt;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here.
template std::optional<bool> SettingsFile::Find(const std::string&) const;
template std::optional<int64_t> SettingsFile::Find(const std::string&) const;
template std::optional<std::string> SettingsFile::Find(const std::string&) const;

}  // namespace providers

/*
 * Keeps preferences as a JSON object in memory, loaded when the Store is built and written back on
 * pause, on quit or by Flush. Getters go through Find and return the fallback when the key is
 * missing or holds another type. Setters mark the store as changed, and Save writes nothing
 * without that mark. A second file, written after the main one has been replaced, is what loading
 * falls back on.
 */
#include "engine/device/prefs.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/device/data_folder.h"
#include "engine/device/json_nesting.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine::Prefs {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "prefs.json";
constexpr std::string_view kLastGoodFile = "prefs.last-good.json";
// Far above what the game stores (a few KiB of flat values), far below what would strain a save.
constexpr size_t kLargestFile = 256 << 10;
constexpr int kDeepestNesting = 64;

// A number that no getter could return as it stands: past the range of int or of float.
bool OutOfRange(const Json& value) {
  // The parser keeps non-negative whole numbers as unsigned and negative ones as signed.
  // 3000000000 is too large for an int, and 1e39 for a float.
  if (value.is_number_unsigned()) return value.get<uint64_t>() > uint64_t{INT_MAX};
  if (value.is_number_integer()) return value.get<int64_t>() < INT_MIN || value.get<int64_t>() > INT_MAX;
  return value.is_number_float() && std::abs(value.get<double>()) > FLT_MAX;
}

class Store : public System {
 public:
  Store() {
    const std::string refusal = Load(kFile);
    if (loaded_) return;
    // Also tried when the main file is merely missing, which gives no refusal.
    const std::string lastGoodRefusal = Load(kLastGoodFile);
    // Values taken from the copy count as a change, so the next Save writes the main file again.
    changed = loaded_;
    const std::string_view instead = changed ? "the last good copy is loaded" : "the defaults are used";
    if (!refusal.empty()) SetAside(kFile, refusal, instead);
    if (!lastGoodRefusal.empty()) SetAside(kLastGoodFile, lastGoodRefusal, "the defaults are used");
  }

  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }
  void OnApplicationQuit() override { Save(); }

  bool Save() {
    if (!changed) return true;
    // Saving could overwrite a damaged file that could not be set aside.
    if (damagedFileInTheWay_) return false;
    // The replace handler puts a substitute character for invalid UTF-8, on which dump would throw
    // by default.
    const std::string text = values.dump(1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLargestFile) {
      LogError("{} would be larger than {} KiB: the change is not saved", DataFolder::PathOf(kFile),
               kLargestFile >> 10);
      return false;
    }
    // A failed write leaves `changed` set, so a later Save tries again. The copy follows only
    // after success, so it never gets ahead of the main file.
    changed = !DataFolder::Replace(kFile, text);
    if (!changed) DataFolder::Replace(kLastGoodFile, text);
    return !changed;
  }

  Json values = Json::object();
  bool changed = false;

 private:
  // Empty when the file is loaded or missing; else what is wrong with it.
  std::string Load(std::string_view fileName) {
    std::string refusal;
    const auto text = DataFolder::Read(fileName, kLargestFile, refusal);
    if (!text) return refusal;
    if (JsonNesting(*text) > kDeepestNesting) return Format("nests deeper than {} levels", kDeepestNesting);
    // With false, a syntax error gives a discarded value instead of an exception, and that is not
    // an object.
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object()) return "is damaged";
    DropOutOfRange(fileName, parsed);
    values = std::move(parsed);
    loaded_ = true;
    return "";
  }

  static void DropOutOfRange(std::string_view fileName, Json& parsed) {
    for (auto item = parsed.begin(); item != parsed.end();) {
      if (!OutOfRange(*item)) {
        ++item;
        continue;
      }
      LogError("{}: \"{}\" is {}, out of range; its default is used", DataFolder::PathOf(fileName),
               item.key(), item->dump());
      // erase returns the next item, so the loop steps forward itself only over the kept ones.
      item = parsed.erase(item);
    }
  }

  void SetAside(std::string_view fileName, std::string_view refusal, std::string_view instead) {
    const std::string path = DataFolder::PathOf(fileName);
    if (const auto aside = DataFolder::SetAside(fileName))
      return LogError("{} {}; it is set aside as {} and {}", path, refusal, *aside, instead);
    damagedFileInTheWay_ = true;
    LogError("{} {} and cannot be set aside ({}): {}, and nothing will be saved", path, refusal,
             std::strerror(errno), instead);
  }

  bool loaded_ = false;
  bool damagedFileInTheWay_ = false;
};

const Json& Find(std::string_view key) {
  // A null stands for a missing key: it fails the type checks of the getters, and Has tests for
  // it. A null stored in the file therefore counts as missing too.
  static const Json missing;
  const Json& values = Shared<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? missing : *found;
}

void Set(std::string_view key, Json value) {
  // JSON equality holds 1 and 1.0 equal, so the kind is compared as well; otherwise SetFloat over
  // an integer 1 would be skipped, and GetFloat would go on giving its fallback.
  if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
  Shared<Store>().values[key] = std::move(value);
  Shared<Store>().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  // The value fits an int: Load dropped the ones out of range, and SetInt takes an int.
  return Find(key).is_number_integer() ? Find(key).get<int>() : fallback;
}
float GetFloat(std::string_view key, float fallback) {
  return Find(key).is_number_float() ? Find(key).get<float>() : fallback;
}
std::string GetString(std::string_view key, std::string_view fallback) {
  return Find(key).is_string() ? Find(key).get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void AddToInt(std::string_view key, int amount) {
  // The sum is made in 64 bits, so INT_MAX plus 1 is held at INT_MAX rather than overflowing.
  SetInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX)));
}

void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool Has(std::string_view key) { return !Find(key).is_null(); }

// erase returns the number of keys removed, so deleting an absent key does not mark a change.
void Delete(std::string_view key) { Shared<Store>().changed |= Shared<Store>().values.erase(key) > 0; }

void DeleteAll() {
  // clear empties the object but keeps it an object, so later sets still find one.
  Shared<Store>().values.clear();
  Shared<Store>().changed = true;
}

bool Flush() { return Shared<Store>().Save(); }

}  // namespace engine::Prefs

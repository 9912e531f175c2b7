#include "engine/device/prefs.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/device/data_folder.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine::Prefs {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "prefs.json";
constexpr std::string_view kLastGoodFile = "prefs.last-good.json";

bool Exists(std::string_view fileName) { return access(DataFolder::PathOf(fileName).c_str(), F_OK) == 0; }

std::string UnusedDamagedName() {
  for (int number = 1;; ++number) {
    std::string name = Format("prefs.damaged-{}.json", number);
    if (!Exists(name)) return name;
  }
}

class Store : public System {
 public:
  Store() {
    if (!Load(kFile)) changed = Load(kLastGoodFile);
  }

  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }
  void OnApplicationQuit() override { Save(); }

  bool Save() {
    if (!changed) return true;
    if (damagedFileInTheWay_) return false;
    const std::string text = values.dump(1, ' ', false, Json::error_handler_t::replace);
    changed = !DataFolder::Replace(kFile, text);
    if (!changed) DataFolder::Replace(kLastGoodFile, text);
    return !changed;
  }

  Json values = Json::object();
  bool changed = false;

 private:
  bool Load(std::string_view fileName) {
    if (!Exists(fileName)) return false;
    Json parsed = Json::parse(DataFolder::Read(fileName).value_or(""), nullptr, false);
    if (!parsed.is_object()) {
      SetAside(fileName);
      return false;
    }
    values = std::move(parsed);
    return true;
  }

  void SetAside(std::string_view fileName) {
    const std::string path = DataFolder::PathOf(fileName), aside = DataFolder::PathOf(UnusedDamagedName());
    if (std::rename(path.c_str(), aside.c_str()) == 0)
      return LogError("{} is damaged; it is now {}", path, aside);
    damagedFileInTheWay_ = true;
    LogError("{} is damaged and cannot be moved: nothing will be saved", path);
  }

  bool damagedFileInTheWay_ = false;
};

const Json& Find(std::string_view key) {
  static const Json missing;
  const Json& values = Shared<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? missing : *found;
}

void Set(std::string_view key, Json value) {
  if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
  Shared<Store>().values[key] = std::move(value);
  Shared<Store>().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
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
  SetInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX)));
}

void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool Has(std::string_view key) { return !Find(key).is_null(); }

void Delete(std::string_view key) { Shared<Store>().changed |= Shared<Store>().values.erase(key) > 0; }

void DeleteAll() {
  Shared<Store>().values.clear();
  Shared<Store>().changed = true;
}

bool Flush() { return Shared<Store>().Save(); }

}  // namespace engine::Prefs

/*
 * Keeps the table of scenes by build index and replaces the current scene on request. Load only
 * records an index; World::Settle calls LoadRequested after the frame's destroys, and that ends
 * the old scene and builds the new one within Wire. Lookups by name or tag walk the live roots on
 * every call and hold no index of objects.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<Ref<SceneObject>> ActiveObjectsWith(std::string SceneObject::*field, std::string_view value) {
  std::vector<Ref<SceneObject>> found;
  for (const auto& root : RootObjects()) {
    // Subtree includes its starting object whatever its state, so a switched-off root has to be
    // left out here.
    if (!root->activeSelf()) continue;
    for (const auto& object : root->Subtree()) {
      if (*object.*field == value) found.push_back(object);
    }
  }
  return found;
}

Ref<SceneObject> First(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

std::optional<int> IndexOf(std::string_view name) {
  // The map is ordered by build index, so of two scenes with one name the lower index is found.
  for (const auto& [index, entry] : Shared<SceneList>().byIndex) {
    if (entry.name == name) return index;
  }
  return std::nullopt;
}

}  // namespace

void Wire(const std::function<void()>& build) { Shared<Hierarchy>().Wire(build); }

std::vector<Ref<SceneObject>> RootObjects() { return Shared<Hierarchy>().SceneRoots(); }

int LiveObjectCount() { return Shared<Hierarchy>().objectCount(); }

Ref<SceneObject> FindObject(std::string_view name) {
  return First(ActiveObjectsWith(&SceneObject::name, name));
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  return ActiveObjectsWith(&SceneObject::tag, tag);
}

void SceneList::LoadRequested() {
  if (!requested) return;
  // The request is cleared before the build runs, so a Load made during it is kept for the next
  // call.
  const int index = *std::exchange(requested, std::nullopt);
  Shared<Hierarchy>().DestroyScene(false);
  // Index and load time are set before the build, so code run by it already sees the new scene.
  current = index;
  Shared<Clock>().sceneLoadedAt = Shared<Clock>().now;
  Log("Entering scene {}", byIndex.at(index).name);
  Wire(byIndex.at(index).build);
}

namespace Scenes {

void Register(int buildIndex, std::string name, std::function<void()> build) {
  // Registering an index again replaces its entry.
  Shared<SceneList>().byIndex[buildIndex] = {std::move(name), std::move(build)};
}

bool Exists(std::string_view name) { return IndexOf(name).has_value(); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [index, entry] : Shared<SceneList>().byIndex) names.push_back(entry.name);
  return names;
}

void Load(std::string_view name) {
  if (const auto index = IndexOf(name)) return Load(*index);
  LogFault("There is no scene named \"{}\"", name);
}

void Load(int buildIndex) {
  SceneList& scenes = Shared<SceneList>();
  if (!scenes.byIndex.contains(buildIndex))
    return LogFault("There is no scene with build index {}", buildIndex);
  // A second Load before the frame ends replaces the first.
  scenes.requested = buildIndex;
}

std::string currentName() {
  return currentIndex() < 0 ? "" : Shared<SceneList>().byIndex.at(currentIndex()).name;
}

int currentIndex() { return Shared<SceneList>().current; }

}  // namespace Scenes
}  // namespace engine

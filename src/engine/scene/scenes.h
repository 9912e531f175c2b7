#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Builds objects with every callback held back until `build` returns. Scenes are built this way.
void Wire(const std::function<void()>& build);

// The roots of the current scene and those kept across scenes, in creation order; no templates.
std::vector<Ref<SceneObject>> RootObjects();
int LiveObjectCount();  // Templates included.

Ref<SceneObject> FindObject(std::string_view name);  // Active objects only.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& root : RootObjects()) {
    if (!root->activeSelf() && inactive == Inactive::Skip) continue;
    for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
  for (const Ref<SceneObject>& root : RootObjects()) {
    if (!root->activeSelf() && inactive == Inactive::Skip) continue;
    if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

namespace Scenes {

void Register(int buildIndex, std::string name, std::function<void()> build);
bool Exists(std::string_view name);
std::vector<std::string> Names();  // By build index.

// Takes effect at the end of the frame. An unknown scene is a fault, and the current one stays.
void Load(std::string_view name);
void Load(int buildIndex);

std::string currentName();  // Empty before the first load.
int currentIndex();         // -1 before the first load.

}  // namespace Scenes
}  // namespace engine

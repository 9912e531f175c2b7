#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

// Things found by path: templates as Ref<SceneObject>, assets as shared_ptrs. Each is made when it is
// first loaded and then lives as long as the world.
namespace engine::Resources {

void Register(std::string path, std::function<std::any()> make);
const std::any* LoadAny(std::string_view path);

// An empty T when nothing of exactly that type lies at the path.
template <class T>
T Load(std::string_view path) {
  const T* found = std::any_cast<T>(LoadAny(path));
  return found ? *found : T{};
}

}  // namespace engine::Resources

/*
 * Maps paths to factories and keeps what each one made, so that later loads return the same thing.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine::Resources {
namespace {

struct Library {
  struct Entry {
    std::function<std::any()> make;
    std::any made;
  };

  std::map<std::string, Entry, std::less<>> byPath;
};

}  // namespace

void Register(std::string path, std::function<std::any()> make) {
  // Registering a path again also forgets what was made for it.
  Shared<Library>().byPath[std::move(path)] = {std::move(make), {}};
}

const std::any* LoadAny(std::string_view path) {
  const auto found = Shared<Library>().byPath.find(path);
  if (found == Shared<Library>().byPath.end()) return nullptr;
  // Map entries stay put, even if make registers other paths.
  Library::Entry& entry = found->second;
  if (!entry.made.has_value()) {
    Wire([&] { entry.made = entry.make(); });
    const auto* object = std::any_cast<Ref<SceneObject>>(&entry.made);
    // Otherwise the cached reference would go empty when the scene that first loaded it is
    // destroyed.
    if (object && *object) (*object)->root().KeepAcrossScenes();
  }
  return &entry.made;
}

}  // namespace engine::Resources

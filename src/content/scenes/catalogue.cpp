#include "content/scenes/catalogue.h"

#include "content/art/layers.h"
#include "content/scenes/yard/yard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace content {

void RegisterContent() {
  NameLayers();

  Scenes::Register(1, "Yard", BuildYard);
}

bool StartGame(const LaunchOptions& options) {
  Shared<LaunchOptions>() = options;
  RegisterContent();
  const std::string first = options.scene.empty() ? Scenes::Names().front() : options.scene;
  if (!Scenes::Exists(first)) return false;
  Scenes::Load(first);
  World::Current().Settle();
  return true;
}

const LaunchOptions& launchOptions() { return Shared<LaunchOptions>(); }

}  // namespace content

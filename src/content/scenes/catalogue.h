#pragma once

#include <string>

namespace content {

struct LaunchOptions {
  std::string scene;  // Empty for the splash.
  bool ads = true;
};

// Names the layers and lists the scenes and resources in the current world.
void RegisterContent();

// Loads the first scene, once the content is registered.
void StartGame(const LaunchOptions& options);

}  // namespace content

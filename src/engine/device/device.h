#pragma once

#include <functional>
#include <string>

#include "engine/device/date_time.h"
#include "engine/scene/world.h"

namespace engine {

enum class Network { Online, Offline, System };

// Facts about the machine. The launcher, tests and playtests may replace any of them.
struct DeviceState {
  DeviceState();

  bool desktop = true;
  int memoryMegabytes = 0;
  Network network = Network::Online;
  std::function<DateTime()> clock;  // Local time.
  // Only logs, until the host puts LaunchBrowser here.
  std::function<void(const std::string& url)> browser;

  bool reachable() const;
  // Hands an http or https address to the browser. Anything else is refused with a warning.
  bool OpenLink(const std::string& url) const;
};

inline DeviceState& Device() { return Shared<DeviceState>(); }

void LaunchBrowser(const std::string& url);  // The system's, with no shell in between.

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/app/services/lasting_instance.h"

// Asks up to three web services, in turn, which country the device's address lies in.
class CountryAndroid : public Component {
 public:
  using Parser = std::optional<std::string> (*)(const std::string& answer);

  static Ref<CountryAndroid> instance() { return InstanceOf<CountryAndroid>(); }

  void OnCreate() override;
  void OnStart() override { StartRoutine(DetectCountry()); }

  std::array<std::string, 3> hosts;  // Asked over HTTPS unless they name a scheme. An empty one is not asked.
  float timeoutSeconds = 15;
  std::string CountryCode = "UNKNOWN";

 private:
  Routine DetectCountry();
  Routine TryEndpoint(std::string url, Parser parse);
};

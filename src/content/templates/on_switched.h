#pragma once

#include <functional>

#include "game/component.h"

namespace content {

// Tells `changed` whenever its object is switched on or off. The callback captures Refs only.
class OnSwitched : public Component {
 public:
  explicit OnSwitched(std::function<void(bool on)> changed) : changed_(std::move(changed)) {}

  void OnEnable() override { changed_(true); }
  void OnDisable() override {
    if (!object().activeSelf()) changed_(false);  // Not when the scene ends.
  }

 private:
  std::function<void(bool)> changed_;
};

}  // namespace content

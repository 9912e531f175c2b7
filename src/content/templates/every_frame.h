#pragma once

#include <functional>

#include "game/component.h"

namespace content {

// Keeps something that is shown in step with the game's state. `refresh` captures Refs only.
class EveryFrame : public Component {
 public:
  explicit EveryFrame(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

  void AfterFrame() override { refresh_(); }

 private:
  std::function<void()> refresh_;
};

}  // namespace content

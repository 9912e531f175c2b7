#pragma once

#include "engine/math/bounds.h"
#include "game/component.h"

namespace Mirel_ParkourSystem {

// Puts its object back where it started once it has left `area`.
class WorldBounds : public Component {
 public:
  explicit WorldBounds(Bounds area) : area(area) {}

  void OnStart() override { home_ = position(); }
  void OnFrame() override {
    if (!area.Contains(position())) object().SetPosition(home_ + kUp);
  }

  Bounds area;

 private:
  Vec3 home_;
};

}  // namespace Mirel_ParkourSystem

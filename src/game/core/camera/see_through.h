#pragma once

#include "engine/render/renderer.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// On another character: thins its figure while it stands between the camera and the player, or at the lens.
class SeeThrough : public Component {
 public:
  explicit SeeThrough(Ref<Renderer> figure) : figure(figure) {}

  void AfterFrame() override;

  Ref<Renderer> figure;

 private:
  float WantedDissolve() const;
  float DistanceTo(Vec3 point) const;  // From the line between its feet and its head.

  float dissolve = 0;
};

}  // namespace Kelvo_ThirdPerson

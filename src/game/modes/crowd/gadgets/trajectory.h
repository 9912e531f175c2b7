#pragma once

#include "engine/render/line_renderer.h"
#include "game/modes/crowd/player/gun.h"

namespace Orlesk {

// Draws, in its own frame, the arc of a shot from `gunpoint` down to height 0.
class Trajectory : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  void RenderArc();
  std::vector<Vec3> CalculateArcPoints();  // None when the arc never comes down.
  Vec3 CalculatePoint(float t, float maxDist) const;

  int resolution = 0;
  Ref<SceneObject> gunpoint;
  Ref<Gun> gun;
  float velocity = 0;
  Ref<LineRenderer> lr;
  float angle = 0;  // Degrees above the level.
  float g = 0;
  float rads = 0;
};

}  // namespace Orlesk

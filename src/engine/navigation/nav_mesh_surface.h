#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class NavMesh;

struct BakeSettings {
  Bounds volume{kZero, {50, 20, 50}};  // In the world. Baking takes time in proportion to its floor.
  LayerMask layers = kDefaultQueryLayers;
  float agentRadius = 0.3f;
  float agentHeight = 1.8f;
  float stepHeight = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.15f;
  // Tops at least this wide that are too narrow to keep `agentRadius` from both sides, such as beams, are
  // walked along their middle line, and left `agentRadius` short of an end that drops. Zero leaves them out.
  float narrowestTop = 0;
  // What all of its floor counts as. An agent whose areas leave it out is neither put nor walks on it.
  int area = kWalkableArea;
};

// Bakes a navigation mesh from the scene's links and its solid colliders that have no rigid body, at its
// start or at the first query, whichever comes first.
class NavMeshSurface : public Component, public BakeSettings {
 public:
  void Bake();                             // Again, after the scene has changed.
  const std::shared_ptr<NavMesh>& mesh();  // Null when nothing is walkable.

  void OnEnable() override;
  void OnStart() override { mesh(); }
  void OnDisable() override;

 private:
  std::shared_ptr<NavMesh> mesh_;
  bool baked_ = false;
};

}  // namespace engine

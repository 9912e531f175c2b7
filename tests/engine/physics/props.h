#pragma once

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

using namespace engine;

inline BoxCollider& AddBox(Vec3 center, Vec3 size, Quat rotation = kIdentity) {
  return SceneObject::Create("Box", center, rotation).Add<BoxCollider>(size);
}

// Its top lies at y = 0.
inline BoxCollider& AddFloor() { return AddBox({0, -0.5f, 0}, {200, 1, 200}); }

// Level ground at y = 0 with no thickness, in cells of 5 m.
inline Collider& AddSheet() {
  const HeightField field{41, {200, 200}, std::vector<float>(41 * 41)};
  return SceneObject::Create("Sheet", {-100, 0, -100}).Add<TerrainCollider>(field);
}

inline RigidBody& AddBall(Vec3 position, float radius) {
  SceneObject& ball = SceneObject::Create("Ball", position);
  ball.Add<SphereCollider>(radius);
  return ball.Add<RigidBody>();
}

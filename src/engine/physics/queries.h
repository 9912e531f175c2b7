#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// What a cast met. After a miss it is false and all zero.
struct Hit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<SceneObject> object;  // The collider's.
  bool found = false;

  explicit operator bool() const { return found; }
};

// Queries see triggers, and poses written earlier in the frame. Directions need not be unit vectors.
// A cast passes through every collider that it starts inside. A zero direction or length, or a NaN
// anywhere, is a miss.
namespace Physics {

constexpr Vec3 kGravity{0, -9.81f, 0};

Hit Raycast(Vec3 origin, Vec3 direction, float length = kInfinity, LayerMask layers = kDefaultQueryLayers);
Hit Linecast(Vec3 from, Vec3 to, LayerMask layers = kDefaultQueryLayers);
Hit SphereCast(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
               LayerMask layers = kDefaultQueryLayers);
// The hit's point is the point of the contact nearest the box's centre.
Hit BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float length = kInfinity,
            LayerMask layers = kDefaultQueryLayers);
// `a` and `b` are the centres of the capsule's two ends.
Hit CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float length = kInfinity,
                LayerMask layers = kDefaultQueryLayers);

// One hit a collider, nearest first. A collider that the sphere starts inside is reported too, at
// distance 0 with its point nearest the origin.
std::vector<Hit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
                               LayerMask layers = kDefaultQueryLayers);

// Whether any collider overlaps the shape.
bool AnyInSphere(Vec3 center, float radius, LayerMask layers = kDefaultQueryLayers);
bool AnyInBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = kDefaultQueryLayers);
bool AnyInCapsule(Vec3 a, Vec3 b, float radius, LayerMask layers = kDefaultQueryLayers);

// The colliders that overlap the shape, in the order in which they were enabled.
std::vector<Ref<Collider>> AllInSphere(Vec3 center, float radius, LayerMask layers = kDefaultQueryLayers);
std::vector<Ref<Collider>> AllInBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                    LayerMask layers = kDefaultQueryLayers);

// Layers that do not collide pass through each other and report no contacts. Queries ignore this.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

}  // namespace Physics
}  // namespace engine

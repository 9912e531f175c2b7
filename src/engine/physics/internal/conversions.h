/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/rotation.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Normalised so that rounding built up in a rotation does not reach Bullet.
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first, whereas btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline Pose FromBullet(const btTransform& t) {
  return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace engine

/*
 * Draws numbers, ranges and points from one 64-bit state that Next advances, so results depend on
 * the seed and on the order of calls.
 */
#include "engine/scene/random.h"

#include "engine/scene/world.h"

namespace engine {

uint64_t RandomStream::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216, still below 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float RandomStream::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits, as high - low can overflow an int.
  return static_cast<int>(low + static_cast<int64_t>(Next() % (int64_t{high} - low)));
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so an even height gives even points.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

RandomStream& Random() { return Shared<RandomStream>(); }

}  // namespace engine

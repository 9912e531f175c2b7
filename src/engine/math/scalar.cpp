/*
 * Steps a damped spring by its exact solution and makes repeatable noise by hashing cell
 * coordinates. The caller keeps the spring's velocity between steps.
 */
#include "engine/math/scalar.h"

#include <cstdint>

namespace engine {
namespace {

float CornerSlope(int cellX, int cellY, float x, float y) {
  // Unsigned arithmetic wraps, so negative cells hash without overflow.
  uint32_t hash = static_cast<uint32_t>(cellX) * 0x8da6b343u ^ static_cast<uint32_t>(cellY) * 0xd8163841u;
  hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
  const float angle = static_cast<float>(hash >> 20) * (2 * kPi / 4096);
  return std::cos(angle) * (x - cellX) + std::sin(angle) * (y - cellY);
}

}  // namespace

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  // The closed-form solution stays stable however long the step is. `drift` needs the old
  // velocity, so it comes first.
  const float offset = from - to;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return to + (offset + drift) * decay;
}

float GradientNoise(float x, float y) {
  const int left = static_cast<int>(std::floor(x));
  const int bottom = static_cast<int>(std::floor(y));
  const auto row = [&](int cellY) {
    return Lerp(CornerSlope(left, cellY, x, y), CornerSlope(left + 1, cellY, x, y), SmoothStep(x - left));
  };
  // The blended slopes stay within about 0.7071 either way, so scaling fills 0..1. Whole
  // coordinates give exactly 0.5.
  return Clamp01(0.5f + 0.7071f * Lerp(row(bottom), row(bottom + 1), SmoothStep(y - bottom)));
}

}  // namespace engine

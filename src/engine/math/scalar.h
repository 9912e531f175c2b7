#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }  // Zero counts as positive.

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// The share of the way left that a chase at `rate` per second covers in `deltaTime`. Frame after frame it
// covers as much of the way in a second at any frame rate, where `rate * deltaTime` would not.
inline float ChaseFraction(float rate, float deltaTime) { return 1 - std::exp(-rate * deltaTime); }
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

// Eases t, clamped to 0..1, in and out.
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// Wraps into [0, length).
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// One step of a critically damped spring that arrives in about `smoothTime` seconds.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Smooth repeatable noise in 0..1.
float GradientNoise(float x, float y);

}  // namespace engine

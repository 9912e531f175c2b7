#pragma once

#include "content/art/mesh_builder.h"

namespace content {

// A piece of a town at night: what light falls on, and what shines by itself.
struct NightSketch {
  NightSketch& At(Vec3 position = kZero, Quat rotation = kIdentity);
  void AddTo(SceneObject& parent, const std::string& name, bool castsShadows = false);  // Empties it.

  MeshBuilder lit, glow;
};

struct House {
  float width;
  int storeys;  // Above the shop.
  Color wall, awning;
};
constexpr float kShopHeight = 3.6f, kStoreyHeight = 2.8f, kHouseDepth = 9;

// These stand on the sketch's origin and are seen along +z. A house's front lies on it.
void DrawHouse(NightSketch& sketch, const House& house, int seed);
void DrawWindows(NightSketch& sketch, float width, float bottom, int storeys, int seed);
void DrawStreetLamp(NightSketch& sketch);  // Its arm reaches along +z, to kLampHead.
constexpr Vec3 kLampHead{0, 4.5f, 1};
void DrawCar(NightSketch& sketch, Color paint);  // Pointing along +z.
constexpr Vec3 kCarSize{1.8f, 1.45f, 4.1f};

// Tube letters one unit high, centred on x = 0. It knows those of the club's name.
void DrawNeon(MeshBuilder& glow, std::string_view text, Color color);

// Towers, stars and a moon all round the origin.
void AddNightHorizon(SceneObject& parent, Color haze);

}  // namespace content

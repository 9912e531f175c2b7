#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/component.h"

namespace content {

// Paints a texture with smooth-edged shapes, each over what is there. Positions and sizes are in units of
// the picture's height from its bottom left: y runs to 1, x to width / height.
class Painter {
 public:
  Painter(std::string name, int width, int height, Color background = kClear);

  Painter& Shade(const std::function<Color(Vec2 point)>& color);  // Every pixel.
  Painter& Gradient(Color bottom, Color top);
  Painter& Disc(Vec2 center, float radius, Color color);
  Painter& Oval(Vec2 center, Vec2 radii, Color color);
  Painter& Ring(Vec2 center, float radius, float thickness, Color color);
  Painter& Glow(Vec2 center, float radius, Color color);  // Fades to nothing at its rim.
  Painter& Rect(Vec2 center, Vec2 size, Color color, float cornerRadius = 0);
  Painter& Line(Vec2 from, Vec2 to, float thickness, Color color);  // With round ends.
  Painter& Path(const std::vector<Vec2>& points, float thickness, Color color);
  Painter& Polygon(const std::vector<Vec2>& corners, Color color);
  Painter& Star(Vec2 center, float outerRadius, float innerRadius, int points, Color color);
  // Any shape between two corners, given as the distance to its edge, negative inside.
  Painter& Fill(Vec2 low, Vec2 high, const std::function<float(Vec2 point)>& distance, Color color);
  Painter& Erasing(bool erasing = true);  // The shapes that follow cut holes.

  std::shared_ptr<Texture> Finish(bool repeats = false);

 private:
  void ForPixels(Vec2 low, Vec2 high, const std::function<Color(Vec2 point)>& color);

  std::shared_ptr<Texture> texture_;
  bool erasing_ = false;
};

}  // namespace content

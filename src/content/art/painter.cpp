/*
 * Turns each shape into a function from point to colour and runs it over a box of pixels. Outlined
 * shapes give Fill a signed distance, which it converts to coverage; Shade and Glow supply their
 * colours directly. ForPixels does the writing for them all, so blending and erasing are settled
 * there, by erasing_. Calls take effect at once and in order, and Finish hands out the very
 * texture that the painter holds.
 */
#include "content/art/painter.h"

namespace content {
namespace {

// Projects the point onto the segment, with Lerp holding the result between the ends: from (0, 0)
// to (1, 0), the point (1.5, 0) gives 1.5 along and a distance of 0.5 from the end. A segment of
// no length is measured as a point, which avoids dividing by zero.
float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
  const float along = IsZero(to - from) ? 0 : Dot(point - from, to - from) / SqrLength(to - from);
  return Distance(point, Lerp(from, to, along));
}

// Two half-transparent layers give an alpha of 0.75, with the top weighing 0.5 / 0.75, or two
// thirds. At least one alpha must be above zero, which ForPixels ensures by calling this only for
// visible paint.
Color Over(Color top, Color below) {
  const float alpha = top.a + below.a * (1 - top.a);
  return Lerp(below, top, top.a / alpha).WithAlpha(alpha);
}

// With no points the box stays inside out, from plus to minus infinity. ForPixels then visits no
// pixel, so Polygon never reads the last corner of an empty list.
std::pair<Vec2, Vec2> Extent(const std::vector<Vec2>& points, float margin) {
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vec2 point : points) low = glm::min(low, point), high = glm::max(high, point);
  return {low - margin, high + margin};
}

}  // namespace

Painter::Painter(std::string name, int width, int height, Color background)
    : texture_(std::make_shared<Texture>(std::move(name), width, height, background)) {}

void Painter::ForPixels(Vec2 low, Vec2 high, const std::function<Color(Vec2)>& color) {
  const float scale = texture_->height;
  // Clamps before the cast, since an infinite or huge float has no valid int value.
  const auto clamped = [&](float value, int limit) { return static_cast<int>(Clamp(value, 0, limit)); };
  // The extra pixels leave room for soft edges. At a height of 100, x from 0.25 to 0.5 covers
  // columns 23 up to but not including 53.
  const int left = clamped(low.x * scale - 2, texture_->width),
            right = clamped(high.x * scale + 3, texture_->width);
  const int top = clamped(high.y * scale + 3, texture_->height);
  for (int y = clamped(low.y * scale - 2, texture_->height); y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const Color paint = color(Vec2{x + 0.5f, y + 0.5f} / scale);
      Pixel& pixel = texture_->At(x, y);
      if (erasing_) {
        // Only the alpha falls, and the paint's colour is ignored: 200 under paint of alpha 0.25
        // becomes 150.
        pixel.a = static_cast<uint8_t>(pixel.a * (1 - paint.a));
      } else if (paint.a > 0) {
        pixel = ToPixel(paint.a >= 1 ? paint : Over(paint, ToColor(pixel)));
      } else if (pixel.a == 0) {
        pixel = ToPixel(paint);  // Filtering would otherwise draw a dark fringe round the shape.
      }
    }
  }
}

Painter& Painter::Shade(const std::function<Color(Vec2)>& color) {
  // A right bound of `width` picture heights is never too small, and ForPixels clamps it to the
  // last column.
  ForPixels({0, 0}, Vec2(texture_->width, 1), color);
  return *this;
}

Painter& Painter::Gradient(Color bottom, Color top) {
  return Shade([&](Vec2 point) { return Lerp(bottom, top, point.y); });
}

// Scales the distance to pixels and fades over one of them: full half a pixel inside, half on the
// edge, nothing half a pixel outside. The box must enclose the shape, or it is cut off.
Painter& Painter::Fill(Vec2 low, Vec2 high, const std::function<float(Vec2)>& distance, Color color) {
  ForPixels(low, high, [&](Vec2 point) {
    return color.WithAlpha(color.a * Clamp01(0.5f - distance(point) * texture_->height));
  });
  return *this;
}

Painter& Painter::Disc(Vec2 center, float radius, Color color) { return Oval(center, Vec2(radius), color); }

Painter& Painter::Oval(Vec2 center, Vec2 radii, Color color) {
  const auto distance = [&](Vec2 point) {
    // Exact for a circle, approximate otherwise. With radii 0.4 and 0.2, a point 0.04 beyond the
    // long end measures 0.02, so the edge is softer there.
    return (Length((point - center) / radii) - 1) * std::min(radii.x, radii.y);
  };
  return Fill(center - radii, center + radii, distance, color);
}

Painter& Painter::Ring(Vec2 center, float radius, float thickness, Color color) {
  const auto distance = [&](Vec2 point) {
    // `radius` runs along the middle of the band: 0.3 with a thickness of 0.1 paints from 0.25 to
    // 0.35.
    return std::abs(Distance(point, center) - radius) - thickness / 2;
  };
  return Fill(center - radius - thickness, center + radius + thickness, distance, color);
}

Painter& Painter::Glow(Vec2 center, float radius, Color color) {
  ForPixels(center - radius, center + radius, [&](Vec2 point) {
    return color.WithAlpha(color.a * SmoothStep(1 - Distance(point, center) / radius));
  });
  return *this;
}

Painter& Painter::Rect(Vec2 center, Vec2 size, Color color, float cornerRadius) {
  const auto distance = [&](Vec2 point) {
    // Measures from a core shrunk by the corner radius, which is taken off again at the end to
    // round the corners. At the centre of a 0.4 by 0.2 box with corners of 0.05, `beyond` is
    // (-0.15, -0.05) and the result is -0.1, the way to the nearest side.
    const Vec2 beyond = glm::abs(point - center) - size / 2.0f + cornerRadius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
  };
  return Fill(center - size / 2.0f, center + size / 2.0f, distance, color);
}

Painter& Painter::Line(Vec2 from, Vec2 to, float thickness, Color color) {
  return Path({from, to}, thickness, color);
}

// Takes the least distance over all segments and fills once, so a translucent colour does not
// build up at the joints. A single point has no segment and leaves no visible mark.
Painter& Painter::Path(const std::vector<Vec2>& points, float thickness, Color color) {
  const auto distance = [&](Vec2 point) {
    float nearest = kInfinity;
    for (size_t i = 1; i < points.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
    return nearest - thickness / 2;
  };
  const auto [low, high] = Extent(points, thickness);
  return Fill(low, high, distance, color);
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, Color color) {
  const auto distance = [&](Vec2 point) {
    float nearest = kInfinity;
    bool inside = false;
    // Starting from the last corner closes the outline without repeating the first.
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
      nearest = std::min(nearest, SegmentDistance(point, from, to));
      // Each edge crossed to the right of the point flips `inside`. Testing one end strictly
      // counts a shared corner once and skips level edges, which would divide by zero below.
      if ((from.y > point.y) != (to.y > point.y)) {
        inside ^= point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y));
      }
      from = to;
    }
    return inside ? -nearest : nearest;
  };
  const auto [low, high] = Extent(corners, 0);
  return Fill(low, high, distance, color);
}

Painter& Painter::Star(Vec2 center, float outerRadius, float innerRadius, int points, Color color) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Five points give ten corners 36 degrees apart, alternating outer and inner, the first
    // straight up.
    const float angle = kPi * i / points;
    corners.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(corners, color);
}

// Stays in force until it is called again with false.
Painter& Painter::Erasing(bool erasing) {
  erasing_ = erasing;
  return *this;
}

std::shared_ptr<Texture> Painter::Finish(bool repeats) {
  texture_->repeats = repeats;
  return texture_;
}

}  // namespace content

/*
 * Draws the interface icons as white shapes on a clear square and keeps each as a sprite. A
 * request goes through one switch for things, which hands what it doesn't know to a second for
 * actions. Both chain calls on a pen that wraps a painter, in coordinates from 0 to 1 with y
 * upwards. Order matters in a drawing: later shapes cover earlier ones, and a cut removes what is
 * already there. An icon is drawn when first asked for and reused afterwards.
 */
#include "content/art/ui/icons.h"

#include <array>

#include "content/art/painter.h"
#include "content/art/ui/theme.h"

namespace content {
namespace {

using Points = std::vector<Vec2>;

// The point at an angle on a circle: 0 degrees lies to the right and 90 at the top.
Vec2 Round(Vec2 center, float radius, float degrees) {
  return center + Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * radius;
}

// Thirteen points, both ends included, make twelve straight pieces. The arc of Restart, from 50 to
// 335 degrees, has pieces of 23.75 degrees.
Points Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  Points points;
  for (int i = 0; i <= 12; ++i)
    points.push_back(Round(center, radius, Lerp(fromDegrees, toDegrees, i / 12.0f)));
  return points;
}

// Draws in white, with rounded corners.
class Pen {
 public:
  Pen& Stroke(const Points& points, float width = 0.13f) { return Did(painter.Path(points, width, kWhite)); }
  Pen& Dot(Vec2 center, float radius) { return Did(painter.Disc(center, radius, kWhite)); }
  Pen& Slab(Vec2 center, Vec2 size, float corner = 0.06f) {
    return Did(painter.Rect(center, size, kWhite, corner));
  }
  // Stays in force for the calls that follow, until Cut(false).
  Pen& Cut(bool cutting = true) { return Did(painter.Erasing(cutting)); }
  // Fills the polygon, then strokes its closed outline to round the corners. The stroke is 0.08
  // wide, so the shape reaches about 0.04 beyond the corners given. Taken by value because the
  // first corner is appended to close the path.
  Pen& Shape(Points corners) {
    painter.Polygon(corners, kWhite);
    corners.push_back(corners.front());
    return Stroke(corners, 0.08f);
  }
  // Spreads the spokes evenly round the middle, starting at the right; 8 of them stand 45 degrees
  // apart.
  Pen& Spokes(int count, float from, float to, float width) {
    for (int i = 0; i < count; ++i) {
      Stroke({Round(kMiddle, from, 360.0f * i / count), Round(kMiddle, to, 360.0f * i / count)}, width);
    }
    return *this;
  }

  // Open to the drawing functions, since Star and Coin need the painter's own shapes and colours.
  Painter painter{"Icon", 128, 128, kWhite.WithAlpha(0)};

 private:
  // The argument has done its drawing by the time this runs; it just turns the painter's result
  // back into a Pen, so that calls can be chained.
  Pen& Did(Painter&) { return *this; }
};

// clang-format off
void DrawAction(Icon icon, Pen& pen) {
  switch (icon) {
    case Icon::Play: pen.Shape({{.28, .18}, {.28, .82}, {.82, .5}}); break;
    case Icon::Pause: pen.Slab({.33, .5}, {.2, .68}).Slab({.67, .5}, {.2, .68}); break;
    case Icon::Back: pen.Stroke({{.62, .8}, {.32, .5}, {.62, .2}}, .17); break;
    case Icon::Next: pen.Stroke({{.38, .8}, {.68, .5}, {.38, .2}}, .17); break;
    case Icon::Up: pen.Stroke({{.22, .55}, {.5, .83}, {.78, .55}}, .15).Stroke({{.5, .8}, {.5, .17}}, .15); break;
    case Icon::Down: pen.Stroke({{.22, .45}, {.5, .17}, {.78, .45}}, .15).Stroke({{.5, .2}, {.5, .83}}, .15); break;
    case Icon::Skip: pen.Shape({{.2, .22}, {.2, .78}, {.62, .5}}).Slab({.76, .5}, {.14, .64}); break;
    // The arc leaves a gap of 75 degrees on the right, and the triangle sits on its 50-degree end
    // as an arrowhead.
    case Icon::Restart: pen.Stroke(Arc({.5, .48}, .3, 50, 335)).Shape({{.6, .62}, {.84, .6}, {.8, .85}}); break;
    case Icon::Close: pen.Stroke({{.24, .24}, {.76, .76}}, .16).Stroke({{.24, .76}, {.76, .24}}, .16); break;
    case Icon::Check: pen.Stroke({{.18, .5}, {.41, .26}, {.83, .74}}, .17); break;
    case Icon::Hand:
      pen.Slab({.53, .33}, {.5, .48}, .2).Stroke({{.34, .26}, {.15, .5}}, .12);
      // `i % 3` is zero for the first and last finger, which end at .77; the two between reach
      // .86.
      for (int i = 0; i < 4; ++i) pen.Stroke({{.335 + i * .13, .45}, {.32 + i * .145, i % 3 ? .86 : .77}}, .11);
      break;
    case Icon::Fist:
      pen.Slab({.5, .42}, {.68, .44}, .16).Slab({.5, .18}, {.42, .2});
      for (int i = 0; i < 4; ++i) pen.Stroke({{.24 + i * .173, .55}, {.24 + i * .173, i % 3 ? .77 : .73}}, .155);
      // Cuts a thin line into the solid fist to mark out the thumb, so it must follow the fingers
      // and palm.
      pen.Cut().Stroke({{.16, .52}, {.54, .52}, {.58, .45}, {.54, .38}, {.38, .36}}, .035);
      break;
    case Icon::Throw: pen.Dot({.7, .68}, .19).Stroke(Arc({.7, .15}, .55, 118, 175), .09).Stroke(Arc({.7, .15}, .3, 115, 175), .09); break;
    case Icon::Run:
      pen.Dot({.65, .83}, .1).Stroke({{.55, .64}, {.44, .42}}, .17).Stroke({{.24, .58}, {.38, .7}, {.55, .65}, {.68, .52}, {.83, .56}}, .09)
         .Stroke({{.14, .24}, {.34, .24}, {.44, .42}, {.62, .31}, {.58, .1}}, .11);
      break;
    // An icon that neither switch knows leaves the picture blank.
    default: break;
  }
}

void DrawThing(Icon icon, Pen& pen) {
  switch (icon) {
    // The door is cut from .04 to .4, below the wall's lower edge at .13, so it stands open at the
    // bottom.
    case Icon::Home: pen.Shape({{.13, .52}, {.5, .85}, {.87, .52}}).Slab({.5, .35}, {.56, .44}).Cut().Slab({.5, .22}, {.17, .36}); break;
    // The disc of .31 hides the inner ends of the spokes and leaves their tips as teeth. The hole
    // is cut last, through both.
    case Icon::Gear: pen.Spokes(8, .2, .33, .16).Dot(kMiddle, .31).Cut().Dot(kMiddle, .13); break;
    case Icon::Book: pen.Shape({{.12, .28}, {.12, .78}, {.43, .7}, {.43, .2}}).Shape({{.88, .28}, {.88, .78}, {.57, .7}, {.57, .2}}); break;
    case Icon::Lock: pen.Stroke(Arc({.5, .64}, .18, -30, 210), .1).Slab({.5, .34}, {.64, .46}, .1).Cut().Stroke({{.5, .4}, {.5, .28}}, .11); break;
    case Icon::Video: pen.Slab(kMiddle, {.86, .64}, .14).Cut().Shape({{.43, .39}, {.43, .61}, {.61, .5}}); break;
    case Icon::Star: pen.painter.Star({.5, .47}, .48, .23, 5, kWhite); break;
    case Icon::Heart: pen.Dot({.32, .62}, .22).Dot({.68, .62}, .22).Shape({{.19, .49}, {.5, .16}, {.81, .49}, {.5, .62}}); break;
    case Icon::Coin:
      // The dark disc lies .05 lower than the bright ones, so it shows beneath them as the coin's
      // edge.
      pen.painter.Disc({.5, .47}, .44, Rgb(0xB86E12)).Disc({.5, .52}, .43, Rgb(0xFFD23F)).Disc({.5, .52}, .32, Rgb(0xF2A71B))
         .Star({.5, .51}, .24, .115, 5, Rgb(0xFFF0A8));
      break;
    case Icon::Clock: pen.Dot(kMiddle, .42).Cut().Stroke({{.5, .75}, {.5, .5}, {.67, .38}}, .09); break;
    case Icon::Flag: pen.Stroke({{.25, .12}, {.25, .86}}, .09).Shape({{.27, .84}, {.82, .67}, {.27, .5}}); break;
    case Icon::Help: pen.Stroke(Arc({.5, .67}, .18, -70, 170)).Stroke({{.56, .5}, {.5, .45}, {.5, .39}}).Dot({.5, .17}, .085); break;
    case Icon::Offline:
      pen.Stroke(Arc({.5, .2}, .56, 45, 135), .1).Stroke(Arc({.5, .2}, .32, 45, 135), .1).Dot({.5, .24}, .09)
         .Cut().Stroke({{.2, .88}, {.8, .18}}, .18).Cut(false).Stroke({{.2, .88}, {.8, .18}}, .07);
      break;
    case Icon::Sound:
      pen.Shape({{.13, .4}, {.13, .6}, {.28, .6}, {.47, .78}, {.47, .22}, {.28, .4}})
         .Stroke(Arc(kMiddle, .18, -45, 45), .08).Stroke(Arc(kMiddle, .35, -48, 48), .08);
      break;
    case Icon::Music: pen.Stroke({{.38, .26}, {.38, .76}, {.78, .85}, {.78, .35}}, .1).Dot({.28, .25}, .15).Dot({.68, .34}, .15); break;
    // Two circle segments, whose straight sides meet near y = .5, form the almond. The iris is cut
    // out of it and the pupil drawn back in, which needs cutting switched off again.
    case Icon::Eye: pen.Shape(Arc({.5, .25}, .47, 32, 148)).Shape(Arc({.5, .75}, .47, 212, 328)).Cut().Dot(kMiddle, .18).Cut(false).Dot(kMiddle, .09); break;
    // The rays start at .33, clear of the disc's .22, so they stand apart from it.
    case Icon::Sun: pen.Spokes(8, .33, .42, .08).Dot(kMiddle, .22); break;
    // The second disc bites into the first up and to the right, leaving a crescent.
    case Icon::Moon: pen.Dot(kMiddle, .39).Cut().Dot({.69, .64}, .3); break;
    case Icon::Person: pen.Dot({.5, .7}, .19).Shape(Arc({.5, .13}, .3, 0, 180)); break;
    case Icon::Shirt:
      // The disc reaches down to .74, below the shoulder line at .82, and so cuts the neckline.
      pen.Shape({{.3, .17}, {.3, .57}, {.2, .5}, {.1, .66}, {.34, .82}, {.66, .82}, {.9, .66}, {.8, .5}, {.7, .57}, {.7, .17}}).Cut().Dot({.5, .87}, .13);
      break;
    case Icon::Bolt: pen.Shape({{.58, .89}, {.25, .46}, {.48, .46}, {.42, .11}, {.75, .56}, {.52, .56}}); break;
    // Icons not listed here are looked up among the actions.
    default: DrawAction(icon, pen);
  }
}
// clang-format on

}  // namespace

SpritePtr IconSprite(Icon icon) {
  // One slot for each icon, null until it is drawn. Count is the size and not a valid argument.
  static std::array<SpritePtr, static_cast<size_t>(Icon::Count)> drawn;
  // A reference, so the assignment below fills the slot itself. The slot for None is never filled
  // and stays null.
  SpritePtr& sprite = drawn[static_cast<size_t>(icon)];
  if (!sprite && icon != Icon::None) {
    Pen pen;
    DrawThing(icon, pen);
    // At the default of 2 pixels to a unit, the 128-pixel picture becomes a sprite 64 units wide.
    sprite = theme::SpriteOf(pen.painter.Finish());
  }
  return sprite;
}

}  // namespace content

#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/ui_element.h"

namespace engine {

struct PlacedElement {
  Ref<UiElement> element;
  Placement placement;  // As drawn.
  Placement area;       // As pressed: a button that shrinks under the finger keeps its area.
  Color tint = kWhite;
  Overlay::Clip clip;
  bool live = true;  // False on a canvas that a suspension has stopped.

  bool Covers(Vec2 point) const;
};

// The visible elements, bottom to top.
using Layout = std::vector<PlacedElement>;

Layout LayOutScreen();
Layout LayOut(const SceneObject& root, const Placement& surface);

const PlacedElement* TopmostStopping(const Layout& layout, Vec2 point);
const PlacedElement* FindPlaced(const Layout& layout, const UiElement& element);

}  // namespace engine

/*
 * Flattens trees of UI objects into a list in drawing order, which painting reads forwards and hit
 * tests read backwards. Walk passes the state down by value, so placement, tint and clip reach an
 * object's children but not its siblings. Screen canvases are walked one after another from low
 * order to high, and a world canvas is walked alone on its own surface.
 */
#include "engine/ui/layout.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kLeastAlpha = 0.004f;

class Walk {
 public:
  Walk(Layout& layout, const Placement& whole) : layout_(layout), whole_(whole) {}

  void Visit(const SceneObject& object, PlacedElement state, bool isRoot) {
    std::vector<Ref<UiElement>> elements = object.GetAll<UiElement>();
    std::erase_if(elements, [](const Ref<UiElement>& element) { return !element->enabled(); });
    // Arranging comes before anything is placed, since it may move rectangles, as a slider moves
    // its handle.
    for (const Ref<UiElement>& element : elements) element->Arrange();
    if (!isRoot) state.placement = Place(object, state.placement);
    // Taken before the looks are applied, so their scaling changes what is drawn but not what can
    // be pressed.
    state.area = state.placement;
    // The looks of all elements here combine before any is listed, so a button's tint and scale
    // also reach the image beside it and the children.
    for (const Ref<UiElement>& element : elements) Apply(element->look(), state);
    // Tints multiply on the way down, so children could be no more visible unless a tint went
    // above 1; the whole branch is left out, and cannot be pressed either.
    if (state.tint.a < kLeastAlpha) return;
    for (const Ref<UiElement>& element : elements) {
      state.element = element;
      layout_.push_back(state);
      // Comes after the push, so the element itself is not clipped by its own rectangle, only what
      // follows it here and below.
      if (element->clipsChildren()) ClipTo(state);
    }
    for (const SceneObject* child : object.children()) {
      // A nested canvas is a root of its own, and is left to the walk that starts from it.
      if (child->activeSelf() && !child->Get<Canvas>()) Visit(*child, state, false);
    }
  }

 private:
  Placement Place(const SceneObject& object, const Placement& parent) const {
    const Ref<UiRect> rect = object.Get<UiRect>();
    Box box = rect ? *rect : Box::Fill();
    box.offset += Vec2(object.localPosition());
    // A full-bleed box is measured from the whole surface, past its parent and the margins.
    return (box.fullBleed ? whole_ : parent)
        .Child(box)
        .Turned(box.pivot, object.localScale(), object.localEulerAngles().z);
  }

  static void Apply(const Look& look, PlacedElement& state) {
    state.tint = state.tint * look.tint;
    if (look.scale != 1) state.placement = state.placement.Turned(kMiddle, Vec2(look.scale), 0);
  }

  static void ClipTo(PlacedElement& state) {
    state.clip = {glm::max(state.clip.low, state.placement.origin),
                  glm::min(state.clip.high, state.placement.ToSurface(state.placement.size))};
  }

  Layout& layout_;
  Placement whole_;
};

}  // namespace

bool PlacedElement::Covers(Vec2 point) const {
  // Clips that do not overlap leave high below low, and glm::clamp needs its bounds in order.
  return glm::clamp(point, clip.low, glm::max(clip.low, clip.high)) == point && area.Contains(point);
}

Layout LayOutScreen() {
  const float scale = Canvas::PixelsPerUnit();
  const UiMargins& margins = Shared<UiMargins>();
  const Placement window{{0, 0}, {scale, 0}, {0, scale}, Screen().size() / scale};
  // With margins of 20 above and 40 below at 1080 pixels high, the window is 780 units tall and
  // this is the 720 that start 40 up.
  const Placement clear = window.Child(
      {kBottomLeft, kTopRight, kBottomLeft, {0, margins.bottom}, {0, -margins.top - margins.bottom}});
  std::vector<Canvas*> canvases = Canvas::All();
  // Stable, so canvases of equal order keep the order in which All lists them.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  Layout layout;
  for (const Canvas* canvas : canvases) {
    const bool live = canvas->overSuspension || !World::Current().suspended();
    Walk(layout, window).Visit(canvas->object(), {.placement = clear, .live = live}, true);
  }
  return layout;
}

Layout LayOut(const SceneObject& root, const Placement& surface) {
  Layout layout;
  Walk(layout, surface).Visit(root, {.placement = surface}, true);
  return layout;
}

// The result points into the layout, so it is good only while that list stays unchanged.
const PlacedElement* TopmostStopping(const Layout& layout, Vec2 point) {
  for (auto placed = layout.rbegin(); placed != layout.rend(); ++placed) {
    if (placed->element && placed->element->stopsPointer() && placed->Covers(point)) return &*placed;
  }
  return nullptr;
}

const PlacedElement* FindPlaced(const Layout& layout, const UiElement& element) {
  const auto found =
      std::ranges::find_if(layout, [&](const auto& placed) { return placed.element.get() == &element; });
  return found == layout.end() ? nullptr : &*found;
}

}  // namespace engine

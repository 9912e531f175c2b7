#pragma once

#include "engine/render/listed.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A screen canvas scales with the window so that it is always at least this many units each way.
constexpr Vec2 kCanvasSize{1280, 720};

// Strips of the window, in canvas units, that screen canvases keep clear of. Found through Shared.
struct UiMargins {
  float top = 0;
  float bottom = 0;
};

// The root of UI that is drawn over the picture. Disabled, it hides all below it, which stays active.
class Canvas : public Listed<Canvas> {
 public:
  explicit Canvas(int order = 0) : order(order) {}

  static float PixelsPerUnit();

  void OnEnable() override;

  int order;                    // Higher canvases lie on top.
  bool overSuspension = false;  // It is pressed even while the world is suspended.
};

// The root of UI that stands in the world, centred on its object, and reads the right way when seen along
// the object's forward. It cannot be pressed.
class WorldCanvas : public Renderer {
 public:
  WorldCanvas(Vec2 size, float metresPerUnit) : size(size), metresPerUnit(metresPerUnit) {}

  MeshPtr MeshFor(const Pose& eye) override;
  Bounds bounds() const override;
  void OnEnable() override;

  Vec2 size;
  float metresPerUnit;

 private:
  Transient<std::shared_ptr<Mesh>> mesh_;
};

}  // namespace engine

/*
 * Keeps what drawing the scene needs from one call to the next: merged static geometry, loose
 * renderers, the atmosphere and a shadow map that may be absent. Draw is the way in.
 */
#pragma once

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/static_batches.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

// Draws the scene through its cameras.
class ScenePass {
 public:
  explicit ScenePass(Painter& painter) : painter_(painter) {}

  void Draw(FrameBuffer& screen);

 private:
  using Items = std::vector<const DrawItem*>;

  void DrawView(const View& view, bool withShadows);
  void AimShadows(const View& view);
  void Gather(const View& view);
  void DrawShadows(const View& view);
  void Clear(const Camera& camera) const;
  void DrawItems(const Items& items);

  // A reference, so the painter must outlive the pass.
  Painter& painter_;
  StaticBatches batches_;
  std::vector<Renderer*> loose_;
  Atmosphere atmosphere_;
  std::optional<ShadowMap> shadowMap_;
  std::optional<Frustum> shadowed_;  // Set while a view with shadows is drawn.
  std::vector<DrawItem> items_;
};

}  // namespace engine::gl

#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/frustum.h"

namespace engine::gl {

// One camera drawing into one buffer.
struct View {
  View(const Camera& camera, FrameBuffer& buffer)
      : camera(camera),
        buffer(buffer),
        eye(camera.object().pose()),
        size(buffer.width(), buffer.height()),
        viewProjection(camera.ViewProjection(size.x / size.y)),
        frustum(viewProjection) {}

  float DistanceTo(const Bounds& box) const { return Distance(box.ClosestPoint(eye.position), eye.position); }
  // Whether the camera cares for this at all, wherever it is looking.
  bool Includes(int layer, const Bounds& box) const {
    const float limit = camera.layerCullDistances[layer];
    return HasLayer(camera.layers, layer) && (limit <= 0 || DistanceTo(box) <= limit);
  }
  bool Sees(int layer, const Bounds& box) const { return Includes(layer, box) && frustum.Touches(box); }

  const Camera& camera;
  FrameBuffer& buffer;
  Pose eye;
  Vec2 size;
  Mat4 viewProjection;
  Frustum frustum;
};

}  // namespace engine::gl

#pragma once

#include <functional>
#include <string>

#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "engine/animation/rig.h"

// The deepest that a figure's skin goes into a solid over a clip, with the solid given as the depth of a
// point in clip space.
struct SkinDepth {
  float depth = 0, at = 0;
  std::string bone;
};

// The bone that moves a vertex most.
inline std::string BoneOf(const SkinnedMeshRenderer& renderer, size_t vertex) {
  const SkinWeights& skin = renderer.mesh->skin[vertex];
  int most = 0;
  for (int i = 1; i < 4; ++i) most = skin.weights[i] > skin.weights[most] ? i : most;
  return renderer.bones[skin.bones[most]]->name;
}

// Over every piece of the figure drawn in `look`, sampled a hundred times over the clip. Needs a world.
inline SkinDepth DeepestOver(const AnimationClip& clip, const std::function<float(Vec3)>& depthAt,
                             const content::Look& look = content::BoyLook()) {
  SceneObject& figure = content::AddFigure(SceneObject::Create("Stage"), "Figure", look);
  Rig rig;
  rig.Bind(figure, nullptr);
  SkinDepth deepest;
  Mesh posed;
  for (int i = 0; i <= 100; ++i) {
    const BodyFrame frame = clip.BodyAt(i / 100.0f);
    rig.Write(frame.pose);
    for (const Ref<SkinnedMeshRenderer>& skin : figure.GetAllInChildren<SkinnedMeshRenderer>()) {
      if (!skin->Bake(posed)) return {1, 0, "none"};
      for (size_t v = 0; v < posed.positions.size(); ++v) {
        const Vec3 point = frame.root.TransformPoint(posed.positions[v]);  // Baked about the root.
        const float depth = depthAt(point);
        if (depth > deepest.depth) deepest = {depth, i / 100.0f, BoneOf(*skin, v)};
      }
    }
  }
  return deepest;
}

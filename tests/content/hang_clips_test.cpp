#include "content/clips/parkour/hang_clips.h"

#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/templates/ledges.h"
#include "engine/animation/rig.h"
#include "support/test_world.h"

namespace {

using namespace content;

// How deep `point` lies in a ledge whose top front edge runs along x through `edge`: a lip on a wall that
// reaches `wallBelow` down from its top, which is level with the lip's as on a roof.
float DepthInLedge(Vec3 point, Vec3 edge, float wallBelow) {
  const float below = edge.y - point.y, behind = point.z - edge.z, inWall = behind - kLedgeDepth;
  const float bottom = inWall >= 0 ? wallBelow : kLipThickness;
  if (below < 0 || behind < 0 || below > bottom) return 0;
  return std::min({below, below <= kLipThickness ? behind : inWall, bottom - below});
}

struct Deepest {
  float depth = 0, at = 0;
  std::string bone;
};

// The bone that moves a vertex most.
std::string BoneOf(const SkinnedMeshRenderer& renderer, size_t vertex) {
  const SkinWeights& skin = renderer.mesh->skin[vertex];
  int most = 0;
  for (int i = 1; i < 4; ++i) most = skin.weights[i] > skin.weights[most] ? i : most;
  return renderer.bones[skin.bones[most]]->name;
}

// The skin's deepest point in the ledge over the clip, sampled a hundred times.
Deepest DeepestOver(const AnimationClip& clip, Vec3 edge, float wallBelow) {
  SceneObject& figure = AddFigure(SceneObject::Create("Stage"), "Figure", BoyLook());
  Rig rig;
  rig.Bind(figure, nullptr);
  Deepest deepest;
  Mesh posed;
  for (int i = 0; i <= 100; ++i) {
    const BodyFrame frame = clip.BodyAt(i / 100.0f);
    rig.Write(frame.pose);
    SkinnedMeshRenderer& skin = *figure.Get<SkinnedMeshRenderer>();
    if (!skin.Bake(posed)) return {1, 0, "none"};
    for (size_t v = 0; v < posed.positions.size(); ++v) {
      const Vec3 point = frame.root.TransformPoint(posed.positions[v]);  // The skin is baked about the root.
      const float depth = DepthInLedge(point, edge, wallBelow);
      if (depth > deepest.depth) deepest = {depth, i / 100.0f, BoneOf(skin, v)};
    }
  }
  return deepest;
}

// Up over the edge, or down over it into the hang: hands and feet go round the lip's corner, not through it.
TEST(HangClips, LimbsGoRoundTheEdgeThatTheyClimbOver) {
  const Vec3 belowTheTop = kEdge - OnTop().rootPosition();
  for (const Hang hang : {Hang::Braced, Hang::Free}) {
    const float wallBelow = hang == Hang::Braced ? 3.0f : kLipThickness;  // A free hang has nothing below.
    const struct {
      ClipPtr clip;
      Vec3 edge;
    } cases[] = {
        {ClimbUpClip(hang), kEdge}, {DropToHangClip(hang), belowTheTop}, {HangIdleClip(hang, 0), kEdge}};
    for (const auto& [clip, edge] : cases) {
      TestWorld world;
      const Deepest deepest = DeepestOver(*clip, edge, wallBelow);
      EXPECT_LT(deepest.depth, 0.02f) << deepest.bone << " in " << clip->name << " at " << deepest.at;
    }
  }
}

}  // namespace

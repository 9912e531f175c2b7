#include "content/clips/parkour/hang_clips.h"

#include "content/templates/ledges.h"
#include "skin_over_clip.h"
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
      const SkinDepth deepest =
          DeepestOver(*clip, [&](Vec3 point) { return DepthInLedge(point, edge, wallBelow); });
      EXPECT_LT(deepest.depth, 0.02f) << deepest.bone << " in " << clip->name << " at " << deepest.at;
    }
  }
}

// A hand that lets go of the lip lifts off its grip before it opens, and one that takes it comes down onto
// it from above; neither swings through the lip on its way. A braced push-off leaps either way.
TEST(HangClips, HandsTakeAndLeaveTheLipWithoutReachingIntoIt) {
  const std::pair<ClipPtr, float> cases[] = {
      {PushOffClip(Hang::Braced, 171), 3},
      {PushOffClip(Hang::Braced, 135), 3},
      {PushOffClip(Hang::Braced, 90), 3},
      {OneHandedCatchClip(), kLipThickness}};  // With how far the wall goes down.
  TestWorld world;
  for (const auto& [clip, wallBelow] : cases) {
    const SkinDepth deepest =
        DeepestOver(*clip, [&](Vec3 point) { return DepthInLedge(point, kEdge, wallBelow); });
    EXPECT_LT(deepest.depth, 0.02f) << deepest.bone << " " << deepest.depth << " m in " << clip->name
                                    << " at " << deepest.at;
  }
}

}  // namespace

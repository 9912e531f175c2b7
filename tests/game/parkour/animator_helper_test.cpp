/*
 * Samples animation states through AnimatorHelper and reads back where bones are and when a hand
 * moves. The climbers from AddClimber supply the controller and its parameters, which have to be
 * set before a state is sampled. Window times are fractions of the clip, so they are multiplied by
 * its length to get seconds.
 */
#include "game/parkour/moves/animator_helper.h"

#include <gtest/gtest.h>

#include "content/clips/gaits.h"
#include "content/controllers/parkour_states.h"
#include "support/test_world.h"

namespace {

using namespace Kelvo_ParkourSystem;

Animator& AddClimber() {
  AnimatorController controller{
      .states = {{"Locomotion", content::IdleClip()}, {"FallIdle", content::IdleClip()}}};
  controller.Declare(ParameterType::Float, {"moveAmount"});
  content::AddParkourStates(controller);
  SceneObject& body = SceneObject::Create("Climber", {5, 1, 5}, Yaw(70));
  AddSkeleton(body);
  return body.Add<Animator>(MakeController(controller));
}

TEST(AnimatorHelper, CharactersShareOneSamplerThatIsMadeAgainWhenLost) {
  TestWorld world;
  Animator &braced = AddClimber(), &free = AddClimber();
  // Turns the second climber's hang into a free one, whose foot must come out more than 0.3 lower.
  free.SetFloat("freeHang", 1);
  AnimatorHelper helper;
  Animator& sampler = helper.sampleAnimation("HangIdles", braced);
  const float bracedFoot = helper.getTransformPos(Bone::LeftFoot, 0).y;
  EXPECT_LT(helper.getTransformPos(Bone::RightHand, 0).x, 0) << "turned into a climb point's frame";
  EXPECT_EQ(&helper.sampleAnimation("HangIdles", free), &sampler);
  EXPECT_LT(helper.getTransformPos(Bone::LeftFoot, 0).y, bracedFoot - 0.3f);
  // Start 1 and end 0 make an empty window.
  EXPECT_EQ(helper.findStartTime(AvatarTarget::RightHand, 0.001f), 1) << "a hand that never moves";
  EXPECT_EQ(helper.findEndTime(AvatarTarget::RightHand, 0.001f), 0);
  helper.closeSampler(sampler);

  sampler.object().Destroy();
  world.Frames();
  // The old sampler reference is dead by now, so the pose is read through the helper alone.
  helper.sampleAnimation("HangIdles", braced);
  EXPECT_NEAR(helper.getTransformPos(Bone::LeftFoot, 0).y, bracedFoot, 1e-4f);
}

TEST(AnimatorHelper, PlacesOffsetsByTheWorldsUpOrATiltedFramesOwn) {
  TestWorld world;
  const SceneObject& tilted = SceneObject::Create("Tilted", kRight, Euler(90, 0, 0));
  // Pitched by 90 degrees, the frame's forward points straight down. z follows it and y the
  // world's up: (1, 0, 0) plus 2 up and 1 down is (1, 1, 0).
  EXPECT_TRUE(Near(AnimatorHelper::pointTransformWithVectorDown(tilted, {0, 2, 1}), {1, 1, 0}));
  // Here y follows the frame's own up, which lies along z, and the offset starts from the point
  // given: (-1, 0, 0) plus 1 down and 2 along z.
  EXPECT_TRUE(Near(AnimatorHelper::pointToTranform(tilted, {0, 2, 1}, kLeft), {-1, -1, 2}));
}

// A hand that creeps stretches the window to the clip's end; one that lands during the fade is never matched.
TEST(ClimbingClips, MatchedHandsComeToRestWellAfterTheFade) {
  TestWorld world;
  Animator& climber = AddClimber();
  const struct {
    const char* state;
    Vec2 blend;
  } cases[] = {{"IdleToBracedHang"},
               {"IdleToFreeHang"},
               {"DropToHang"},
               {"DropToFreeHang"},
               {"ClimbTree", {0.5f, 0}},
               {"ClimbTree", {0, 0.5f}},
               {"ClimbTree", {0, -0.5f}},
               {"ClimbTree", {0.35f, 0.35f}},
               {"ClimbTree", {1, 0}},
               {"ClimbTree", {-1, 0}},
               {"ClimbTree", {0, 1}},
               {"ClimbTree", {0, -1}}};
  for (const float freeHang : {0.0f, 1.0f}) {
    for (const auto& [state, blend] : cases) {
      climber.SetFloat("freeHang", freeHang);
      climber.SetFloat("x", blend.x);
      climber.SetFloat("y", blend.y);
      AnimatorHelper helper;
      const float length = helper.sampleAnimation(state, climber).nextState().length;
      const float end = helper.findEndTime(AvatarTarget::RightHand, 0.001f);
      // The lower limit is in seconds, the upper one a fraction of the clip: a clip shorter than
      // about 0.51 s could not meet both.
      EXPECT_GT(end * length, 0.38f) << state << " " << blend.x << " " << blend.y << " " << freeHang;
      EXPECT_LT(end, 0.75f) << state << " " << blend.x << " " << blend.y << " " << freeHang;
    }
  }
}

}  // namespace

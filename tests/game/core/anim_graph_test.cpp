/*
 * Plays clips through an AnimGraph on a bare skeleton and judges the result by where the bones end
 * up. The clips hold a single pose, so the height of the hips tells the weight of a whole-body
 * blend, and the right hand tells whether a layer moves the arms. Run times are chosen around the
 * two-second clip length, so changing that length upsets most of the timings.
 */
#include "game/core/anim_graph/anim_graph.h"

#include "content/clips/bake.h"
#include "content/clips/poses.h"
#include "game/core/anim_graph/type_cache.h"
#include "support/test_world.h"

namespace {

using namespace Kelvo_ThirdPerson;
using namespace content;

// Both keys hold the same pose, so movement seen in a test comes from blending and not from the
// clip.
ClipPtr Still(const KeyPose& pose) { return Bake("Still", 2, {{0, pose}, {1, pose}}); }

ControllerPtr Playing(ClipPtr clip) { return MakeController({{{"mood"}}, {{"Only", clip}}}); }

struct Bell : Component {
  void Ring(SceneObject&, int times) { rung += times; }
  int rung = 0;
};

struct ActionGraph : testing::Test {
  ActionGraph() {
    AddSkeleton(figure);
    graph = figure.Add<AnimGraph>();
    // The bones take the controller's pose only when a frame runs, so the standing height is
    // measured after it.
    world.Frames();
    standing = Hips();
  }
  float Hips() const { return animator.bone(Bone::Hips)->position().y; }
  // 0 is standing and 1 the full crouch of `cheer`, which lowers the hips by 0.48.
  float Crouched() const { return (standing - Hips()) / 0.48f; }
  // Measured from the hips, so that crouching does not change the answer.
  bool ArmsUp() const { return animator.bone(Bone::RightHand)->position().y > Hips() + 0.7f; }

  TestWorld world;
  SceneObject& figure = SceneObject::Create("Figure");
  Animator& animator = figure.Add<Animator>(Playing(Still(Stand())));
  Ref<AnimGraph> graph;
  const ClipPtr cheer = Still(Crouch(1).Arms(175, 10, 0));
  float standing = 0;
};

TEST_F(ActionGraph, FadesAClipInAndOutByItsInfosTimes) {
  const NodePtr before = graph->actionSlot();
  bool complete = false;
  const auto info = std::make_shared<AnimGraphClipInfo>(
      AnimGraphClipInfo{.clip = cheer, .TranistionInAndOut = {0.4f, 0.6f}});
  graph->CrossFade(nullptr, {.OnComplete = [&] { complete = true; }, .clipInfo = info});
  // Checks at 0.2, 1.3, 1.7 and 2.1 seconds. The fade in ends at 0.4; the fade out starts at 2 -
  // 0.6 = 1.4, so 1.7 is halfway down and 2.1 is past the end.
  for (const auto& [seconds, weight] : {std::pair{0.2f, 0.5f}, {1.1f, 1.0f}, {0.4f, 0.5f}, {0.4f, 0.0f}}) {
    EXPECT_FALSE(complete);
    world.Run(seconds);
    EXPECT_NEAR(Crouched(), weight, 0.08f);
  }
  EXPECT_TRUE(complete);
  EXPECT_EQ(graph->actionSlot(), before);
}

TEST_F(ActionGraph, AFadeOfNoLengthIsAtOnceAndALoopHolds) {
  graph->CrossFade(cheer, {.transitionIn = 0, .transitionOut = 0});
  world.Frames();
  EXPECT_NEAR(Crouched(), 1, 0.01f);
  graph->TransitionBack();
  graph->CrossFadeAndLoop(cheer, 0, true, 0);
  // More than two lengths of the clip, so only looping can still hold the pose.
  world.Run(5);
  EXPECT_NEAR(Crouched(), 1, 0.01f);
  graph->StopLoopingClip = true;
  world.Frames(2);
  EXPECT_NEAR(Crouched(), 0, 0.01f);
}

TEST_F(ActionGraph, EventsCallRegisteredMethodsOnce) {
  TypeCache::Register<Bell>("Tower.Bell").Method("Ring", &Bell::Ring);
  Bell& bell = figure.Add<Bell>();
  // Half of a two-second clip puts the event at one second, between the checks at 0.9 and 2.9.
  const AnimationEventData ring{.normalizedTime = 0.5f,
                                .targetObject = bell,
                                .methodName = "Ring",
                                .parameters = {{.intValue = 3}},
                                .isSceneObject = true,
                                .targetName = "Bell"};
  // Three spoilt copies that must not ring: one not aimed at a scene object, one with an unknown
  // method, and one passing a string where Ring takes an int. Any of them getting through would
  // raise the count above 3, and only the unknown method logs its line.
  AnimationEventData onAnother = ring, misspelt = ring, mistyped = ring;
  onAnother.isSceneObject = false;
  misspelt.methodName = "Rnig";
  mistyped.parameters[0].type = ParameterData::Kind::String;
  graph->CrossFade(cheer, {.clipInfo = std::make_shared<AnimGraphClipInfo>(
                               AnimGraphClipInfo{.events = {ring, onAnother, misspelt, mistyped}})});
  world.Run(0.9f);
  EXPECT_EQ(bell.rung, 0);
  world.Run(2);
  EXPECT_EQ(bell.rung, 3);
  EXPECT_EQ(world.CountLogged("Method not found."), 1);
}

// The second run, at 0.25, stretches two seconds to eight: still slow after six, back to 1 after
// nine. The first, at 0.5, would have ended within those six seconds and must not restore the
// scale then.
TEST_F(ActionGraph, TheLaterOfTwoRunsRestoresTheTimeScale) {
  const auto slowTo = [&](float factor) {
    const AnimGraphClipInfo info{
        .customAnimationSpeed = true, .useAsGlobalTimeScale = true, .speedModifier = {.constant = factor}};
    graph->CrossFade(cheer, {.clipInfo = std::make_shared<AnimGraphClipInfo>(info)});
  };
  slowTo(0.5f);
  world.Run(2);
  slowTo(0.25f);
  world.Run(6);
  EXPECT_EQ(Time::scale(), 0.25f);
  world.Run(3);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ActionGraph, MasksMoveOnlyTheirPartsAndComeOffNewestFirst) {
  graph->CrossfadeAvatarMaskAnimation(cheer);
  // The newer mask covers the raised arms with standing ones; taking it off brings `cheer` back.
  // The hips stay up throughout, as the masks leave them alone.
  graph->CrossfadeAvatarMaskAnimation(Still(Stand()), {.targetMask = Mask::UpperBody});
  world.Run(1);
  EXPECT_FALSE(ArmsUp());
  graph->RemoveAvatarMask();
  world.Run(1);
  EXPECT_TRUE(ArmsUp());
  EXPECT_NEAR(Crouched(), 0, 0.01f);
}

TEST_F(ActionGraph, AddingJustAsARemovalBeginsDoesNotHang) {
  graph->CrossfadeAvatarMaskAnimation(cheer, {.transitionBack = true});
  // Stops in the very frame where the removal has begun, so that the next call overlaps with it.
  ASSERT_TRUE(world.RunUntil([&] { return graph->maskRemoving; }, 3));
  graph->CrossfadeAvatarMaskAnimation(cheer);
  world.Run(1);
  EXPECT_FALSE(graph->maskAdding || graph->maskRemoving);
  EXPECT_EQ(graph->layerMixerList.size(), 1u);
  EXPECT_TRUE(ArmsUp());
}

TEST_F(ActionGraph, AnotherControllerTakesOverWithTheParameters) {
  const ControllerPtr other = Playing(cheer);
  animator.SetFloat("mood", 7);
  graph->StartRoutine(graph->CrosseFadeOverrideController(other, 0.3f));
  world.Run(0.5f);
  EXPECT_EQ(animator.controller(), other);
  EXPECT_EQ(animator.GetFloat("mood"), 7);
  EXPECT_NEAR(Crouched(), 1, 0.01f);
}

TEST_F(ActionGraph, BlendsTwoClipsWholeOrOnALayerAndDropsThemAllAtOnce) {
  const ClipPtr stand = Still(Stand());
  // The number is the weight of the first clip: a quarter of the crouch.
  graph->StartRoutine(graph->CrossfadeBlendAnimationAsync(cheer, stand, 0.25f));
  world.Run(0.5f);
  EXPECT_NEAR(Crouched(), 0.25f, 0.02f);
  // The layer raises the arms but leaves the hips at the quarter crouch of the blend beneath.
  graph->StartRoutine(graph->CrossfadeBlendAnimationAsyncLayer(cheer, stand, 0.95f, {}));
  world.Run(0.5f);
  EXPECT_TRUE(ArmsUp());
  EXPECT_NEAR(Crouched(), 0.25f, 0.02f);
  graph->TransitionBackFully();
  world.Frames();
  EXPECT_TRUE(!ArmsUp() && Crouched() < 0.01f);

  graph->StartRoutine(graph->CrossfadeBlendAnimationAsync(cheer, nullptr, 1));
  graph->StartRoutine(graph->CrossfadeBlendAnimationAsyncLayer(nullptr, cheer, 1, {}));
  EXPECT_EQ(world.CountLogged("no clip found"), 2);
  // A missing clip, first or second, has to end the routine before it marks a mask as being added.
  EXPECT_FALSE(graph->maskAdding);
}

TEST_F(ActionGraph, AnOverriddenClipEndsEarlyAndLeavesNothingBehind) {
  const NodePtr before = graph->actionSlot();
  int completed = 0;
  // A stop request with no loop running must not upset the clips that follow.
  graph->StopLoopingClip = true;
  graph->CrossFade(cheer, {.OnComplete = [&] { ++completed; }});
  world.Run(0.5f);
  // At double speed the clip lasts one second, inside the 1.2 run. The clip it cuts short still
  // reports completion, hence 2.
  graph->CrossFade(cheer, {.animationSpeed = 2, .OnComplete = [&] { ++completed; }});
  world.Run(1.2f);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(graph->actionSlot(), before);
}

TEST_F(ActionGraph, ASavedSpeedCurvePacesItsClipAndAnUnsavedOneIsForgotten) {
  for (const bool saved : {true, false}) {
    AnimGraphClipInfo info{.clip = cheer, .customAnimationSpeed = true};
    // A steady speed of 4 finishes the clip in half a second, before the check at 0.6. Without
    // OnSave, OnLoad drops the speed settings and the clip is still playing then.
    info.speedModifier = {.currentModifierType = ModifierType::Curve,
                          .curve = {{{0, 4}, {1, 4}}, Ease::Linear}};
    if (saved) info.OnSave();
    info.OnLoad();
    graph->CrossFade(nullptr, {.clipInfo = std::make_shared<AnimGraphClipInfo>(info)});
    world.Run(0.6f);
    EXPECT_EQ(graph->currentClipStateInfo.isPlayingAnimation(), !saved);
  }
}

}  // namespace

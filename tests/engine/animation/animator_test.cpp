/*
 * Drives animated skeletons through a test world and compares bone and root positions with what
 * matching, prediction, fades, inverse kinematics, masks, property clips and gaits should give.
 * Every test but the property clip one gets its body from AddActor, which puts the Acrobat
 * controller on a fresh skeleton with root motion on. A test then starts a state, advances time
 * through the world or by direct steps, and reads the bones. Where a handler is needed, a Probe on
 * the same object records what the animator reports.
 */
#include "engine/animation/animator.h"

#include "content/clips/gaits.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/head_aim.h"
#include "engine/animation/state_machine.h"
#include "support/test_world.h"

using namespace content;
using enum ParameterType;

namespace {

// Frames of 50, about 17 and about 7 ms: the tests that loop over these must get the same result
// at each.
constexpr float kRates[] = {20, 60, 144};

// The landing pose is keyed at both 0.7 and 1, so the body holds still between them. The events
// sit on the very start, the middle and the very end, where one is easily lost or sent twice.
ClipPtr Leap(float sideways) {
  const KeyPose landed = Crouch(0.5f).Hand(kR, {0.3f, 1, 0.4f}).At({sideways, 0.5f, 1.5f}, 20);
  return Bake("Leap", 1.2f,
              {{0, Stand()}, {0.4f, Airborne().At({0, 0.7f, 0.8f})}, {0.7f, landed}, {1, landed}},
              {.events = {{0, "Off"}, {0.5f, "Top"}, {1, "Down"}}});
}

// The trigger leads to Hop, which returns to Move by itself. Leap has no way out, so a test that
// plays it can look at the landing for as long as it likes.
ControllerPtr Acrobat() {
  AnimatorController controller;
  controller.Declare(Float, {"speed", "side"});
  controller.Declare(Bool, {"mirror"});
  controller.Declare(Trigger, {"leap"});
  controller.states = {
      {"Move",
       Blend1D("speed", {{0, IdleClip()}, {2, WalkClip()}, {4.5f, RunClip()}, {6.5f, SprintClip()}}),
       {{"Hop", {If("leap")}}}},
      {"Leap", Blend1D("side", {{0, Leap(0)}, {1, Leap(1)}}), {}, "mirror"},
      {"Hop", Leap(0), {ExitTo("Move")}}};
  return MakeController(controller);
}

// The default place is off the origin and turned, so that a mix-up of local and world space shows.
// Tests that compare plain world axes pass kZero and a round angle.
Animator& AddActor(Vec3 position = {3, 1, -2}, float yaw = 50) {
  SceneObject& body = SceneObject::Create("Actor", position, Yaw(yaw));
  AddSkeleton(body);
  Animator& animator = body.Add<Animator>(Acrobat());
  animator.applyRootMotion = true;
  return animator;
}

Vec3 At(const Animator& animator, Bone bone) { return animator.bone(bone)->position(); }

// Frames seldom fall on the end of a window, so the test steps exactly onto it.
void PlayUntil(Animator& animator, float at, float fps) {
  // The last step is cut to what remains. Up to 0.68 of the 1.2 s Leap is 0.816 s: at 20 fps that
  // makes sixteen steps of 0.05 s and one of 0.016 s. The small tolerance keeps rounding from
  // asking for one more tiny step.
  for (StateInfo state = animator.nextState(); state.normalizedTime < at - 1e-5f;
       state = animator.nextState()) {
    animator.Step(std::min(1 / fps, (at - state.normalizedTime) * state.length));
  }
}

// As the root motion handler it receives the movement in place of the object, which then stays
// where it is unless the handler moves it.
struct Probe : Component, RootMotionHandler, IkHandler, AnimationEventListener {
  void OnAnimatorMove(Animator& animator) override { travelled += animator.deltaPosition(); }
  void OnAnimatorIk(Animator& animator) override {
    if (ik) ik(animator);
  }
  void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }

  Vec3 travelled;
  // May be empty; the pass then sets no goals.
  std::function<void(Animator&)> ik;
  std::vector<std::string> heard;
};

TEST(Animator, TargetMatchLandsTheLimbEvenWhenAskedLate) {
  // The foot is asked for at 0.68 of a window that ends at 0.7. That leaves 0.024 s, less than one
  // frame at 20 fps, so the whole correction has to fit into a single step there. Its goal is met
  // by the sole, kAnkleHeight under the bone.
  const struct {
    AvatarTarget target;
    Bone bone;
    float askedAt, below;
  } cases[] = {{AvatarTarget::RightHand, Bone::RightHand, 0, 0},
               {AvatarTarget::LeftFoot, Bone::LeftFoot, 0.68f, kAnkleHeight}};
  for (const float fps : kRates) {
    for (const auto& [target, bone, askedAt, below] : cases) {
      TestWorld world(fps);
      Animator& animator = AddActor();
      const Vec3 goal{5, 2.2f, -1.5f};
      const auto reached = [&] { return animator.bone(bone)->TransformPoint(kDown * below); };
      animator.Play("Leap");
      PlayUntil(animator, askedAt, fps);
      animator.MatchTarget(goal, kIdentity, target, {}, 0.2f, 0.7f);
      world.RunUntil([&] { return !animator.isMatchingTarget(); }, 2);
      EXPECT_TRUE(Near(reached(), goal, 0.002f)) << fps << " fps from " << askedAt;

      animator.MatchTarget(kZero, kIdentity, target, {}, 0.2f, 0.7f);
      // 0.3 s is a quarter of the clip, so the body is still in the held landing pose and only a
      // wrongly accepted match could move the limb.
      world.Run(0.3f);
      EXPECT_TRUE(Near(reached(), goal, 0.002f)) << "a match asked for after its end does nothing";
    }
  }
}

TEST(Animator, MatchWeightsAreAlongTheCharactersOwnAxes) {
  TestWorld world;
  Animator& animator = AddActor(kZero, 90);
  // Turned by 90 degrees, the character faces world x. Only its forward axis has weight, so of the
  // offset {4, 5, 6} just the 4 along x counts, and half of that is 2.
  animator.MatchTarget({4, 5, 6}, kIdentity, AvatarTarget::Root, {{0, 0, 0.5f}}, 0, 0.2f);
  world.Run(1);
  EXPECT_TRUE(Near(animator.position(), {2, 0, 0}, 0.001f));
}

TEST(Animator, PredictionComesTrueThroughBlendsAndMirroring) {
  for (const float fps : kRates) {
    TestWorld world(fps);
    Animator& animator = AddActor();
    animator.SetFloat("side", 0.4f);
    animator.SetBool("mirror", true);
    animator.Play("Leap", 0.1f);
    const Vec3 start = animator.position();
    // A step of no time poses the body for the state just played, so the predictions start from
    // there; it must not move the root.
    animator.Step(0);
    EXPECT_TRUE(Near(animator.position(), start));
    // 0.6 lies before the landing at 0.7, so hand and root are still moving and a prediction that
    // is off in time misses.
    const Vec3 hand = animator.PredictTarget(AvatarTarget::LeftHand, 0.6f).position;
    const Vec3 root = animator.PredictTarget(AvatarTarget::Root, 0.6f).position;
    PlayUntil(animator, 0.6f, fps);
    EXPECT_TRUE(Near(At(animator, Bone::LeftHand), hand, 0.002f)) << fps;
    EXPECT_TRUE(Near(animator.position(), root, 0.002f)) << fps;
  }
}

TEST(Animator, SteppingBackAndForwardChangesNothing) {
  TestWorld world(20);
  Animator& animator = AddActor();
  animator.CrossFadeSeconds("Leap", 0.2f);
  animator.MatchTarget({5, 2, 0}, kIdentity, AvatarTarget::RightHand, {}, 0.2f, 0.7f);
  // 25 frames of 0.05 s make 1.25 s. That covers the 0.2 s fade, the match window from 0.24 to
  // 0.84 s and the end of the clip at 1.2 s, and each step back undoes exactly one frame.
  for (int frame = 0; frame < 25; ++frame) {
    world.Frames();
    const Vec3 root = animator.position(), hand = At(animator, Bone::RightHand);
    animator.Step(-0.05f);
    animator.Step(0.05f);
    EXPECT_TRUE(Near(animator.position(), root, 0.001f)) << frame;
    EXPECT_TRUE(Near(At(animator, Bone::RightHand), hand, 0.001f)) << frame;
  }
}

TEST(Animator, InterruptedFadesDoNotPop) {
  TestWorld world(144);
  Animator& animator = AddActor();
  animator.applyRootMotion = false;
  world.Frames();
  // Each fade takes 0.3 s but gets only 0.1 s before the next one cuts in, so every later start is
  // from a half-blended pose. The list has a state fading into itself, and the mirror flag flips
  // each time, which must not flip the pose being left.
  for (const char* state : {"Leap", "Leap", "Move", "Hop", "Leap"}) {
    const Vec3 before = At(animator, Bone::RightHand);
    animator.SetBool("mirror", !animator.GetBool("mirror"));
    animator.CrossFadeSeconds(state, 0.3f, 0.4f);
    animator.Step(0);
    EXPECT_TRUE(Near(At(animator, Bone::RightHand), before)) << state;
    EXPECT_EQ(animator.nextState().name, state);
    world.Run(0.1f);
  }
}

TEST(Animator, ATriggerPlaysAStateOnceWithEachEventOnce) {
  for (const float fps : {4.0f, 60.0f}) {
    TestWorld world(fps);
    Animator& animator = AddActor(kZero, 0);
    Probe& probe = animator.object().Add<Probe>();
    animator.SetTrigger("leap");
    world.Run(0.75f);
    // At 60 fps this goes back across the middle of Hop, at 0.6 s, so "Top" is passed twice and
    // must still be heard once.
    animator.Step(-0.5f);
    world.Run(4);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"Off", "Top", "Down"}));
    EXPECT_TRUE(animator.IsInState("Move"));
    EXPECT_TRUE(Near(animator.position(), kZero)) << "the handler has the root motion";
    EXPECT_GT(probe.travelled.z, 1);
  }
}

TEST(Animator, UnknownNamesAreFaultsThatChangeNothing) {
  TestWorld world;
  Animator& animator = AddActor();
  animator.CrossFade("Fly", 0.2f);
  animator.SetFloat("altitude", 1);
  animator.SampleClip("Swim", 0);
  for (const char* name : {"Fly", "altitude", "Swim"}) EXPECT_TRUE(world.TakeFault(name));
  EXPECT_FALSE(animator.inTransition());
}

TEST(Animator, IkGoalsLastOnePassAndHeadsTurn) {
  TestWorld world;
  Animator& animator = AddActor();
  const Vec3 goal = animator.object().TransformPoint({0.3f, 1.5f, 0.3f});
  Probe& probe = animator.object().Add<Probe>();
  probe.ik = [&](Animator& own) {
    own.SetIkPosition(Limb::RightHand, goal);
    // A weight above 1 must count as 1: the hand lands on the goal and not beyond it.
    own.SetIkPositionWeight(Limb::RightHand, 3);
  };
  HeadAim& aim = animator.object().Add<HeadAim>();
  aim.target = SceneObject::Create("Bird", animator.object().TransformPoint({2, 2, 3}));
  world.Frames();
  EXPECT_TRUE(Near(At(animator, Bone::RightHand), goal, 0.001f));
  EXPECT_LT(Angle(animator.bone(Bone::Head)->forward(), aim.target->position() - At(animator, Bone::Head)),
            1);
  // Goals have to be set anew in each pass, so one frame without them lets the hand go.
  probe.ik = nullptr;
  world.Frames();
  EXPECT_GT(Distance(At(animator, Bone::RightHand), goal), 0.4f);
}

TEST(Animator, CopiesAndAvatarsDriveTheirOwnBones) {
  TestWorld world;
  Animator& source = AddActor();
  SceneObject& spareHips = AddSkeleton(source.object().AddChild("Spare"));
  world.Frames();
  Animator& copy = CopyOf(source);
  // The avatar names the child whose skeleton the copy drives, in place of the one it was copied
  // with.
  copy.SetAvatar(std::make_shared<Avatar>(Avatar{"Spare"}));
  copy.Play("Leap", 1);
  world.Frames();
  EXPECT_LT(copy.object().FindChild("Spare")->children()[0]->localPosition().y, 0.8f);
  // The source has a spare skeleton too, and neither animator may touch it.
  EXPECT_TRUE(Near(spareHips.localPosition(), RestPosition(Bone::Hips)));
  EXPECT_TRUE(source.IsInState("Move"));
}

TEST(AnimationGraph, AMaskedLayerMovesOnlyItsParts) {
  TestWorld world;
  Animator& animator = AddActor(kZero, 0);
  const auto mixer = std::make_shared<MixerNode>();
  mixer->Connect(0, animator.stateMachine());
  // The clip crouches, raises both arms and shifts the root. Behind the mask only the right arm
  // may show: a low left hand and an unmoved root prove that the rest is held back.
  mixer->Connect(
      1, std::make_shared<ClipNode>(
             Bake("Cheer", 1, {{0, Crouch(1).Arms(180, 0, 0)}, {1, Crouch(1).Arms(180, 0, 0).At(kOne)}})));
  mixer->SetWeight(0, 1);
  mixer->SetWeight(1, 1);
  mixer->SetMask(1, {BodyPart::RightArm});
  animator.SetGraph(mixer);
  world.Run(0.5f);
  EXPECT_GT(At(animator, Bone::RightHand).y, 1.9f);
  EXPECT_LT(At(animator, Bone::LeftHand).y, 1);
  EXPECT_TRUE(Near(animator.position(), kZero));
}

TEST(PropertyClips, StatesRestoreWhatTheyDoNotAnimateAndPlayersKeepIt) {
  const ClipPtr lift = MakeClip({"Lift", 1, false, {PositionTrack("Gate", {{0, kZero}, {1, {0, 2, 0}}})}});
  TestWorld world;
  SceneObject& wall = SceneObject::Create("Wall");
  SceneObject& gate = wall.AddChild("Gate", kRight);
  // Copied before the animator is added, so this gate is moved by the clip player alone.
  SceneObject& other = wall.Copy();
  wall.Add<Animator>(MakeController({{}, {{"Open", lift, {ExitTo("Shut")}}, {"Shut"}}}));
  ClipPlayer& player = other.Add<ClipPlayer>(std::vector{lift});
  player.Play("Lift");
  world.Run(0.5f);
  // Halfway from zero to {0, 2, 0}. Later Open gives way to Shut, which has no clip, and the gate
  // returns to kRight, where it was before the animator took it.
  EXPECT_TRUE(Near(gate.localPosition(), kUp, 0.001f));
  world.Run(1);
  EXPECT_TRUE(Near(gate.localPosition(), kRight));
  EXPECT_TRUE(Near(other.FindChild("Gate")->localPosition(), {0, 2, 0}));
  EXPECT_FALSE(player.isPlaying());
}

TEST(Gaits, PlantedFeetDoNotSlide) {
  // These are the blend's own thresholds, so walk, run and sprint are each measured unmixed.
  for (const float speed : {2.0f, 4.5f, 6.5f}) {
    TestWorld world(144);
    Animator& animator = AddActor(kZero, 0);
    animator.SetFloat("speed", speed);
    float slide = 0, worst = 0;
    int plantedFrames = 0;
    std::optional<Vec3> planted;
    for (int frame = 0; frame < 288; ++frame) {
      world.Frames();
      const Vec3 ball = At(animator, Bone::LeftToes);
      const bool down = ball.y < RestPosition(Bone::LeftToes).y + 0.002f;
      // planted is the ball's place one frame ago, so slide adds up the path within one step. A
      // foot that slips and comes back is still caught, and lifting it starts again from zero.
      slide = down && planted ? slide + Length(Flat(ball - *planted)) : 0;
      planted = down ? std::optional(ball) : std::nullopt;
      plantedFrames += down;
      worst = std::max(worst, slide);
    }
    RecordProperty(Format("slide_mm_at_{}", speed), RoundToInt(worst * 1000));
    EXPECT_LT(worst, 0.03f) << speed;
    // Without enough frames on the ground, a foot that never lands would pass as one that never
    // slides.
    EXPECT_GT(plantedFrames, 40) << speed;
    // 288 frames at 144 fps are 2 s, so a run at 4.5 must have covered 9.
    EXPECT_NEAR(animator.position().z, 2 * speed, 0.01f);
  }
}

}  // namespace

/*
 * Plays a controller that passes between a baked clip and a speed blend, and checks that stepping
 * it leaves the allocation count where it stood after one second of warm-up.
 */
#include "allocations/allocations.h"
#include "content/clips/gaits.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "support/test_world.h"

TEST(Animator, AllocatesNothingWhilePlaying) {
  using namespace content;
  TestWorld world;
  SceneObject& body = SceneObject::Create("Actor");
  AddSkeleton(body);
  const ClipPtr bow = Bake("Bow", 1, {{0, Stand()}, {1, Crouch(1)}}, {.events = {{0.5f, "Halfway"}}});
  Animator& animator = body.Add<Animator>(
      MakeController({{{"speed", ParameterType::Float, 0.5f}},
                      {{"Bow", bow, {ExitTo("Move")}},
                       {"Move", Blend1D("speed", {{0, WalkClip()}, {1, RunClip()}}), {ExitTo("Bow")}}}}));
  world.Run(1);
  const size_t before = Allocations();
  for (int frame = 0; frame < 600; ++frame) animator.Step(1 / 60.0f);
  // A count still at zero would make the equality below prove nothing.
  EXPECT_GT(before, 0u);
  EXPECT_EQ(Allocations(), before);
}

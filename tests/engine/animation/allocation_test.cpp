#include <cstdlib>

#include "content/clips/gaits.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "support/test_world.h"

namespace {
int allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return operator new(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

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
  const int before = allocations;
  for (int frame = 0; frame < 600; ++frame) animator.Step(1 / 60.0f);
  EXPECT_GT(before, 0);
  EXPECT_EQ(allocations, before);
}

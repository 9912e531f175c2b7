/*
 * Checks how coroutines started on a component wait, nest, fail and end. Owner's routines append
 * to a trace at each stage, and the tests compare it as time passes, so a wrong resume shows up as
 * a wrong or missing word.
 */
#include "probe.h"

namespace {

struct Owner : Component {
  // Takes the word by value, so the coroutine keeps its own copy while it is suspended; a
  // reference to the caller's temporary could dangle.
  Routine Inner(std::string word) {
    co_await WaitSeconds(1);
    trace += word;
  }
  Routine Outer() {
    trace += "a";
    co_await NextFrame();
    trace += "b";
    co_await Inner("a word too long for a small string");
    co_await WaitUntil([this] { return open; });
    trace += "c";
  }
  Routine EndSelf(bool destroy) {
    co_await NextPhysicsStep();
    // Ending the object does not cut the routine off at once: it runs on to its next wait, so
    // "last" is written and the component must still exist for that.
    destroy ? object().Destroy() : object().SetActive(false);
    trace += "last";
    co_await Inner("never");
  }
  Routine Fail() {
    co_await NextFrame();
    // Goes through an empty reference on purpose to raise the fault.
    Ref<Owner>()->open = true;
  }
  Routine AwaitFailure() {
    co_await Fail();
    trace += "never";
  }

  std::string trace;
  bool open = false;
};

TEST(Routine, StartsAtOnceAndWaitsAlikeAtAnyRate) {
  for (const float fps : {20.0f, 60.0f, 144.0f}) {
    TestWorld world(fps);
    Owner& owner = SceneObject::Create("a").Add<Owner>();
    const RoutineHandle handle = owner.StartRoutine(owner.Outer());
    owner.SetEnabled(false);
    EXPECT_EQ(owner.trace, "a");
    // The one-second wait begins only in the first frame, after "b". At 20 fps that is 0.05 s in,
    // so it ends at 1.05 s: not within this second, but in the frame after it.
    world.Run(1);
    EXPECT_EQ(owner.trace, "ab");
    world.Frames();
    EXPECT_TRUE(owner.trace.ends_with("string") && handle.running());
    owner.open = true;
    world.Frames();
    EXPECT_TRUE(owner.trace.ends_with("c") && !handle.running());
  }
}

TEST(Routine, MayEndItsOwnObject) {
  for (const bool destroy : {false, true}) {
    TestWorld world;
    const Ref<Owner> owner = SceneObject::Create("a").Add<Owner>();
    const RoutineHandle handle = owner->StartRoutine(owner->EndSelf(destroy));
    world.Run(0.1f);
    EXPECT_FALSE(handle.running());
    ASSERT_EQ(!owner, destroy);
    // Activating the object again must not revive the routine; two seconds would be enough for
    // "never" to appear.
    if (owner) owner->object().SetActive(true);
    world.Run(2);
    EXPECT_TRUE(!owner || owner->trace == "last");
  }
}

TEST(Routine, AFailureEndsItsCallersToo) {
  TestWorld world;
  Owner& owner = SceneObject::Create("a").Add<Owner>();
  owner.StartRoutine(owner.AwaitFailure());
  world.Frames(3);
  EXPECT_TRUE(world.TakeFault("empty reference"));
  EXPECT_EQ(owner.trace, "");
}

TEST(Routine, TasksAndDelayedCallsOutliveDeactivation) {
  TestWorld world;
  Owner& owner = SceneObject::Create("a").Add<Owner>();
  owner.StartTask(owner.Inner("task "));
  owner.CallLater("kept", 1.5f, [&] { owner.trace += "kept"; });
  owner.CallLater("cancelled", 0.5f, [&] { owner.trace += "cancelled"; });
  owner.CallLater("late", 5, [] { ADD_FAILURE() << "outlived its component"; });
  owner.CancelCalls("cancelled");
  owner.object().SetActive(false);
  world.Run(2);
  EXPECT_EQ(owner.trace, "task kept");
  owner.Destroy();
  // Runs past the five-second mark, when the call named "late" would have been due had its
  // component lived.
  world.Run(5);
}

}  // namespace

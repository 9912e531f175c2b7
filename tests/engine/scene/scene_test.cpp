/*
 * Checks the life of scene objects: the order of callbacks, destruction from within them, copying
 * of templates, events, parenting, scene loading and time. Most tests give objects a Probe, let
 * frames pass, and then compare the log or the probes' totals. Expected faults are taken from the
 * world with TakeFault.
 */
#include <thread>

#include "engine/scene/resources.h"
#include "probe.h"

TEST(Scene, CallbacksFollowTheOrderNumberOnceAllIsWired) {
  TestWorld world(50);
  // Inside Wire no callback runs yet, so the order set on b still counts although a was added
  // first.
  Wire([&] {
    SceneObject::Create("a").Add<Probe>();
    SceneObject::Create("b").Add<Probe>().SetOrder(-1);
    SceneObject::Create("off").Add<Probe>().SetEnabled(false);
    EXPECT_EQ(TakeLog(world), "");
  });
  // Create and enable run together object by object, while a disabled component is created but not
  // enabled.
  EXPECT_EQ(TakeLog(world), "b.create b.enable a.create a.enable off.create");
  world.Frames();
  EXPECT_EQ(TakeLog(world), "b.start a.start b.step a.step b.frame a.frame b.after a.after");
}

TEST(Scene, AComponentMayDestroyItselfInAnyCallback) {
  for (const char* callback : {"create", "enable", "start", "step", "frame", "after"}) {
    for (const bool wholeObject : {false, true}) {
      TestWorld world(50);
      Ref<Probe> probe;
      Wire([&] {
        probe = SceneObject::Create("a").Add<Probe>();
        const auto destroy = [=](Probe& self) { wholeObject ? self.object().Destroy() : self.Destroy(); };
        // Destroying again from "disable" and "destroy" must not repeat either callback. The
        // lambda copies wholeObject because it runs after this block has ended.
        probe->hooks = {{callback, destroy}, {"disable", destroy}, {"destroy", destroy}};
      });
      world.Frames(2);
      EXPECT_FALSE(probe) << callback;
      EXPECT_EQ(world.CountLogged("a.disable"), 1);
      EXPECT_EQ(world.CountLogged("a.destroy"), 1);
      EXPECT_EQ(LiveObjectCount(), wholeObject ? 0 : 1);
    }
  }
}

TEST(Scene, AnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
  TestWorld world;
  SceneObject::Create("a").Add<Probe>().hooks["frame"] = [](Probe& self) { self.other->Add(1); };
  SceneObject::Create("b").Add<Probe>();
  world.Frames();
  EXPECT_TRUE(world.TakeFault("Probe on \"a\""));
  EXPECT_EQ(world.CountLogged("b.frame"), 1);
}

TEST(Scene, ACopyPointsAtItsOwnPartsAndIsPlacedBeforeItsCallbacks) {
  TestWorld world;
  Probe& outside = SceneObject::Create("outside").Add<Probe>();
  Probe& source = SceneObject::CreateTemplate("crate").Add<Probe>();
  Probe& lid = source.object().AddChild("lid", kUp).Add<Probe>();
  source.other = lid;
  lid.other = outside;
  // A bound call is copied and aimed at the copy's own lid, while the lambda subscribed below for
  // outside is not carried over. Hence the copy's event adds 1 to its own lid and nothing to the
  // template's lid or to outside.
  source.event.Add(Bind(lid, &Probe::Add, 1));
  source.event.Subscribe(outside, [&] { outside.Add(1); });
  Vec3 seenAt;
  lid.hooks["create"] = [&](Probe& self) { seenAt = self.position(); };

  Probe& copy = CopyOf(source, Vec3{5, 0, 0}, kIdentity);
  copy.event();

  EXPECT_EQ(copy.object().name, "crate(Clone)");
  EXPECT_TRUE(copy.other->object().IsWithin(copy.object()));
  EXPECT_EQ(copy.other->other, &outside);
  EXPECT_EQ(copy.other->total, 1);
  EXPECT_EQ(lid.total + outside.total, 0);
  EXPECT_TRUE(Near(seenAt, {5, 1, 0}));
  EXPECT_FALSE(source.created());
}

TEST(Scene, AnEventMayChangeWhileItRuns) {
  TestWorld world;
  Probe& first = SceneObject::Create("a").Add<Probe>();
  Probe& second = SceneObject::Create("b").Add<Probe>();
  Event<int> event;
  event.Subscribe(first, [&](int) {
    // The handler removes itself and goes on using its captures, so the event must keep it alive
    // until it returns. The second is removed before its turn, and the call added here waits for
    // the next round: the total is 10, not 11.
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    event.Add(Bind(first, &Probe::Add));
  });
  event.Subscribe(second, Bind(second, &Probe::Add));
  event(1);
  event(10);
  EXPECT_EQ(first.total, 10);
  EXPECT_EQ(second.total, 0);
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
  TestWorld world;
  SceneObject& parent = SceneObject::Create("parent", {1, 2, 3}, Yaw(90));
  parent.SetLocalScale(kOne * 2.0f);
  SceneObject& child = SceneObject::Create("child", {5, 2, 3});
  child.SetParent(parent);
  // The child is 4 m along the world's x, which is the parent's z after the turn, and the parent's
  // scale of 2 halves that to 2. With the turn undone it lies 4 m along the world's z, at 3 + 4 =
  // 7.
  EXPECT_TRUE(Near(child.localPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.scale(), kOne));
  parent.SetRotation(kIdentity);
  EXPECT_TRUE(Near(child.position(), {1, 2, 7}));
  parent.SetParent(child);
  EXPECT_TRUE(world.TakeFault("within"));
}

TEST(Scene, LoadingKeepsOnlyKeptObjectsAndResources) {
  TestWorld world;
  Resources::Register("Hats/Cap", [] { return Ref<SceneObject>(SceneObject::CreateTemplate("Cap")); });
  Scenes::Register(0, "One", [] {
    SceneObject::Create("service").KeepAcrossScenes();
    SceneObject::Create("prop");
  });
  Scenes::Register(3, "Two", [] {});
  Scenes::Load("One");
  world.Frames();
  const auto cap = Resources::Load<Ref<SceneObject>>("Hats/Cap");

  Scenes::Load("Nowhere");
  world.Frames();
  // A failed load reports a fault and leaves the current scene in place.
  EXPECT_TRUE(world.TakeFault("Nowhere"));
  EXPECT_TRUE(FindObject("prop"));

  Scenes::Load(3);
  world.Frames();
  EXPECT_EQ(Scenes::currentName(), "Two");
  EXPECT_TRUE(cap && FindObject("service"));
  EXPECT_FALSE(FindObject("prop"));
}

TEST(Scene, StoppedTimeKeepsFramesAndSuspensionKeepsOnlyPostedWork) {
  TestWorld world(50);
  SceneObject::Create("a").Add<Probe>().hooks["step"] = [](Probe&) { EXPECT_EQ(Time::delta(), 0.02f); };
  world.Step(10);
  // One frame of ten seconds would owe 500 steps of 0.02 s, but catching up stops at 12.
  EXPECT_EQ(world.CountLogged("a.step"), 12);
  TakeLog(world);

  Time::SetScale(0);
  world.Frames();
  EXPECT_EQ(TakeLog(world), "a.frame a.after");

  world.Suspend();
  // The join makes sure that both jobs are queued before the frame that must run them, in order,
  // on the main thread.
  std::thread([queue = world.mainThread()] {
    for (const int n : {1, 2}) queue.Post([=] { Log("{}{}", queue.OnMainThread() ? "main" : "other", n); });
  }).join();
  world.Frames();
  EXPECT_EQ(TakeLog(world), "main1 main2");
}

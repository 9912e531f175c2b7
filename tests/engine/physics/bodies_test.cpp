/*
 * Drops, pushes and joins rigid bodies and checks where they end up and which contacts they
 * report. Recorder turns contact callbacks into a string, so the order of events can be compared
 * as text, while AddLimb and AddRagdoll build jointed figures from capsules. Many expected values
 * come from simple mechanics, with tolerances that leave room for the fixed physics step. A
 * TestWorld has to exist before anything is added.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joint.h"
#include "engine/scene/random.h"
#include "props.h"

namespace {

// Spells what it hears: capitals for collisions; E enter, S stay (once for a run), X exit.
class Recorder : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider&) override { heard += 'e'; }
  void OnTriggerStay(Collider&) override { heard += heard.ends_with('s') ? "" : "s"; }
  void OnTriggerExit(Collider&) override { heard += 'x'; }
  void OnCollisionEnter(const Collision& collision) override { heard += 'E', normal = collision.normal; }
  void OnCollisionStay(const Collision&) override { heard += heard.ends_with('S') ? "" : "S"; }
  void OnCollisionExit(const Collision&) override { heard += 'X'; }

  std::string heard;
  Vec3 normal;
};

// The sign of the length gives the direction: the capsule is as tall as its absolute value and
// centred half the length along up. At -0.48 it hangs below its joint with its middle at y =
// -0.24.
RigidBody& AddLimb(SceneObject& parent, Vec3 at, float length, float mass) {
  SceneObject& limb = parent.AddChild("Limb", at);
  limb.Add<CapsuleCollider>(0.06f, std::abs(length), kUp * length * 0.5f);
  RigidBody& body = limb.Add<RigidBody>();
  body.mass = mass;
  // A limb is joined only to a parent that has a body of its own. The hips hang from a plain
  // object and so stay free.
  if (parent.Get<RigidBody>()) limb.Add<Joint>();
  return body;
}

// Makes eleven bodies: hips, chest and head, then two for each leg and each arm. Each limb is a
// child of the one that it hangs from, so its local position is the place of its socket.
std::vector<Ref<RigidBody>> AddRagdoll() {
  SceneObject& hips = AddLimb(SceneObject::Create("Figure"), kUp, 0.2f, 12).object();
  SceneObject& chest = AddLimb(hips, kUp * 0.2f, 0.35f, 18).object();
  AddLimb(chest, kUp * 0.35f, 0.25f, 5);
  for (const float side : {-1.0f, 1.0f}) {
    AddLimb(AddLimb(hips, {0.1f * side, 0, 0}, -0.48f, 8).object(), kDown * 0.48f, -0.48f, 5);
    AddLimb(AddLimb(chest, {0.2f * side, 0.3f, 0}, -0.3f, 2).object(), kDown * 0.3f, -0.3f, 1.5f);
  }
  return hips.GetAllInChildren<RigidBody>();
}

TEST(RigidBody, AnswersForcesImpulsesAndTeleports) {
  TestWorld world(50);
  RigidBody& ball = AddBall(kZero, 0.5f);
  ball.mass = 2;
  ball.AddForce({100, 0, 0});
  ball.AddImpulse({0, 0, 20});
  world.Run(1);
  // The force acts for one physics step of 0.02 s, giving 100 / 2 * 0.02 = 1 m/s, while the
  // impulse gives 20 / 2 = 10 m/s at once. The tolerance covers one step of gravity, about 0.2
  // m/s.
  EXPECT_TRUE(Near(ball.velocity, {1, -9.81f, 10}, 0.21f));
  ball.object().SetPosition({50, 0, 0});
  ball.velocity = kZero;
  ball.useGravity = false;
  world.Run(1);
  EXPECT_TRUE(Near(ball.position(), {50, 0, 0}));
}

TEST(RigidBody, NeverTunnelsAndFallsAgainWhenItsSupportGoes) {
  for (const bool sheet : {false, true}) {
    TestWorld world;
    Collider& floor = sheet ? AddSheet() : AddBox({0, -0.01f, 0}, {200, 0.02f, 200});
    RigidBody& ball = AddBall({1, 3, 2}, 0.05f);
    // At this speed the ball covers 2 m in a fiftieth of a second, a hundred times the floor's
    // thickness, and the sheet has no thickness at all.
    ball.velocity = kDown * 100.0f;
    world.Run(5);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
    // The ball has come to rest by now and has to notice that its support is gone. A second of
    // free fall is about 4.9 m.
    floor.SetEnabled(false);
    world.Run(1);
    EXPECT_LT(ball.position().y, -3);
  }
}

TEST(RigidBody, IsDrawnGlidingAndDrawingChangesNothing) {
  TestWorld world;
  RigidBody& ball = AddBall(kZero, 0.5f);
  ball.useGravity = false;
  ball.velocity = kRight;
  world.Run(0.1f);
  std::vector<float> drawn;
  for (int frame = 0; frame < 20; ++frame)
    world.Step(1 / 144.0f, [&] { drawn.push_back(ball.position().x); });
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 1 / 144.0f, 1e-4f);
  // Outside drawing, the simulated position shows again. After 0.1 s and 20 frames, 0.239 s have
  // passed, which holds 11 whole steps of 0.02 s, so the ball is at 0.22.
  EXPECT_NEAR(ball.position().x, 0.22f, 1e-5f);
}

TEST(Contacts, ReachBothSidesAndRespectLayerPairs) {
  TestWorld world;
  Recorder& floor = AddFloor().object().Add<Recorder>();
  Recorder& gate = AddBox({0, 2, 0}, kOne).SetTrigger().object().Add<Recorder>();
  // This switches off the recorder and not the collider; contacts still reach it, as the expected
  // "esx" shows.
  gate.SetEnabled(false);
  SceneObject& crate = SceneObject::Create("Crate", {0, 4, 0});
  // The shape sits on a child, yet the contacts are expected at the recorder beside the body.
  crate.AddChild("Shape").Add<BoxCollider>(kOne * 0.5f);
  crate.Add<RigidBody>();
  Recorder& own = crate.Add<Recorder>();
  world.Run(4);
  EXPECT_EQ(own.heard, "esxES");
  EXPECT_EQ(gate.heard, "esx");
  // The normal points towards whoever hears of it: up for the crate, down for the floor.
  EXPECT_TRUE(Near(own.normal, kUp, 0.01f) && Near(floor.normal, kDown, 0.01f));

  crate.SetLayerInChildren(5);
  // The crate is already resting on the floor, so parting the layers has to end a live contact and
  // let it fall through.
  Physics::SetLayersCollide(0, 5, false);
  world.Run(1);
  EXPECT_EQ(floor.heard, "ESX");
  EXPECT_LT(crate.position().y, -2);
}

TEST(Contacts, AControllerTouchesItsGroundAndWhatRunsIntoIt) {
  TestWorld world;
  Recorder& floor = AddFloor().object().Add<Recorder>();
  Recorder& boulder = AddBox({5, 0.5f, 0}, kOne).object().Add<Recorder>();
  // One call to Move is enough: the floor goes on hearing stays while the walker stands. The
  // boulder then comes to the walker, which does not move itself, and still hears the contact.
  SceneObject::Create("Walker", kUp * 2.0f).Add<CharacterController>().Move(kDown * 5.0f);
  world.Run(0.1f);
  EXPECT_EQ(floor.heard + "," + boulder.heard, "ES,");
  boulder.object().SetPosition({0.9f, 0.5f, 0});
  world.Run(0.1f);
  EXPECT_EQ(boulder.heard, "ES");
}

TEST(Joint, HoldsItsSwingBetweenItsLimits) {
  for (const float push : {-1.0f, 1.0f}) {
    TestWorld world;
    // The figure is turned by 40 degrees, so the limits hold only if they are measured in the
    // thigh's frame and not in the world's.
    RigidBody& thigh = AddLimb(SceneObject::Create("Figure", kZero, Yaw(40)), kZero, -0.4f, 8);
    RigidBody& shin = AddLimb(thigh.object(), kDown * 0.4f, -0.4f, 4);
    thigh.isKinematic = true;
    shin.useGravity = false;
    shin.Get<Joint>()->minSwing = -5;
    shin.Get<Joint>()->maxSwing = 120;
    for (int frame = 0; frame < 120; ++frame) {
      // Set again every frame, so the shin keeps pressing against its limit and cannot settle
      // short of it.
      shin.angularVelocity = thigh.right() * push * 3.0f;
      world.Frames();
    }
    EXPECT_LT(Angle(shin.object().localRotation(), AngleAxis(push > 0 ? 120 : -5, kRight)), 3);
  }
}

TEST(Joint, ARagdollTakesHardBlowsWholeAndComesToRest) {
  // Two trials for each of the eleven parts: trial / 2 picks the part to strike, and odd trials
  // use the sheet while even ones use the floor.
  for (int trial = 0; trial < 22; ++trial) {
    TestWorld world(50, trial);
    trial % 2 ? AddSheet() : AddFloor();
    const std::vector<Ref<RigidBody>> parts = AddRagdoll();
    std::vector<Vec3> sockets;
    // The sockets are noted before anything moves. The figure is then held still for 0.2 s and let
    // go as a whole.
    for (const Ref<RigidBody>& part : parts)
      sockets.push_back(part->object().localPosition()), part->isKinematic = true;
    world.Run(0.2f);
    for (const Ref<RigidBody>& part : parts) part->isKinematic = false;
    parts[trial / 2]->AddImpulse(Random().OnUnitSphere() * 700.0f);
    float stretch = 0, lowest = 0;
    for (int frame = 0; frame < 300; ++frame) {
      world.Frames();
      // Starts at 1 because the hips have no joint and may travel freely. The others may leave
      // their sockets by less than 6 cm in any frame, and since lowest starts at 0, a single
      // centre below ground makes the check fail.
      for (size_t i = 1; i < parts.size(); ++i) {
        stretch = std::max(stretch, Distance(parts[i]->object().localPosition(), sockets[i]));
        lowest = std::min(lowest, parts[i]->Get<Collider>()->bounds().center.y);
      }
    }
    EXPECT_LT(stretch, 0.06f) << trial;
    EXPECT_EQ(lowest, 0) << trial;
    for (const Ref<RigidBody>& part : parts) EXPECT_LT(Length(part->velocity), 0.2f) << trial;
  }
}

}  // namespace

// The box is posed once a frame, as an animated bone is, and the ball that it strikes and pushes must go
// the same way however the frames fall between the physics steps. Whole seconds are frame times at every
// rate.
TEST(RigidBody, AKinematicBodyPosedEachFramePushesAtItsOwnSpeedAtAnyFrameRate) {
  // The box sets off from x = -1, meets the ball after about 0.25 s and stops at x = 2 after 1.5
  // s. The samples at 2 and 3 s therefore see the ball rolling free.
  constexpr float kSpeed = 2, kStopAt = 1.5f;
  const auto ballPath = [&](float fps) {
    TestWorld world(fps);
    RigidBody& pusher = AddBox({-1, 0, 0}, {0.5f, 0.5f, 0.5f}).object().Add<RigidBody>();
    pusher.isKinematic = true;
    RigidBody& ball = AddBall(kZero, 0.25f);
    ball.useGravity = false;
    std::vector<float> path;
    for (const float sampleAt : {1, 2, 3}) {
      // The small allowance keeps rounding in the summed frame times from adding a frame beyond
      // the whole second.
      while (Time::now() + 1e-4f < sampleAt) {
        world.Frames(1);
        pusher.object().SetPosition({-1 + kSpeed * std::min(Time::now(), kStopAt), 0, 0});
      }
      path.push_back(ball.position().x);
    }
    return path;
  };
  const std::vector<float> expected = ballPath(60);
  EXPECT_NEAR(expected.back() - expected[1], kSpeed, 0.05f);  // It goes on at the speed it was pushed.
  for (const float fps : {20, 23, 30, 113, 144}) {
    const std::vector<float> path = ballPath(fps);
    for (size_t i = 0; i < path.size(); ++i)
      EXPECT_NEAR(path[i], expected[i], 0.01f) << fps << " fps at " << i + 1 << " s";
  }
}

/*
 * Turns an Act into a clip, wraps that in a controller with a single state, and sets it on a
 * figure through an Animator. With no other state to go to, the actor repeats its act without any
 * game code driving it.
 */
#include "content/templates/actor.h"

#include "content/art/figure/figure.h"
#include "content/clips/bake.h"
#include "content/clips/gaits.h"
#include "content/clips/poses.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"

namespace content {
namespace {

// Two keys are enough: the loop itself leads from `to` back to `from`.
ClipPtr Sway(float seconds, const KeyPose& from, const KeyPose& to) {
  return Bake("Act", seconds, {{0, from}, {0.5f, to}}, {.loop = true});
}

ClipPtr ClipOf(Act act) {
  // Constant, so each chain of calls below yields a changed copy and no act's pose leaks into
  // another's.
  const KeyPose stand = Stand();
  switch (act) {
    case Act::Idle: return IdleClip();
    case Act::Run: return RunClip();
    case Act::Wave:
      return Sway(0.9f, stand.Arm(kR, 30, 80, 100, -80).Fist(kR, 0).Head(0, 0, 5),
                  stand.Arm(kR, 30, 85, 55, -80).Fist(kR, 0).Spine(0, 0, -3));
    case Act::Cheer:
      return Sway(0.8f, stand.Arms(150, 25, 15).Fists(1).Head(-10),
                  stand.Shift({0, -0.07f, 0}).Arms(125, 30, 70).Fists(1));
    case Act::Point: return Sway(1.6f, stand.Arm(kR, 92, 5, 5).Spine(4), stand.Arm(kR, 86, 5, 16).Spine(7));
    case Act::Shrug:
      return Sway(2, stand.Arms(5, 20, 90, -45).Fists(0).Head(0, 0, 9),
                  stand.Arms(10, 28, 100, -55).Fists(0).Head(-5, 0, -4));
    case Act::Guard: {
      // Shared by both keys, so that only the head moves, from 18 degrees on one side to 18 on the
      // other.
      const KeyPose akimbo = stand.Hands({0.22f, 1.03f, 0.04f}).Elbow(kR, kRight).Elbow(kL, kLeft).Fists(1);
      return Sway(5, akimbo.Head(0, -18), akimbo.Head(0, 18));
    }
    case Act::Sulk:
      return Sway(3.5f, stand.Spine(14).Head(24).Arms(8, 3, 6), stand.Spine(9).Head(14).Arms(5, 4, 8));
    case Act::Leap: {
      const KeyPose leap =
          Airborne().Pelvis(14).Leg(kL, 80, 65).Leg(kR, -30, 60).Arm(kR, 85, 10, 50).Arm(kL, -50, 20, 30);
      return Sway(1.8f, leap, leap.Shift({0, 0.1f, 0}));
    }
  }
  // Every Act returns above; a new one without a case would end up here with no clip.
  return nullptr;
}

}  // namespace

ControllerPtr ActController(Act act) { return MakeController({.states = {{"Act", ClipOf(act)}}}); }

SceneObject& AddActor(SceneObject& parent, const Look& look, Act act, Vec3 position, float yaw) {
  SceneObject& actor = parent.AddChild("Actor", position, Yaw(yaw));
  AddFigure(actor, "Figure", look);
  actor.Add<Animator>(ActController(act));
  return actor;
}

Look Wearing(const Costume& costume) {
  // A copy, so that the costume's own look does not gain the prop.
  Look look = costume.look;
  look.worn.push_back(costume.prop);
  return look;
}

}  // namespace content

#pragma once

#include "content/clips/poses.h"

// The poses of a body on an edge. All share one frame: the root of a hanging character, with the edge at
// kEdge.
namespace content {

enum class Hang { Braced, Free };

// Both hangs hold the wrists in the same place, so that a blend between them leaves the hands still.
constexpr Vec3 kEdge{0, 1.9f, 0.35f};
constexpr Vec3 kGripWrist = kEdge + Vec3{0.22f, -0.08f, -0.05f};  // The right one.
constexpr float kStandingRoom = 0.4f;                             // From the edge to where a climb ends.

constexpr Vec3 OnSide(Side side, Vec3 forRight) {
  return {Outward(side) * forRight.x, forRight.y, forRight.z};
}
inline const char* NameOf(Hang hang) { return hang == Hang::Braced ? "Braced" : "Free"; }

KeyPose Moved(const KeyPose& pose, Vec3 by);
// Each puts a limb where a hang has it, moved `by`.
KeyPose Grip(const KeyPose& pose, Side side, Vec3 by = kZero);
KeyPose Grips(const KeyPose& pose, Vec3 by = kZero);
KeyPose Brace(const KeyPose& pose, Side side, Vec3 by = kZero);
KeyPose Braces(const KeyPose& pose, Vec3 by = kZero);
KeyPose Palm(const KeyPose& pose, Side side, Vec3 wrist);  // Flat on a top, fingers forward.
KeyPose Palms(const KeyPose& pose, Vec3 rightWrist);

KeyPose Hanging(Hang hang);
// A free hang swung about its hands: positive degrees carry the feet forward, or to the right.
KeyPose Swung(float forward, float right = 0);

// The stages of getting over the edge, from the bottom.
KeyPose PulledUp(Hang hang);
KeyPose HandsOnTop(Hang hang);  // Lifted off the grip onto the top, still at its front.
KeyPose Propped(Hang hang);
KeyPose Hooking();
KeyPose Kneeling();
KeyPose SteppingUp();  // The trailing foot lifted over the edge.
KeyPose Rising();
KeyPose OnTop();

KeyPose Leaping();  // In flight at the origin, right leg leading.

}  // namespace content

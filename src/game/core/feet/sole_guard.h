#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/layers.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

struct FootGoal {
  Pose place;  // In the world, leaving out how far the skeleton is shifted from the animator's object.
  float positionWeight = 0, rotationWeight = 0;
};

// Sets a foot's IK goal for this pass; `shift` is the skeleton's, in the world. A foot that the clip and the
// goal would put into the ground under it is lifted straight up onto it.
void PlaceFoot(Animator& animator, Limb foot, FootGoal goal, Vec3 shift, LayerMask ground);
// The same for a hand that a clip puts on a top or on the ground: a vault's or a roll's.
void KeepHandOutOfGround(Animator& animator, Limb hand, LayerMask ground);
// A limb whose tip a clip swings into a solid beside or behind the body, as a turn in place against a wall
// does, is drawn back along the line from its shoulder until the tip is out; a leg, whose knee a stride also
// carries into a wall ahead, is swung about its hip with its bend kept until toes, heel and knee are out.
// While the body `running` swings its arms, no clip means a hand to be on a top: a hand whose arm swings up
// through a face just under a top is drawn straight back out of the face too. An arm that a stand's or a
// gait's swing puts into a wall beside the body, at any height of its top, is turned in about the shoulder
// with its bend kept until upper arm, forearm and fingers are out.
void KeepLimbOutOfWalls(Animator& animator, Limb limb, LayerMask solids, bool running = false);
// Whether the body still stands on the ground: a climb from there fades in from the run, whose swinging
// stride the hang's IK does not hold until the feet have left it.
bool StandsOnGround(const SceneObject& body, LayerMask ground);

}  // namespace Kelvo_ThirdPerson

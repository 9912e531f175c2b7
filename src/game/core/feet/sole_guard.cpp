#include "game/core/feet/sole_guard.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/queries.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kSoleHalfWidth = 0.04f;
constexpr float kArchLength = 0.065f;  // Halfway from the ankle to the ball, where a step's edge may poke up.
constexpr float kShoeHeight = 0.08f;   // Over the heel and the ball, which meet the risers of steps.
// The right thumb's tip in its hand's space: a running arm swung forward leads with it.
constexpr Vec3 kThumbTip{0.05f, -0.07f, 0.07f};
Vec3 Mirror(Vec3 right, bool left) { return left ? Vec3{-right.x, right.y, right.z} : right; }
constexpr float kToeCapHeight = 0.03f;  // Over the toe bone, at the shoe's tip.
constexpr float kGroundReach = 0.5f;    // Above a sole point, where the probe for the ground under it starts.

// Inside a solid, or below a surface such as a terrain's, which is solid underneath; below a ledge is not
// in it. Below a solid that stands on the ground, as a ramp does, a point in that ground is in one solid with
// it: the ball of a trailing foot at a ramp's foot dips through the floor under the ramp.
bool IsUnder(const Hit& ground, Vec3 sole, LayerMask groundLayer) {
  constexpr float kSeam = 0.005f;  // Metres between a solid's underside and the ground that it stands on.
  if (ground.point.y <= sole.y) return false;
  if (ground.collider->Shape().kind == ColliderShape::Kind::Triangles) return true;
  const Vec3 nearest = ground.collider->ClosestPoint(sole);
  if (nearest == sole) return true;
  const bool straightUnder = SqrLength(Flat(nearest - sole)) < kSeam * kSeam;
  return straightUnder && Physics::AnyInSphere(sole, kSeam / 2, groundLayer) &&
         Physics::AnyInSphere(nearest + kDown * kSeam, kSeam / 2, groundLayer);
}

// The hip or the shoulder, which the body keeps out of solids.
const SceneObject& JointOf(const Animator& animator, Limb limb) {
  return *animator.bone(static_cast<Bone>(Index(EndBone(limb)) - 2));
}

// The ground that `point` lies under, if any. A cast skips the solid that it starts in, so the probe also
// starts over the limb's joint: off the end of a block, the body goes down faster than the trailing foot
// leaves the top, and that foot ends up further below the top than the near probe reaches.
Hit GroundOver(Vec3 point, float jointHeight, LayerMask groundLayer) {
  const auto probe = [&](float above) {
    const Hit ground = Physics::Raycast(point + kUp * above, kDown, above + kGroundReach, groundLayer);
    return ground && IsUnder(ground, point, groundLayer) ? ground : Hit{};
  };
  const Hit near = probe(kGroundReach);
  const float overJoint = jointHeight - point.y + kGroundReach;
  return near || overJoint <= kGroundReach ? near : probe(overJoint);
}

float DepthUnder(Vec3 point, float jointHeight, LayerMask groundLayer) {
  const Hit ground = GroundOver(point, jointHeight, groundLayer);
  return ground ? ground.point.y - point.y : 0;
}

// How far the lowest point of the sole, and of the shoe's top over heel and ball, would be below the ground
// over it, with the ankle at `ankle` and the toes bent as the clip bends them.
float SoleDepth(const Animator& animator, Limb foot, const Pose& ankle, LayerMask groundLayer) {
  const SceneObject& animatedAnkle = *animator.bone(EndBone(foot));
  const Bone toes = static_cast<Bone>(Index(EndBone(foot)) + 1);  // The toes follow their foot.
  const Pose toePose = ankle * (Inverse(animatedAnkle.pose()) * animator.bone(toes)->pose());
  const float ballHeight = RestPosition(toes).y, hip = JointOf(animator, foot).position().y;
  float depth = 0;
  for (const float side : {-kSoleHalfWidth, kSoleHalfWidth}) {
    for (const Vec3 sole : {ankle.TransformPoint({side, -kAnkleHeight, -kHeelLength}),
                            ankle.TransformPoint({side, kShoeHeight - kAnkleHeight, -kHeelLength}),
                            ankle.TransformPoint({side, -kAnkleHeight, 0}),
                            ankle.TransformPoint({side, -kAnkleHeight, kArchLength}),
                            toePose.TransformPoint({side, -ballHeight, 0}),
                            toePose.TransformPoint({side, kShoeHeight - ballHeight, 0}),
                            toePose.TransformPoint({side * 0.5f, -ballHeight, kToeLength})}) {
      depth = std::max(depth, DepthUnder(sole, hip, groundLayer));
    }
  }
  return depth;
}

// Of the wrist, and of the knuckles and the finger tips from the index finger to the little one, each round
// its bone: a hand turned on its side, as it swings at a run, has the little finger lowest. With the hand
// moved by `shift`.
float HandDepth(const Animator& animator, Limb hand, LayerMask groundLayer, Vec3 shift = kZero) {
  constexpr float kOuterFinger = 0.035f;  // Across the hand, from the middle to the index or little finger.
  const Bone fingers = static_cast<Bone>(Index(EndBone(hand)) + 1);
  const SceneObject& knuckles = *animator.bone(fingers);
  const Vec3 tip = Normalized(RestOffset(fingers)) * kFingerLength;
  const float shoulder = JointOf(animator, hand).position().y;
  float depth = DepthUnder(animator.bone(EndBone(hand))->position() + shift + kDown * kFingerRadius, shoulder,
                           groundLayer);
  for (const float across : {-kOuterFinger, 0.0f, kOuterFinger}) {
    for (const Vec3 along : {kZero, tip}) {
      const Vec3 axis = knuckles.TransformPoint(along + kForward * across) + shift;
      depth = std::max(depth, DepthUnder(axis + kDown * kFingerRadius, shoulder, groundLayer));
    }
  }
  return depth;
}

// The front of the knee, round which the thigh's skin lies: out along the line from the hip-to-ankle line
// through the knee, or the body's forward where the leg is straight.
Vec3 KneeFront(const Animator& animator, Limb foot, Vec3 hip) {
  constexpr float kKneeRadius = 0.06f;
  const Vec3 knee = animator.bone(ParentOf(EndBone(foot)))->position();
  const Vec3 leg = Normalized(animator.bone(EndBone(foot))->position() - hip);
  const Vec3 out = knee - hip - leg * Dot(knee - hip, leg);
  const Vec3 front = SqrLength(out) > 1e-6f ? Normalized(out) : animator.object().forward();
  return knee + front * kKneeRadius;
}

// The knuckles or the ball of the foot, where the finger tips or the toe tips end, the thumb's tip or the toe
// cap, and the back of the heel:
// a leg kicked back with the toes pointed, as at a leap's take-off, leads with the heel, not the toes. A leg
// also has its knee, which a running stride carries ahead of the body.
std::vector<Vec3> FarPartsOf(const Animator& animator, Limb limb, Vec3 joint) {
  const Bone tipBone = static_cast<Bone>(Index(EndBone(limb)) + 1);
  const SceneObject& tip = *animator.bone(tipBone);
  if (IsHand(limb)) {
    const Vec3 thumb = animator.bone(EndBone(limb))->TransformPoint(Mirror(kThumbTip, IsLeft(limb)));
    return {tip.position(), tip.TransformPoint(Normalized(RestOffset(tipBone)) * kFingerLength), thumb};
  }
  const Vec3 heel = animator.bone(EndBone(limb))->TransformPoint({0, -kAnkleHeight, -kHeelLength});
  const Vec3 toeCap = tip.TransformPoint({0, kToeCapHeight, kToeLength});  // Over the floor a toe dips into.
  return {tip.position(), tip.TransformPoint(kForward * kToeLength), toeCap, heel,
          KneeFront(animator, limb, joint)};
}

constexpr float kSkin = 0.03f;     // Round a part, and a little room.
constexpr float kSlantest = 0.5f;  // Cosine: a line more slant than this is drawn back as far as one at it.

// The skin lies out along the line from the joint; a toe on the ground has it under the floor, below the foot
// of a wall that stands on the floor, so the part itself counts too.
bool InSolid(const Collider& solid, Vec3 joint, Vec3 part) {
  const Vec3 skin = part + Normalized(part - joint) * kSkin;
  return solid.ClosestPoint(skin) == skin || solid.ClosestPoint(part) == part;
}

// The least turn about the joint, from the limb's line from `joint` to `end` towards `away`, after which
// `clear` holds; the whole turn where none short of it does.
Quat LeastSwing(Vec3 joint, Vec3 end, Vec3 away, const std::function<bool(Quat)>& clear) {
  constexpr int kHalvings = 10;
  const Quat most = FromToRotation(end - joint, away);
  float low = 0, high = 1;
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (low + high) / 2;
    (clear(Slerp(kIdentity, most, middle)) ? high : low) = middle;
  }
  return Slerp(kIdentity, most, high);
}

// The least turn about the hip, towards the walls' faces, that takes every part of the leg out of them. A leg
// keeps its bend as it swings: drawn in along the hip's line instead, the foot would bend the knee on
// further ahead, into the wall that the stride runs at.
Quat SwingOutOfWalls(Vec3 hip, Vec3 foot, const std::vector<Vec3>& parts, const std::vector<Hit>& walls) {
  Vec3 away = kZero;
  for (const Hit& wall : walls) away += wall.normal;
  return LeastSwing(hip, foot, Normalized(away), [&](Quat turn) {
    for (const Hit& wall : walls) {
      for (const Vec3 part : parts)
        if (InSolid(*wall.collider, hip, hip + turn * (part - hip))) return false;
    }
    return true;
  });
}

// A point on the arm and the skin's girth round it, sleeve and a little room included.
struct ArmPart {
  Vec3 at;
  float girth;
};

// Down the arm from below the shoulder's cap, which no turn of the arm moves, to the finger tips across the
// hand, which a run swings out to the side of the body.
std::vector<ArmPart> ArmPartsOf(const Animator& animator, Limb hand) {
  constexpr float kUpperArm = 0.06f, kElbow = 0.055f, kWrist = 0.04f, kFingers = 0.025f;
  constexpr float kOuterFinger = 0.035f;  // Across the hand, from the middle to the index or little finger.
  const Bone wristBone = EndBone(hand), fingers = static_cast<Bone>(Index(wristBone) + 1);
  const Vec3 shoulder = JointOf(animator, hand).position(), wrist = animator.bone(wristBone)->position();
  const Vec3 elbow = animator.bone(static_cast<Bone>(Index(wristBone) - 1))->position();
  std::vector<ArmPart> parts = {
      {Lerp(shoulder, elbow, 0.45f), kUpperArm}, {Lerp(shoulder, elbow, 0.75f), kElbow}, {elbow, kElbow},
      {Lerp(elbow, wrist, 0.35f), kElbow},       {Lerp(elbow, wrist, 0.7f), kWrist},     {wrist, kWrist}};
  const SceneObject& knuckles = *animator.bone(fingers);
  const Vec3 tip = Normalized(RestOffset(fingers)) * kFingerLength;
  for (const float across : {-kOuterFinger, 0.0f, kOuterFinger}) {
    for (const Vec3 along : {kZero, tip})
      parts.push_back({knuckles.TransformPoint(along + kForward * across), kFingers});
  }
  return parts;
}

// The face of a wall beside the body that `part` is in, met straight across from the body's middle line at
// the part's height or at its underside: a forearm that a run swings out over a low wall dips into its edge.
Hit WallBeside(const SceneObject& body, ArmPart part, LayerMask solids) {
  constexpr float kAcross = 0.7f;  // Of the face's normal along the body's right: within 45 degrees.
  const Vec3 from = part.at - body.position(), right = body.right();
  const float side = Dot(from, right);
  if (std::abs(side) < 1e-3f) return {};
  const Vec3 out = right * (side + std::copysign(part.girth, side));
  for (const float below : {0.0f, part.girth}) {
    const Vec3 middle = part.at - right * side + kDown * below;
    const Hit wall = Physics::Linecast(middle, middle + out, solids);
    if (!wall || std::abs(Dot(wall.normal, right)) < kAcross) continue;
    if (SqrLength(wall.collider->ClosestPoint(part.at) - part.at) < part.girth * part.girth) return wall;
  }
  return {};
}

// An arm that a clip swings out to the side, as a run's or a stand's does, into a wall beside the body: no
// clip knows the wall is there. The arm turns in about the shoulder with its bend kept, as little as takes
// every part of it out; a draw-back along the shoulder's line, made for a face ahead, would meet only the
// top of a wall at waist height, and lifting the hand onto that top would leave the forearm in its side.
bool SwingArmFromWallsBeside(Animator& animator, Limb hand, LayerMask solids) {
  const SceneObject& body = animator.object();
  const std::vector<ArmPart> parts = ArmPartsOf(animator, hand);
  Vec3 away = kZero;
  std::vector<Ref<Collider>> walls;
  for (const ArmPart& part : parts) {
    if (const Hit wall = WallBeside(body, part, solids)) {
      away += Flat(wall.normal);
      walls.push_back(wall.collider);
    }
  }
  if (walls.empty()) return false;
  const Vec3 shoulder = JointOf(animator, hand).position();
  const SceneObject& wrist = *animator.bone(EndBone(hand));
  const auto clear = [&](Quat turn) {
    for (const ArmPart& part : parts) {
      const Vec3 at = shoulder + turn * (part.at - shoulder);
      for (const Ref<Collider>& wall : walls)
        if (SqrLength(wall->ClosestPoint(at) - at) < part.girth * part.girth) return false;
    }
    return true;
  };
  const Quat swing = LeastSwing(shoulder, wrist.position(), Normalized(away), clear);
  if (!clear(swing)) return false;  // Not even a turn across the body takes it out: the shoulder is in.
  animator.SetIkPosition(hand, shoulder + swing * (wrist.position() - shoulder));
  animator.SetIkRotation(hand, swing * wrist.rotation());
  animator.SetIkPositionWeight(hand, 1);
  animator.SetIkRotationWeight(hand, 1);
  return true;
}

// How far a running hand must be drawn straight back out of a face that its arm swings up through just under
// a top, as it does at a block's edge: the elbow in front of the face and below the top, the wrist about
// level with the top and the fingers over it. Lifting the hand onto the top, or leaving it over the top,
// leaves the forearm or the heel of the hand across the edge; so the wrist and every part of the hand that is
// not clear over the top come out in front of the face.
Vec3 SwingingArmOutOfFace(const Animator& animator, Limb hand, LayerMask solids) {
  constexpr float kElbowGirth = 0.05f, kWristGirth = 0.025f;  // Round the forearm's axis, sleeve included.
  const Vec3 elbow = animator.bone(static_cast<Bone>(Index(EndBone(hand)) - 1))->position();
  const Vec3 wrist = animator.bone(EndBone(hand))->position();
  const std::vector<Vec3> fingers = FarPartsOf(animator, hand, JointOf(animator, hand).position());
  const std::pair<Vec3, float> parts[] = {
      {wrist, kWristGirth}, {Lerp(wrist, fingers[0], 0.5f), kSkin}, {fingers[0], kSkin}, {fingers[1], kSkin}};
  Vec3 back;
  for (const auto& [part, girth] : parts) {
    const Hit face = Physics::Linecast(elbow + kDown * kElbowGirth, part + kDown * girth, solids);
    if (!face || Angle(face.normal, kUp) <= 45) continue;
    const Vec3 out = Normalized(Flat(face.normal));
    const Hit top = GroundOver(face.point - out * girth, JointOf(animator, hand).position().y, solids);
    if (!top || top.collider != face.collider || elbow.y >= top.point.y) continue;
    const Vec3 away = out * (Dot(face.point - part, out) + girth);
    if (SqrLength(away) > SqrLength(back)) back = away;
  }
  return back;
}

}  // namespace

void KeepLimbOutOfWalls(Animator& animator, Limb limb, LayerMask solids, bool running) {
  if (IsHand(limb) && SwingArmFromWallsBeside(animator, limb, solids)) return;
  constexpr float kSteepest = 45;     // Degrees from up of a face that the ground guards leave alone.
  constexpr float kHandWidth = 0.1f;  // Under a top's edge, where a hand that comes onto the top crosses it.
  const Vec3 joint = JointOf(animator, limb).position();
  const Vec3 elbow = animator.bone(static_cast<Bone>(Index(EndBone(limb)) - 1))->position();  // Or knee.
  const auto steep = [&](const Hit& hit) { return Angle(hit.normal, kUp) > kSteepest; };
  const std::vector<Vec3> parts = FarPartsOf(animator, limb, joint);
  Vec3 back;
  std::vector<Hit> walls;
  for (const Vec3 part : parts) {
    const Vec3 along = Normalized(part - joint), skin = part + along * kSkin;
    Hit wall = Physics::Linecast(joint, skin, solids);
    // The line to the skin under a toe on the ground meets the ground before the face that the toe is in.
    if (wall && !steep(wall)) wall = Physics::Linecast(joint, part, solids);
    if (!wall || !steep(wall) || !InSolid(*wall.collider, joint, part)) continue;
    // Under a top within their reach, as at a step, the ground guards lift the limb onto it instead; but not
    // where the forearm itself comes in through the face well under the top, as a running arm does that
    // swings in under a block's top: lifting the hand would leave the forearm there.
    const Hit fromElbow = Physics::Linecast(elbow, skin, solids);
    const Hit top = GroundOver(skin, joint.y, solids);
    const bool throughFace = IsHand(limb) && fromElbow && fromElbow.collider == wall.collider &&
                             steep(fromElbow) && fromElbow.point.y < top.point.y - kHandWidth;
    const bool liftedOntoTop = top && top.collider == wall.collider && !throughFace;
    // Out until the part is its skin's depth off the face, however slant the shoulder's line meets it.
    const float slant = std::max(-Dot(along, wall.normal), kSlantest);
    const Vec3 out = along * -((Dot(wall.point - part, wall.normal) + kSkin) / slant);
    if (!liftedOntoTop && SqrLength(out) > SqrLength(back)) back = out;
    walls.push_back(wall);
  }
  if (running && IsHand(limb))
    if (const Vec3 out = SwingingArmOutOfFace(animator, limb, solids); SqrLength(out) > SqrLength(back))
      back = out;
  if (IsZero(back)) return;
  // The goal set here replaces the hand ground guard's: the parts that it left to that guard, as the finger
  // tips that come onto a top while the knuckles come in through its face, are lifted from where the hand is
  // drawn back to.
  if (IsHand(limb)) back += kUp * HandDepth(animator, limb, solids, back);
  const SceneObject& end = *animator.bone(EndBone(limb));
  Pose goal{end.position() + back, end.rotation()};  // A hand is drawn back along its shoulder's line.
  if (!IsHand(limb)) {
    const Quat swing = SwingOutOfWalls(joint, end.position(), parts, walls);
    goal = {joint + swing * (end.position() - joint), swing * end.rotation()};
  }
  animator.SetIkPosition(limb, goal.position);
  animator.SetIkRotation(limb, goal.rotation);
  animator.SetIkPositionWeight(limb, 1);
  animator.SetIkRotationWeight(limb, 1);
}

bool StandsOnGround(const SceneObject& body, LayerMask ground) {
  constexpr float kReach = 0.1f;  // Above and below the root, which stands on the ground's surface.
  return Physics::Raycast(body.position() + kUp * kReach, kDown, 2 * kReach, ground).found;
}

void KeepHandOutOfGround(Animator& animator, Limb hand, LayerMask ground) {
  const float depth = HandDepth(animator, hand, ground);
  if (depth <= 0) return;
  const SceneObject& wrist = *animator.bone(EndBone(hand));
  animator.SetIkPosition(hand, wrist.position() + kUp * depth);
  animator.SetIkRotation(hand, wrist.rotation());
  animator.SetIkPositionWeight(hand, 1);
  animator.SetIkRotationWeight(hand, 1);
}

// Walking up a ramp, a clip's stride made for level ground puts the leading toes into it; on steps, a sole
// that bridges an edge has the edge in its middle.
void PlaceFoot(Animator& animator, Limb foot, FootGoal goal, Vec3 shift, LayerMask ground) {
  const SceneObject& ankle = *animator.bone(EndBone(foot));
  Pose planned{Lerp(ankle.position(), goal.place.position + shift, goal.positionWeight),
               Slerp(ankle.rotation(), goal.place.rotation, goal.rotationWeight)};
  const float depth = SoleDepth(animator, foot, planned, ground);
  if (depth > 0) {
    planned.position += kUp * depth;
    goal = {{planned.position - shift, planned.rotation}, 1, 1};
  }
  animator.SetIkPosition(foot, goal.place.position);
  animator.SetIkRotation(foot, goal.place.rotation);
  animator.SetIkPositionWeight(foot, goal.positionWeight);
  animator.SetIkRotationWeight(foot, goal.rotationWeight);
}

}  // namespace Kelvo_ThirdPerson

/*
 * Builds the template of a guest. A modular figure gets colliders, bodies and joints on its bones
 * for when it goes limp, and every collider also says which piece of clothing it stands for. Then
 * come the AiCharacter, the spots on its body where things are put, and the insides that the X-ray
 * shows. The order matters: bones are looked up by name, so the figure has to exist first, and
 * hands and feet borrow bodies that the limbs must already have.
 */
#include "content/scenes/club_door/customer.h"

#include "content/art/club/insides.h"
#include "content/art/layers.h"
#include "content/clips/customer_clips.h"
#include "content/controllers/club_controllers.h"
#include "content/templates/outfits/modular_character.h"
#include "engine/physics/joint.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace content::club_door {
namespace {

using namespace Orlesk;
using enum Bone;

// The result of the search is used unchecked, so the figure must already have all its bones.
SceneObject& BoneOf(const SceneObject& figure, Bone bone) { return *figure.FindChild(BoneName(bone)); }

// Marks the object of a collider with the slot it stands for and the body that moves it. The body
// may be on another object, as for a hand, which belongs to the forearm.
void StandFor(SceneObject& part, OutfitType slot, RigidBody& body) {
  part.SetLayer(kCustomerLayer);
  OnHit& hit = part.Add<OnHit>();
  hit.OutfitType = slot;
  hit.rb = body;
}

RigidBody& AddPart(SceneObject& bone, OutfitType slot, float mass) {
  RigidBody& body = bone.Add<RigidBody>();
  body.mass = mass;
  // While kinematic, the body follows the animated bone and forces don't move it. It stays so
  // until other code lets go of it.
  body.isKinematic = true;
  body.linearDamping = 0.1f;
  body.angularDamping = 0.6f;
  StandFor(bone, slot, body);
  return body;
}

struct Limits {
  // All are given as positive sizes; Hinge negates `back`.
  float back, forward, side, twist;  // Degrees.
};

// The part, which points along `along`, swings towards the front.
void Hinge(SceneObject& bone, Vec3 along, Limits limits) {
  Joint& joint = bone.Add<Joint>();
  joint.twistAxis = along;
  // A turn about along x forward carries `along` towards the front, which makes forward swings
  // positive. For a part that points up the axis is the x axis. A part that points straight
  // forward would give a zero vector, which has no direction.
  joint.swingAxis = Normalized(Cross(along, kForward));
  // The shin's {125, 0} becomes -125 to 0, so a knee folds only backwards, and the forearm's {0,
  // 130} makes an elbow fold only forwards.
  joint.minSwing = -limits.back;
  joint.maxSwing = limits.forward;
  joint.sideSwing = limits.side;
  joint.twist = limits.twist;
}

void AddLimbs(const SceneObject& figure) {
  // Only the right side is listed; the loop takes the opposite bones for the left. `end` is the
  // next joint, which gives the direction and length, and `beyond` carries the capsule on past it.
  const struct {
    Bone bone, end;
    OutfitType slot;
    float radius, beyond, mass;
    Limits limits;
  } limbs[] = {{RightUpperArm, RightLowerArm, OutfitType::Top, 0.055f, 0, 4, {50, 110, 60, 45}},
               {RightLowerArm, RightHand, OutfitType::Gloves, 0.048f, 0.14f, 3, {0, 130, 8, 40}},
               {RightUpperLeg, RightLowerLeg, OutfitType::Bottom, 0.088f, 0, 9, {20, 95, 30, 20}},
               {RightLowerLeg, RightFoot, OutfitType::Feet, 0.07f, 0.08f, 6, {125, 0, 4, 8}}};
  for (const auto& limb : limbs) {
    for (const bool left : {false, true}) {
      SceneObject& bone = BoneOf(figure, left ? Opposite(limb.bone) : limb.bone);
      const Vec3 span = RestOffset(left ? Opposite(limb.end) : limb.end), along = Normalized(span);
      const float length = Length(span) + limb.beyond;
      // A capsule is placed by its middle, so it is moved half its length along the limb. With a
      // span of 0.25 and 0.14 beyond it is 0.39 long and centred at 0.195, and starts at the
      // joint.
      bone.Add<CapsuleCollider>(limb.radius, length, along * length / 2.0f, along);
      AddPart(bone, limb.slot, limb.mass);
      Hinge(bone, along, limb.limits);
    }
  }
}

// The foot and the hand move with the shin and the forearm while the body is limp, and so belong to their
// bodies. Without their own shapes the toes and fingers of a body that lies down rest in the floor.
void AddEnds(const SceneObject& figure) {
  const struct {
    Bone bone, holder;
    OutfitType slot;
    Vec3 center, size;  // In the bone's frame, around a shoe or a curled hand.
  } ends[] = {
      {RightFoot, RightLowerLeg, OutfitType::Feet, {0, -0.03f, 0.07f}, {0.11f, 0.12f, 0.27f}},
      {RightHand, RightLowerArm, OutfitType::Gloves, {0.028f, -0.062f, 0.016f}, {0.12f, 0.19f, 0.12f}}};
  for (const auto& end : ends) {
    for (const bool left : {false, true}) {
      SceneObject& bone = BoneOf(figure, left ? Opposite(end.bone) : end.bone);
      // The table describes the right side, so the left needs its x mirrored.
      const Vec3 center = left ? Vec3{-end.center.x, end.center.y, end.center.z} : end.center;
      bone.Add<BoxCollider>(end.size, center);
      // The holder's body is dereferenced here, so AddLimbs must have run before.
      StandFor(bone, end.slot, *BoneOf(figure, left ? Opposite(end.holder) : end.holder).Get<RigidBody>());
    }
  }
}

// One body, with a collider for each thing that is worn on it.
void AddHead(SceneObject& head) {
  head.Add<SphereCollider>(0.115f, Vec3{0, 0.09f, 0.025f});
  // The face, the hat and both parts of the hair share this one body. They need separate child
  // objects because an OnHit names a single slot.
  RigidBody& body = AddPart(head, OutfitType::Face, 8);
  Hinge(head, kUp, {35, 40, 25, 50});
  StandFor(head.AddChild("Crown", {0, 0.27f, 0}).Add<BoxCollider>(Vec3{0.2f, 0.09f, 0.2f}).object(),
           OutfitType::Hat, body);
  StandFor(head.AddChild("Brow", {0, 0.195f, 0.08f}).Add<BoxCollider>(Vec3{0.18f, 0.06f, 0.08f}).object(),
           OutfitType::HairFront, body);
  StandFor(head.AddChild("Nape", {0, 0.12f, -0.035f}).Add<SphereCollider>(0.135f).object(),
           OutfitType::HairBack, body);
}

void AddRagdoll(const SceneObject& figure) {
  // The hips are the root of the ragdoll: they get a body but no joint. The masses add up to 88:
  // hips 16, spine 20, head 8, and 22 for the limbs of each side.
  SceneObject &hips = BoneOf(figure, Hips), &spine = BoneOf(figure, Spine);
  hips.Add<BoxCollider>(Vec3{0.32f, 0.2f, 0.22f}, Vec3{0, -0.03f, 0});
  AddPart(hips, OutfitType::Bottom, 16);
  spine.Add<BoxCollider>(Vec3{0.34f, 0.46f, 0.24f}, Vec3{0, 0.2f, 0.005f});
  AddPart(spine, OutfitType::Top, 20);
  Hinge(spine, kUp, {20, 40, 20, 30});
  AddHead(BoneOf(figure, Head));
  AddLimbs(figure);
  // Last, because it looks up the bodies that AddLimbs puts on the shins and forearms.
  AddEnds(figure);
}

void AddSpots(AiCharacter& customer) {
  // Each spot is a child of its bone, so whatever is put there follows the pose, limp or not.
  const auto spot = [&](Bone bone, const char* name, Vec3 offset, Quat turn = kIdentity) -> SceneObject& {
    return BoneOf(customer.object(), bone).AddChild(name, offset, turn);
  };
  // In front of the face and turned half round, so that its own forward points back at the head.
  customer.faceDiractionTrasnform = spot(Head, "Face marks", {0, 0.08f, 0.1f}, Yaw(180));
  customer.chestPosTransform = spot(Spine, "Under the top", {0, 0.08f, 0.14f});
  customer.leftHandPosTransform =
      spot(LeftHand, "In the left hand", {-0.06f, -0.11f, 0.03f}, Euler(0, 0, -45));
  customer.rightHandPosTransform =
      spot(RightHand, "In the right hand", {0.06f, -0.11f, 0.03f}, Euler(0, 0, 45));
  customer.leftPocketPosTransform = spot(Hips, "Left pocket", {-0.16f, -0.05f, 0.05f}, Yaw(30));
  customer.rightPocketPosTransform = spot(Hips, "Right pocket", {0.16f, -0.05f, 0.05f}, Yaw(-30));
}

SkinnedMeshRenderer& AddInside(const SceneObject& figure, SceneObject& parent, std::string name, MeshPtr mesh,
                               MaterialPtr material) {
  std::vector<Ref<SceneObject>> bones;
  // The list follows the order of Bone, so entry i is bone i and the front is the first bone.
  // These are the figure's own bones, which makes the insides move with the body.
  for (int i = 0; i < kBoneCount; ++i) bones.push_back(BoneOf(figure, static_cast<Bone>(i)));
  SkinnedMeshRenderer& renderer =
      parent.AddChild(std::move(name)).Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material), bones);
  renderer.rootBone = bones.front();
  renderer.castsShadows = false;
  return renderer;
}

void AddInsides(AiCharacter& customer) {
  SceneObject& all = customer.object().AddChild("Insides");
  // Filled before the skeleton is made, which starts out with the first of the three.
  for (const Color glow : {Rgb(0xF2EEDC), Rgb(0xB6FFC8), Rgb(0xC9F1FF)}) {
    customer.skeletonMaterials.push_back(Material::Unlit("Bone", glow));
  }
  customer.seletonMeshes = {
      AddInside(customer.object(), all, "Skeleton", insides::Skeleton(), customer.skeletonMaterials[0])};
  customer.vainsObjects = {
      AddInside(customer.object(), all, "Veins", insides::Veins(), Material::Unlit("Veins")).object()};
  customer.scanMRIImageTransform = all.AddChild("Scan");
  customer.scanMRIImageTransform->AddChild("Glow", {0, 1.05f, -0.25f}, Yaw(180))
      .Add<SpriteRenderer>(insides::Scan(), Vec2{1.3f, 2.6f});
  // Runs once all the insides are there, since a child added later would not be given the layer.
  all.SetLayerInChildren(kXRayLayer);
  // Comes after the skeleton, veins and scan have been assigned, and leaves the template at scan
  // type 0.
  customer.ScanType(0);
}

}  // namespace

AiCharacter& CustomerTemplate(SceneObject& watched) {
  SceneObject& object = SceneObject::CreateTemplate("Customer");
  // Makes the bones and eye sockets that everything below searches for.
  MakeModular(object);
  AddRagdoll(object);

  AiCharacter& customer = object.Add<AiCharacter>();
  customer.animator = object.Add<Animator>(CustomerController());
  customer.Hips = BoneOf(object, Hips);
  customer.headBone = BoneOf(object, Head);
  customer.leftEye.eyeTransform = object.FindChild("SocketLeft");
  customer.rightEye.eyeTransform = object.FindChild("SocketRight");
  customer.lookatHeadRig = object.Add<HeadAim>();
  customer.lookatHeadRig->target = watched;
  customer.lookatHeadRig->weight = 0.7f;  // A glance rather than a stare, until a walk or a fall sets it.
  AddSpots(customer);
  AddInsides(customer);

  customer.navMeshAgentSpeed = customer_clips::kWalkSpeed;  // The walk's own pace, so the feet never slide.
  // Degrees a second. At 1 a guest would turn on the spot for a minute or two before each walk from the door.
  customer.rotationSpeed = 300;
  customer.stopingDistance = 0.2f;  // The queue's spots are 1.2 m apart: at 1 m a guest stops a spot short.
  customer.groundLayerMask = LayerBit(kGroundLayer);
  customer.layerMask = LayerBit(kCharacterLayer);
  return customer;
}

}  // namespace content::club_door

#include "content/scenes/club_door/player.h"

#include "content/art/mesh_builder.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/ui/widgets.h"
#include "content/controllers/club_controllers.h"
#include "content/scenes/club_door/club_door.h"
#include "game/modes/crowd/player/hand_hits.h"

namespace content::club_door {

using namespace ui;

namespace {

using namespace Orlesk;

// A blow pushes by the distance from where it is struck to the part it lands on, so blows land from farther
// than a stamp's 1 m: from closer, a slap from behind barely tips a guest who walks off.
constexpr float kBlowReach = 1.8f;
constexpr Color kGlove = Rgb(0xFFF8EE);

std::vector<TexturePtr> StripedCloths(std::initializer_list<Color> colors) {
  std::vector<TexturePtr> cloths;
  for (const Color color : colors) {
    Painter cloth("Cloth", 32, 32, color);
    for (const float x : {0.125f, 0.375f, 0.625f, 0.875f})
      cloth.Line({x, 0}, {x, 1}, 0.03f, Lerp(color, kWhite, 0.2f));
    cloths.push_back(cloth.Finish(true));
  }
  return cloths;
}

MeshPtr Knuckles(float length) {
  MeshBuilder mesh;
  for (int i = 0; i < 4; ++i) {
    const float y = 0.035f - 0.0233f * i;
    mesh.Capsule({0, y, 0}, {0, y, length * (i == 3 ? 0.8f : 1)}, 0.0128f, kGlove.Shaded(i % 2 ? 0.94f : 1));
  }
  return mesh.Build("Fingers");
}

Animator& AddHand(SceneObject& eye, float side, MaterialPtr sleeve, HandsAnimationController& hands) {
  SceneObject& hand = eye.AddChild(side > 0 ? "Right hand" : "Left hand");
  const MeshPtr palm =
      MeshBuilder()
          .Ball({0, 0, 0.058f}, {0.024f, 0.052f, 0.062f}, kGlove)
          .Capsule({0, 0.035f, 0.095f}, {0, -0.035f, 0.095f}, 0.016f, kGlove)
          .Capsule({-0.008f * side, 0.03f, 0.035f}, {-0.04f * side, 0.055f, 0.085f}, 0.015f, kGlove)
          .Cylinder({0, 0, -0.03f}, {0, 0, 0.012f}, 0.04f, kWhite)
          .Ball({0.035f * side, 0.02f, -0.008f}, 0.009f, palette::kGold, 6)
          .Build("Palm");
  SceneObject& wrist = AddModel(hand, "Wrist", palm);
  const MeshPtr arm =
      MeshBuilder().Cone({0.06f * side, -0.1f, -0.5f}, {0, 0, -0.02f}, 0.065f, 0.046f, kWhite).Build();
  AddModel(wrist, "Sleeve", arm, kZero, kIdentity, std::move(sleeve));
  AddModel(AddModel(wrist, "Fingers", Knuckles(0.042f), {0, 0, 0.1f}), "Tips", Knuckles(0.036f),
           {0, 0, 0.044f});
  wrist.AddChild("Grip", {-0.028f * side, 0, 0.078f});
  hand.SetLayerInChildren(kHeldItemLayer);

  HandsAnimationEvents& events = hand.Add<HandsAnimationEvents>();
  events.isRightHand = side > 0;
  events.handController = hands;
  return hand.Add<Animator>(HandController(side));
}

Camera& AddEye(SceneObject& joint) {
  SceneObject& eye = joint.AddChild("Eye");
  eye.tag = "MainCamera";
  eye.Add<AudioListener>();
  CurveOf<Vec3> shake;
  for (int i = 0; i <= 6; ++i)
    shake.keys.push_back({0.04f * i, i % 6 ? Vec3{i % 2 ? 1 : -1, i % 3 - 1, 0} * 0.012f : kZero});
  eye.Add<ClipPlayer>(std::vector{MakeClip({"CameraNoise", 0.24f, true, {PositionTrack("", shake)}})});

  Camera& overlay = eye.AddChild("Hands camera").Add<Camera>();  // So that hands never sink into a wall.
  overlay.layers = LayerBit(kHeldItemLayer);
  overlay.background = Camera::Background::Keep;
  overlay.depth = 1;
  overlay.nearClip = 0.05f;
  overlay.shadows = false;

  Camera& camera = eye.Add<Camera>();
  camera.layers = kSeenByEye;
  return camera;
}

void AddSights(FirstPersonController& body) {
  SceneObject& canvas = body.object().AddChild("Sights").Add<Canvas>().object();
  AddImage(canvas, "Crosshair", {.size = {18, 18}, .fullBleed = true}, nullptr);
  body.crosshairImage = theme::SpriteOf(Painter("Crosshair", 36, 36)
                                            .Disc({0.5f, 0.5f}, 0.34f, theme::kShade)
                                            .Disc({0.5f, 0.5f}, 0.2f, kWhite)
                                            .Finish());
  SceneObject& bar = AddBox(canvas, "Sprint").Add<UiGroup>().object();
  body.sprintBarBG = AddImage(bar, "Track", Box::At(kBottom, {0, 110}, {}), nullptr, theme::kShade);
  body.sprintBar = AddImage(bar, "Fill", Box::At(kBottom, {0, 111}, {}), nullptr, theme::kGo);
}

FirstPersonController& AddBody(SceneObject& player) {
  player.Add<CapsuleCollider>(0.3f, 1.7f).friction = 0;
  RigidBody& rigid = player.Add<RigidBody>();
  rigid.freezeRotation = true;
  FirstPersonController& body = player.Add<FirstPersonController>();
  body.joint = player.AddChild("Joint", {0, 0.6f, 0});
  body.playerCamera = AddEye(*body.joint);
  // Left Control lowers it; a crouch on top would squash the eye and the hands, which hang under the
  // body, to three quarters of their height.
  body.enableCrouch = false;
  // The eye hovers about a head's height over the floor: at 50 degrees it could not see a guest knocked
  // down at its feet, or what falls out of its clothes, without backing away.
  body.maxLookAngle = 70;
  body.flySpeed = 4;  // Metres a second, in a cage 4.8 m by 5.8 m.
  // The room is built to a person's size: from 2 m the eye, 0.6 m over the body, would float more than a
  // stamp's 1 m over a guest's chest, and up to 50 m it would leave the cage over its 3 m bars.
  body.minFlyHeight = 0.95f;
  body.maxFlyHeight = 1.5f;
  body.flybobAmount = 0.0002f;  // Metres added every frame: 0.1 would throw it from one limit to the other.
  AddSights(body);
  return body;
}

// It reaches back past the eye, so rays from there start inside it and pass through.
ColliderDetector& AddDetector(SceneObject& eye) {
  SceneObject& zone =
      AddZone(eye, "Detector", {0, 0, kBlowReach / 2 - 0.1f}, {0.16f, 0.16f, kBlowReach + 0.2f});
  zone.Add<RigidBody>().isKinematic = true;
  return zone.Add<ColliderDetector>();
}

}  // namespace

void AddPlayer(GameManager& hub) {
  SceneObject& object = SceneObject::Create("Player", {0.2f, 1, 2.8f}, Yaw(35));
  object.tag = "Player";
  object.SetLayer(kCharacterLayer);
  FirstPersonController& body = AddBody(object);
  SceneObject& eye = body.playerCamera->object();

  hub.monkeyPlayerMat = Material::Lit("Sleeve");
  hub.monkeyPlayerTextures = StripedCloths({palette::kVelvet, Rgb(0x2B3A8F), Rgb(0xB02A45)});
  hub.kidMonkeyMat = Material::Lit("Plush");
  hub.kidMonkeyTextures = StripedCloths({palette::kWood, Rgb(0xFF9FD0), palette::kBalance});
  HandsAnimationController& hands = object.Add<HandsAnimationController>();
  body.walking_arm_left = hands.leftHandAnim = AddHand(eye, -1, hub.monkeyPlayerMat, hands);
  body.walking_arm_right = hands.rightHandAnim = AddHand(eye, 1, hub.monkeyPlayerMat, hands);

  PlayerDetection& player = object.Add<PlayerDetection>();
  player.uiManager = hub.uIManager;
  player._camera = body.playerCamera;
  player._firstPersonController = body;
  player._interactMask = LayerBit(kDefaultLayer) | LayerBit(kGroundLayer) | LayerBit(kCustomerLayer);
  player._detector = AddDetector(eye);
  player.pickedItemTransform = hands.rightHandAnim->object().FindChild("Grip");
  player.throwItemTransform = eye.AddChild("Throw", {0.05f, -0.08f, 0.45f}, Euler(-7, 0, 0));
  player.rightHandDirTransform = eye.AddChild("From the right", {0.35f, -0.1f, 0.7f});
  player.leftHandDirTransform = eye.AddChild("From the left", {-0.35f, -0.1f, 0.7f});
  AddGadgets(player);

  hub.playerTransform = object;
  hub.playerDefaultLookAt = SceneObject::Create("Door", {0, 1.6f, 8});
  object.SetActive(false);  // Until the intro is over.
}

}  // namespace content::club_door

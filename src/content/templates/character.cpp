/*
 * Assembles the player as two roots: a body with figure, animator, capsule, movement systems,
 * sounds and foot IK, and a camera that follows it. AddCharacter returns both, and
 * AddCharacterTouchControls then looks up components on each to connect the touch area. The Order
 * values fix who runs first in a frame, whatever order the components are added in.
 */
#include "content/templates/character.h"

#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/art/ui/touch_widgets.h"
#include "content/controllers/character_controller.h"
#include "content/controllers/parkour_states.h"
#include "content/templates/footsteps.h"
#include "content/templates/move_sounds.h"
#include "engine/audio/audio_source.h"
#include "game/core/camera/look_mode.h"
#include "game/core/feet/foot_ik.h"
#include "game/core/locomotion/air_time.h"
#include "game/parkour/climb_controller.h"
#include "game/parkour/climb_down_view.h"
#include "game/parkour/parkour_controller.h"
#include "game/parkour/parkour_input_manager.h"

namespace content {
namespace {

using namespace Kelvo_ParkourSystem;
using namespace Kelvo_ThirdPerson;

// Input is read, replaced by the touch area and turned into a direction before any system moves the body.
enum Order { kLensOrder = -50, kLookModeOrder, kInputOrder, kTouchAreaOrder, kLocomotionOrder };

// The centre is half the height plus the skin above the origin, 0.85 + skinWidth, so the capsule's
// underside floats one skin width up and the body's origin can rest at floor level.
void AddCapsule(SceneObject& body) {
  constexpr float kHeight = 1.7f;
  CharacterController& capsule = body.Add<CharacterController>(0.22f, kHeight);
  capsule.SetCenter(kUp * (kHeight / 2 + capsule.skinWidth));
  body.SetLayer(kCharacterLayer);
}

// Both input managers run at -48 and LocomotionController at -46. That leaves -47 for the touch
// area, which can then replace the input before it is used.
void AddSystems(SceneObject& body, const CharacterOptions& options) {
  body.Add<LocomotionInputManager>().SetOrder(kInputOrder);
  body.Add<EnvironmentScanner>();
  LocomotionController& locomotion = body.Add<LocomotionController>();
  locomotion.SetOrder(kLocomotionOrder);
  locomotion.verticalJump = options.verticalJump;
  locomotion.playQuickStopAnimation = options.quickStop;
  locomotion.runToStopThreshhold = 0.7f;  // A walk just stops.
  // Centred, it feels every edge and slope that the capsule can rest on, and no wall.
  locomotion.groundCheckOffset = {0, 0.13f, 0};
  locomotion.acceleration = 14;
  locomotion.deceleration = 14;
  locomotion.balanceWalkDetectionType = BalanceWalkDetectionType::Both;

  body.Add<AnimatorRootmotionController>();
  body.Add<ParkourInputManager>().SetOrder(kInputOrder);
  ParkourController& parkour = body.Add<ParkourController>();
  parkour.parkourActions = ObstacleActions();
  parkour.EnableWallRun = options.wallRun;
  ClimbController& climbing = body.Add<ClimbController>();
  climbing.pressInputToClimb = options.springUpWalls;

  // Comes after the three are added, since it refers to them.
  body.Add<PlayerController>().managedScripts = {locomotion, parkour, climbing};
  body.Add<AirTime>();
}

// Each call makes settings of its own, so tuning one camera state leaves the others alone.
CameraSettingsPtr Profile(float distance, float pivotHeight, float followSmoothTime) {
  return std::make_shared<CameraSettings>(CameraSettings{.distance = distance,
                                                         .framingOffset = {0, pivotHeight, 0},
                                                         .followSmoothTime = followSmoothTime,
                                                         .serialized = true});
}

CameraController& AddFollowCamera(SceneObject& body) {
  const float yaw = body.eulerAngles().y;
  // A root rather than a child of the body, so that the body's turns do not swing it round. It
  // starts 4 m behind and 2.3 m above, in the body's own frame.
  SceneObject& eye = SceneObject::Create("Camera", body.TransformPoint({0, 2.3f, -4}), Yaw(yaw));
  eye.tag = "MainCamera";
  eye.Add<Camera>().SetOrder(kLensOrder);
  eye.Add<AudioListener>();

  CameraController& camera = eye.Add<CameraController>();
  camera.followTarget = body;
  camera.rotationX = 13;
  // Both angles start at the body's yaw, so that the view opens from behind whichever way the
  // character faces.
  camera.rotationY = camera.yRot = yaw;
  camera.cameraShakeAmount = 12;
  camera.collisionPadding = 0.12f;
  // kCharacterLayer is left out, so that the player's own capsule does not push the camera in.
  camera.collisionLayers = LayerBit(kDefaultLayer) | LayerBit(kLedgeLayer);  // A ledge is as solid as a wall.
  camera.defaultSettings = Profile(3.8f, 1.5f, 0.09f);
  camera.overrideCameraSettings = {{CameraState::Parkour, Profile(4.1f, 1.4f, 0.14f)},
                                   // Above the hands, so that a roof or the head does not fill the view.
                                   {CameraState::Climbing, Profile(4.6f, 2.15f, 0.16f)},
                                   {CameraState::Crouching, Profile(3.6f, 1.3f, 0.09f)}};
  LookMode& look = eye.Add<LookMode>();
  look.SetOrder(kLookModeOrder);
  look.cameraController = camera;
  eye.Add<ClimbDownView>();
  return camera;
}

}  // namespace

Character AddCharacter(Vec3 position, float yaw, const CharacterOptions& options) {
  SceneObject& body = SceneObject::Create("Player", position, Yaw(yaw));
  body.tag = "Player";
  SceneObject& root = body.AddChild("Root");
  // The figures must be in place before AddFootsteps below, which searches the body's subtree once
  // for foot bones; a skeleton added later would get no foot triggers.
  if (options.addFigures) {
    options.addFigures(root);
  } else {
    AddFigure(root, "Boy", BoyLook());
  }
  body.Add<Animator>(CharacterAnimations());
  AddCapsule(body);
  AddSystems(body, options);
  AddFootsteps(body);
  AddMoveSounds(body);

  // Added even when the option is off, in which case only IkEnabled is false. Its root is the
  // child that holds the figures, not the body with the capsule.
  FootIK& feet = body.Add<FootIK>();
  feet.root = root;
  feet.IkEnabled = options.footIk;
  feet.footOffset = kAnkleHeight;
  return {body, AddFollowCamera(body)};
}

// Expects a character from AddCharacter: the body must carry a LocomotionInputManager and the
// camera a LookMode.
void AddCharacterTouchControls(SceneObject& canvas, const Character& character) {
  using namespace ui;
  SceneObject& layer = AddTouchLayer(canvas);
  // The full-screen area goes in before the stick and buttons, so that they lie over it.
  auto& area = AddBox(layer, "Look area", Box::FullScreen()).Add<MobileCameraInputController>();
  area.SetOrder(kTouchAreaOrder);
  area.locomotionInput = character.body.Get<LocomotionInputManager>();
  character.camera.Get<LookMode>()->touchArea = area;

  AddStick(layer);
  // Offsets run from the bottom right corner, so a negative x goes left. Jump, 160 wide at -36,
  // reaches to -196, and Drop at -216 leaves a gap of 20; resizing one button means shifting its
  // neighbours.
  const auto at = [](Vec2 offset, float size) { return Box::At(kBottomRight, offset, Vec2(size)); };
  AddTouchButton(layer, "Jump", at({-36, 36}, 160), KeyCode::Space, Icon::Up, theme::kGo);
  AddTouchButton(layer, "Drop", at({-216, 28}, 112), KeyCode::E, Icon::Down, theme::kOrange);
  AddTouchButton(layer, "Sprint", at({-206, 160}, 112), KeyCode::LeftShift, Icon::Run, theme::kSky);
  AddTouchButton(layer, "Leap", at({-60, 216}, 112), KeyCode::Q, Icon::Bolt, theme::kRose);
  AddTouchButton(layer, "Walk", at({-348, 28}, 96), KeyCode::Tab, Icon::Person);
}

}  // namespace content

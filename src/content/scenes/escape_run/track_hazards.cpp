/*
 * Adds the pieces that kill or block: rotting boards, balls that roll between two chutes, a spiked
 * arm, and a gate and a bridge worked from a switch on a side beam. Like the other pieces they are
 * built at the track's pose, note their cues and move the pose past themselves; a cue that means
 * waiting also carries the hazard to watch. Switches work by turning whole objects on and off,
 * colliders included, so a target is put in its opposite state while the course is built.
 */
#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/prison/prison_props.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/escape_run/track.h"
#include "content/templates/every_frame.h"
#include "content/templates/footsteps.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/modes/escape_run/extras/scene_props.h"
#include "game/modes/escape_run/progress/destroy.h"
#include "game/modes/escape_run/progress/enemy_ball.h"
#include "game/modes/escape_run/progress/trigger_object_activator.h"

namespace content {
namespace {

using enum Cue::Move;
using namespace prison;

constexpr float kBallRadius = 1.1f;
constexpr Color kSwitchBlue = Rgb(0x2F7BFF);

SceneObject& AddDetail(SceneObject& parent, const char* name, MeshPtr mesh, Vec3 position = kZero,
                       Quat rotation = kIdentity) {
  SceneObject& model = AddModel(parent, name, std::move(mesh), position, rotation);
  model.SetLayer(kDetailLayer);
  return model;
}

MeshPtr BoardsMesh(Vec2 size) {
  constexpr int kBoards = 6;
  MeshBuilder mesh;
  for (int i = 0; i < kBoards; ++i) {
    // The remainders give an uneven but repeatable look: the boards shift by -0.08, 0.08 and 0 m
    // in turn, and the yaw below runs through -2, 0, 2, -1, 1 and -2 degrees.
    const Vec3 middle{0.08f * (i * 5 % 3 - 1), -0.07f, size.y * ((i + 0.5f) / kBoards - 0.5f)};
    mesh.Box(middle, {size.x, 0.14f, size.y / kBoards - 0.06f},
             i % 2 ? palette::kWood : palette::kWood.Shaded(0.8f), Yaw(i * 7 % 5 - 2));
  }
  for (const float side : {-1.0f, 1.0f})
    mesh.Box({side * (size.x / 2 - 0.25f), -0.13f, 0}, {0.24f, 0.3f, size.y}, palette::kDeadly);
  return mesh.Build("Boards");
}

// A tunnel's mouth, which opens along +z, for a ball to come out of or go into.
void AddChute(SceneObject& piece, Vec3 floor, Quat facing) {
  SceneObject& chute =
      AddBlock(piece, "Chute", floor + kUp * 1.6f, {3.2f, 3.2f, 3}, kIron, palette::kDeadly, facing);
  MeshBuilder mesh;
  // The hole is centred 1.25 m above the floor with a radius of 1.25, so it touches the floor and
  // a ball of radius 1.1 fits through. It ends 3 cm in front of the block's face at 1.5, or the
  // block would hide it.
  mesh.Cylinder({0, -0.35f, 1.4f}, {0, -0.35f, 1.53f}, 1.25f, palette::kInk, 14)
      .Ring({0, -0.35f, 1.53f}, kForward, 1.3f, 0.12f, palette::kDeadly);
  AddScenery(chute, "Mouth", mesh.Build());
}

SceneObject& AddBall(SceneObject& piece, Vec3 from, Vec3 to, float speed, float laneWidth) {
  // The two ends must differ, as their difference gives the heading. The chute at the far end is
  // turned about, so that both mouths open on the lane.
  const Quat heading = LookRotation(to - from);
  AddChute(piece, from, heading);
  AddChute(piece, to, heading * Yaw(180));
  MeshBuilder lane;
  lane.At((from + to) / 2.0f, heading)
      .Tiles(kUp * 0.024f, {laneWidth, Distance(from, to)}, laneWidth, Rgb(0xF2A0AE), Rgb(0xE88C9C));
  AddScenery(piece, "Lane", lane.Build());

  SceneObject& ball = piece.AddChild("Ball", from + kUp * kBallRadius, heading);
  ball.SetLayer(kUnqueriedLayer);  // Nothing to vault or stand on.
  ball.Add<RigidBody>().isKinematic = true;
  ball.Add<SphereCollider>(kBallRadius);
  EnemyBall& rolling = ball.Add<EnemyBall>();
  rolling.pointA = piece.AddChild("From", from + kUp * kBallRadius);
  rolling.pointB = piece.AddChild("To", to + kUp * kBallRadius);
  rolling.speed = speed;
  // Rolling without slipping takes speed over radius in radians a second: 6.5 m/s on 1.1 m is
  // about 339 degrees a second. Only the striped model spins, so the ball's own heading stays as
  // it is.
  AddDetail(ball, "Stripes", StripedBallMesh(kBallRadius)).Add<RotateObject>().speed =
      speed / kBallRadius * kRadToDeg;
  return ball;
}

void Switch(SceneObject& zone, SceneObject& target, bool on) {
  // One activator serves one target. A zone may carry several, which is how a single step on a
  // switch hides its button, sounds the chime and moves a bridge.
  TriggerObjectActivator& activator = zone.Add<TriggerObjectActivator>();
  activator.targetObjects = {target};
  activator.enableOnTrigger = on;
  target.SetActive(!on);
}

}  // namespace

Track& Track::RottenBoards(float seconds) {
  constexpr Vec2 kSize{3.2f, 3.2f};
  SceneObject& platform = Piece("Rotten boards").AddChild("Platform", kForward * (kSize.y / 2));
  platform.Add<BoxCollider>(Vec3{kSize.x, 0.3f, kSize.y}, kDown * 0.15f);
  const Ref<destroy> rot = platform.Add<destroy>();
  // The delay belongs to the component, and the frame callback below only reads whether the
  // platform is doomed, then rocks the model by up to 2.2 degrees. The collider is on the platform
  // and does not rock with it.
  rot->destroyDelay = seconds;
  const Ref<SceneObject> boards = AddDetail(platform, "Boards", BoardsMesh(kSize));
  const Ref<SceneObject> creak = AddSoundOnEnable(platform, sounds::Thud(), mix::Bus::Effects).object();
  // Off until the boards are doomed, because the sound plays on being enabled.
  creak->SetActive(false);
  platform.Add<EveryFrame>([rot, boards, creak] {
    const float shake = rot->doomed() ? 2.2f : 0;
    boards->SetLocalEulerAngles(Vec3{std::sin(Time::now() * 37), 0, std::sin(Time::now() * 29)} * shake);
    creak->SetActive(rot->doomed());
  });
  course_.footprints.push_back(platform.Get<Collider>()->bounds());
  // Without this a Gap laid next would paint its stripes by the width of the floor before the
  // boards.
  lastWidth_ = 0;
  Advance(kForward * kSize.y);
  return *this;
}

Track& Track::CrossingBall(float side, float speed) {
  constexpr float kReach = 8, kLane = 3.2f;
  Deck(4);
  SceneObject& piece = Piece("Crossing");
  // The floor runs 1.5 m past each end of the ball's path, which is half the depth of a chute, so
  // the chutes stand fully on it.
  AddPier(piece, {-kReach - 1.5f, 0}, {kReach + 1.5f, kLane});
  SceneObject& ball =
      AddBall(piece, {side * kReach, 0, kLane / 2}, {-side * kReach, 0, kLane / 2}, speed, 2.4f);
  // The runner waits 1.2 m back, on the deck just laid, and the next cue lies a metre beyond the
  // lane, so the crossing is made in one run.
  Note(AwaitBall, kBack * 1.2f, kZero, ball);
  Note(Pass, kForward * (kLane + 1));
  Advance(kForward * kLane);
  return Deck(3);
}

// The way joins a narrow lane from the left, runs up it from bay to bay, and leaves it to the right.
Track& Track::BoulderRun() {
  constexpr float kLength = 42, kHalf = 1.3f, kBay = 3.6f, kSide = kHalf + kWidth / 2;
  SceneObject& piece = Piece("Boulder run");
  // The lane's middle is at 3.8 and its left side at 2.5, flush with the right side of the entry
  // floor. The ball comes from the far end towards the runner.
  const float lane = kWidth / 2 + kHalf;
  AddPier(piece, {-kWidth / 2, 0}, {kWidth / 2, 8});
  AddPier(piece, {lane - kHalf, 0.5f}, {lane + kHalf, kLength + 7});
  SceneObject& ball = AddBall(piece, {lane, 0, kLength + 5.5f}, {lane, 0, 2}, 6.5f, 2.2f);
  // The first place to wait is on the entry floor, 2.6 m from the lane's middle. Each round of the
  // loop notes the run from the current refuge to the next bay, then makes that bay the refuge.
  Vec3 refuge{lane - 2.6f, 0, 6.4f};
  for (const float z : {17.0f, 28.0f, kLength - 2}) {
    // The exact comparison holds, since 17, 28 and 40 are whole numbers that a float stores
    // without rounding. The last bay is as wide as a floor and reaches to the end of the lane,
    // because it is also the way out.
    const bool last = z == kLength - 2;
    const float side = z == 28 ? -1.0f : 1.0f, edge = lane + side * kHalf,
                outer = edge + side * (last ? kWidth : 2.6f);
    AddPier(piece, {std::min(edge, outer), z - kBay / 2},
            {std::max(edge, outer), last ? kLength + 7 : z + kBay / 2});
    Note(AwaitBall, refuge, kZero, ball);
    Note(Pass, {lane, 0, refuge.z + 1});
    Note(Pass, {lane, 0, z - 0.3f});
    refuge = {lane + side * 2.6f, 0, z};
  }
  Note(Pass, {lane + kSide, 0, kLength});
  Advance({lane + kSide, 0, kLength + 7});
  return *this;
}

Track& Track::Sweeper(float degreesPerSecond) {
  constexpr float kHalf = 4.5f, kReach = 4.4f;
  SceneObject& piece = Piece("Sweeper");
  AddPier(piece, {-kHalf, 0}, {kHalf, 2 * kHalf});
  const Vec3 middle = kForward * kHalf;
  MeshBuilder base, arm;
  base.Cylinder(kZero, kUp * 0.02f, kReach, Rgb(0xF2A0AE), 28)
      .Cone(kZero, kUp * 2.4f, 0.6f, 0.35f, kIron)
      .Ball(kUp * 2.5f, 0.4f, palette::kDeadly);
  AddScenery(piece, "Mixer", base.Build(), middle).Add<CapsuleCollider>(0.5f, 3, kUp * 1.5f);
  // Seven pieces of 0.6 m starting at 0.2 end at 4.4, the reach used for the painted disc and for
  // the deadly zone.
  for (int i = 0; i < 7; ++i) {
    const Vec3 from{0, 1, 0.2f + i * 0.6f};
    arm.Cylinder(from, from + kForward * 0.6f, 0.28f, i % 2 ? kWhite : palette::kDeadly, 8);
    for (const Vec3 spike : {kUp, kLeft, kRight})
      arm.Cone(from + kForward * 0.3f, from + kForward * 0.3f + spike * 0.55f, 0.18f, 0, palette::kSteel, 4);
  }
  SceneObject& rotor = AddDetail(piece, "Arm", arm.Build(), middle);
  RotateObject& turning = rotor.Add<RotateObject>();
  turning.rotationAxis = kUp;
  turning.speed = degreesPerSecond;
  rotor.Add<RigidBody>().isKinematic = true;
  // A child of the rotor, so it turns with the arm. It covers heights from 0.7 to 1.3 m and is
  // half a metre wide, narrower than the spikes, which stick out 0.55 m to each side.
  AddZone(rotor, "Spikes", {0, 1, kReach / 2}, {0.5f, 0.6f, kReach}).tag = "DeathZone";
  // Both cues keep 1.3 m to the right, because the post in the middle is solid.
  Note(AwaitSweeper, {1.3f, 0, -1}, kZero, rotor);
  Note(Pass, {1.3f, 0, 2 * kHalf + 1.2f});
  Advance(kForward * (2 * kHalf));
  return *this;
}

// At the end of a beam to one side of the deck. Returns its trigger.
SceneObject& Track::AddSwitch(SceneObject& piece, float side, float z) {
  // The island's centre is 2.5 + 4 + 1.6 = 8.1 m out, so the beam exactly spans the space from the
  // deck's side at 2.5 to the island's edge at 6.5.
  constexpr float kBeam = 4, kHalf = 1.6f, kOut = kWidth / 2 + kBeam + kHalf;
  const Vec3 spot{side * kOut, 0, z};
  AddPier(piece, {spot.x - kHalf, z - kHalf}, {spot.x + kHalf, z + kHalf});
  AddBlock(piece, "Beam", {side * (kWidth + kBeam) / 2, -0.12f, z}, {0.5f, 0.24f, kBeam}, palette::kBalance,
           Yaw(90))
      .tag = "NarrowBeam";
  MeshBuilder mesh;
  AddScenery(piece, "Socket",
             mesh.Cylinder(kZero, kUp * 0.05f, 1.05f, kIron, 16)
                 .Cylinder(kZero, kUp * 0.07f, 0.85f, palette::kLeaves, 16)
                 .Build(),
             spot);
  mesh.Cone(kZero, kUp * 0.25f, 0.95f, 0.8f, kSwitchBlue, 16)
      .Cone(kUp * 2.3f, kUp * 2.9f, 0, 0.5f, kSwitchBlue, 4);
  SceneObject& button =
      AddDetail(piece, "Button", mesh.Box(kUp * 3.15f, {0.3f, 0.5f, 0.3f}, kSwitchBlue).Build(), spot);
  button.Add<RotateObject>().rotationAxis = kUp;
  SceneObject& zone = AddZone(piece, "Switch", spot + kUp * 0.5f, {1.6f, 1, 1.6f});
  Switch(zone, button, false);
  // Switch turns the chime's object off now, and the zone turns it on, which is what plays it.
  Switch(zone, AddSoundOnEnable(piece, sounds::Chime(), mix::Bus::Effects).object(), true);
  // Out to the switch and back to the deck. Note works from the pose, so callers must use this
  // before Deck moves it.
  for (const Vec3 stop : {Vec3{0, 0, z}, spot, Vec3{0, 0, z}}) Note(Stand, stop);
  return zone;
}

Track& Track::Gate(float side) {
  constexpr float kAt = 8, kHeight = 4;
  SceneObject& piece = Piece("Gatehouse");
  for (const float x : {-3.4f, 3.4f})
    AddWall(piece, {x - 0.9f, -pose_.position.y, kAt - 1}, {x + 0.9f, kHeight + 1.6f, kAt + 1});
  AddBlock(piece, "Lintel", {0, kHeight + 0.5f, kAt}, {kWidth, 1, 1.4f}, kSwitchBlue);
  MeshBuilder mesh;
  DrawBars(mesh, kWidth, kHeight);
  SceneObject& gate =
      AddModel(piece, "Gate", mesh.Box(kUp * 1.6f, {0.9f, 0.9f, 0.2f}, kSwitchBlue).Build(), kForward * kAt);
  gate.Add<BoxCollider>(Vec3{kWidth, kHeight, 0.2f}, kUp * (kHeight / 2));
  // Opening the gate means switching it off, and its collider goes with it.
  Switch(AddSwitch(piece, side, 3), gate, false);
  return Deck(kAt + 3);
}

Track& Track::Drawbridge(float side) {
  constexpr float kDeck = 7, kSpan = 11;
  SceneObject& piece = Piece("Drawbridge");
  MeshBuilder mesh;
  for (float z = 0.5f; z < kSpan; ++z) mesh.Box({0, -0.1f, z}, {3, 0.2f, 0.94f}, palette::kWood);
  for (const float x : {-1.5f, 1.5f}) mesh.Box({x, -0.1f, kSpan / 2}, {0.2f, 0.3f, kSpan}, kSwitchBlue);
  SceneObject& bridge =
      AddModel(piece, "Bridge", mesh.Build(), kForward * kDeck, kIdentity, SurfaceMaterial(kWoodSurface));
  bridge.Add<BoxCollider>(Vec3{3, 0.2f, kSpan}, Vec3{0, -0.1f, kSpan / 2});
  // The same mesh stands at the far side, turned to face back and tipped up by 70 degrees. It
  // shows where the bridge is until the switch swaps it for the level one, the only one of the two
  // given a collider here.
  SceneObject& raised = AddModel(piece, "Raised bridge", bridge.Get<MeshRenderer>()->mesh,
                                 kForward * (kDeck + kSpan), Euler(-70, 180, 0));
  SceneObject& zone = AddSwitch(piece, side, 3);
  Switch(zone, bridge, true);
  Switch(zone, raised, false);
  Deck(kDeck);
  // Deck has brought the pose to the near end of the span, so this cue is a metre past its far
  // end.
  Note(Pass, kForward * (kSpan + 1));
  Advance(kForward * kSpan);
  return *this;
}

}  // namespace content

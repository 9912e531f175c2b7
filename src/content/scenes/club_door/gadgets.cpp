/*
 * Builds the gadgets that the player can hold and lists them in gunsObjects. Each Make function
 * hangs a model with its component under the player's hand, wires its fields, and calls Stow,
 * which puts it on the held-item layer, hides it and wraps it in a WeaponObject. What must not be
 * on that layer, such as the water jet, the notes and the sling's arc, is added after Stow. The
 * player needs its camera, its hand's transform and its HandsAnimationController before any of
 * this runs.
 */
#include "content/art/club/club_sounds.h"
#include "content/art/club/effects.h"
#include "content/art/club/things.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/club_door/items.h"
#include "content/scenes/club_door/player.h"
#include "engine/animation/controller.h"
#include "engine/render/texture.h"
#include "game/modes/crowd/gadgets/bat.h"
#include "game/modes/crowd/gadgets/projectile.h"
#include "game/modes/crowd/gadgets/ranged_gun.h"
#include "game/modes/crowd/gadgets/scaner.h"
#include "game/modes/crowd/gadgets/sling_shot.h"
#include "game/modes/crowd/gadgets/spring_punch.h"
#include "game/modes/crowd/gadgets/stamp.h"
#include "game/modes/crowd/gadgets/trajectory.h"
#include "game/modes/crowd/gadgets/trumpet.h"
#include "game/modes/crowd/gadgets/x_ray.h"

namespace content::club_door {
namespace {

using namespace Orlesk;

// Shared by the sling and its arc. With two different speeds the line drawn would not be the path
// of the bullet.
constexpr float kBulletSpeed = 13;

template <class T>
T& AddHeld(PlayerDetection& player, MeshPtr mesh, Vec3 angles = kZero) {
  // `mesh` is passed as a copy because its name is read in the same call, and a move could empty
  // it first.
  return AddModel(*player.pickedItemTransform, mesh->name, mesh, kZero, Euler(angles)).template Add<T>();
}

// Everything under the gadget by now is drawn with the hands; particles, added later, belong to the world.
WeaponObject Stow(Gun& gun) {
  gun.object().SetLayerInChildren(kHeldItemLayer);
  // Hidden until something takes it in hand. The list returned with the gun names the objects that
  // belong to the gadget.
  gun.object().SetActive(false);
  return {{gun.object()}, gun};
}

// `clip` may be null, as for the sling, which keeps its sound in a field of its own.
AudioSource& AddVoice(Gun& gun, AudioClipPtr clip, bool loop = false) {
  AudioSource& source = AddRoutedSource(gun.object(), mix::Bus::Effects, std::move(clip));
  source.loop = loop;
  return source;
}

SceneObject& AddLamp(Gun& gun, Vec3 position, float radius, Color color) {
  return AddModel(gun.object(), "Lamp", MeshBuilder().Ball(kZero, radius, color, 8).Build(), position,
                  kIdentity, GlowingMaterial());
}

// The bat and the frying pan are both a Bat; only the mesh and the two indices tell them apart.
WeaponObject MakeClub(PlayerDetection& player, MeshPtr mesh, int effect, int sound) {
  Bat& bat = AddHeld<Bat>(player, std::move(mesh), {22, 0, -10});
  bat.handsController = player.Get<HandsAnimationController>();
  WeaponObject weapon = Stow(bat);
  weapon.effectIndex = effect;
  weapon.hitSoundIndex = sound;
  return weapon;
}

WeaponObject MakeWaterGun(PlayerDetection& player) {
  RangedGun& gun = AddHeld<RangedGun>(player, things::WaterGun());
  // The lamp sits at the muzzle, 0.005 behind the point where the jet starts.
  gun.Laser = AddLamp(gun, {0, 0.09f, 0.285f}, 0.014f, Rgb(0xBFF0FF));
  gun.useRaycast = true;
  gun.playerCamera = player._camera;
  AddVoice(gun, club_sounds::Hiss(), true);
  WeaponObject weapon = Stow(gun);
  weapon.isRangedWeapon = true;
  gun.water = effects::AddWaterJet(gun.object(), {0, 0.09f, 0.29f});
  return weapon;
}

WeaponObject MakeScanner(PlayerDetection& player) {
  Scaner& scanner = AddHeld<Scaner>(player, things::Scanner(), {20, 0, 0});
  scanner.handsAnimationController = player.Get<HandsAnimationController>();
  scanner.blink = AddLamp(scanner, {0, 0.345f, -0.005f}, 0.028f, palette::kDeadly);
  scanner.blinkmaterial = GlowingMaterial();
  return Stow(scanner);
}

WeaponObject MakeSpringPunch(PlayerDetection& player) {
  constexpr Vec3 kMuzzle{0, 0.09f, 0.1f};
  // How far the glove is from the muzzle at rest and at full stretch.
  constexpr float kIn = 0.05f, kOut = 1.6f;
  SpringPunch& punch = AddHeld<SpringPunch>(player, things::SpringGun());
  SceneObject& barrel = punch.object().AddChild("Barrel", kMuzzle, Euler(-3, -3, 0));
  AddModel(barrel, "Spring", things::Spring()).SetLocalScale({1, 1, kIn});
  SceneObject& glove = AddModel(barrel, "Glove", things::BoxingGlove(), kForward * kIn);
  // A trigger reports what it touches without pushing it, and the kinematic body leaves the glove
  // to the clip, so physics never moves it.
  glove.Add<SphereCollider>(0.12f, Vec3{0, 0, 0.08f}).SetTrigger();
  glove.Add<RigidBody>().isKinematic = true;
  punch.colliderEvents = glove.Add<ColliderEvents>();

  // One curve for two uses: out within 0.25 s and back by 0.8 s. From zero it is the glove's
  // position, z from 0.05 to 1.6, and from {1, 1, 0} it is the spring's scale with the same z, so
  // the spring stretches in step with the glove.
  const auto stroke = [](Vec3 base) {
    return CurveOf<Vec3>{
        {0, base + kForward * kIn}, {0.25f, base + kForward * kOut}, {0.8f, base + kForward * kIn}};
  };
  // The tracks find their objects by name, so "Glove" and "Spring" must match the models above.
  // The clip's 0.8 s is the time of the last key.
  punch.object().Add<ClipPlayer>(std::vector{
      MakeClip({"SpringPunch",
                0.8f,
                false,
                {PositionTrack("Glove", stroke(kZero)), ScaleTrack("Spring", stroke({1, 1, 0}))}})});
  AddVoice(punch, club_sounds::Boing());
  return Stow(punch);
}

// `accepts` picks the model, the flag and the mark together, so that a stamp's look and its effect
// agree.
WeaponObject MakeStamp(PlayerDetection& player, bool accepts) {
  Stamp& stamp = AddHeld<Stamp>(player, things::Stamp(accepts), {-38, -12, -14});
  stamp.object().SetLocalPosition({0, 0.025f, 0});
  stamp.isAcceptStamp = accepts;
  stamp.projectorTemplate = SceneObject::CreateTemplate("Stamp mark")
                                .Add<DecalProjector>(effects::StampMark(accepts), Vec3{0.17f, 0.17f, 0.22f});
  return Stow(stamp);
}

WeaponObject MakeTrumpet(PlayerDetection& player) {
  Trumpet& trumpet = AddHeld<Trumpet>(player, things::Trumpet(), {-4, -10, 0});
  trumpet.playerDetection = player;
  trumpet.audioSource = AddVoice(trumpet, club_sounds::Toot());
  const WeaponObject weapon = Stow(trumpet);
  // The notes are made after Stow so that they keep their own layer. `weapon` can be const, as
  // only the trumpet changes here.
  trumpet.target = effects::AddNotes(trumpet.object(), {0, 0.07f, 0.3f});
  return weapon;
}

// Its camera is at the eye, and sees what the screen covers.
WeaponObject MakeXRay(PlayerDetection& player) {
  XRay& xRay = AddHeld<XRay>(player, things::XRayTablet(), {0, 4, 0});
  xRay.object().SetLocalPosition({0, 0.04f, 0});
  xRay.scanType = 2;  // Bones and veins both.
  // A child of the tablet, so it goes inactive along with it. It must be there before Stow for
  // that reason no less than the screen.
  Camera& camera =
      xRay.object().AddChild("X-ray camera", {-0.17f, 0.12f, -0.45f}, Euler(4, 0, 0)).Add<Camera>();
  // Square, and set before the screen's material is made, which takes this texture as its picture.
  camera.target = Texture::RenderTarget("X-ray", 320, 320);
  camera.layers = kSeenByXRay;
  camera.background = Camera::Background::Color;
  camera.backgroundColor = Rgb(0x04142E);
  camera.fieldOfView = 42;
  camera.depth = -1;
  // Unlit, so the picture keeps its brightness whatever light falls on the tablet.
  AddModel(xRay.object(), "Screen",
           MeshBuilder().Panel(things::kXRayScreenCentre, things::kXRayScreenSize, kWhite).Build(), kZero,
           kIdentity, Material::Unlit("X-ray screen", kWhite, camera.target));
  WeaponObject weapon = Stow(xRay);
  weapon.isBothHandsWeapon = true;
  return weapon;
}

SceneObject& BulletTemplate(MeshPtr mesh) {
  // Reads the name before the mesh is moved into the model further down.
  SceneObject& bullet = SceneObject::CreateTemplate(mesh->name);
  bullet.Add<SphereCollider>(0.07f).bounciness = 0.4f;
  RigidBody& body = bullet.Add<RigidBody>();
  body.mass = 0.3f;
  body.angularDamping = 0.9f;
  Projectile& projectile = bullet.Add<Projectile>();
  // The model is a child of its own beside the puff and the shards, so it can be hidden without
  // hiding them.
  projectile.mainObject = AddModel(bullet, "Model", std::move(mesh));
  projectile.hitParticels = effects::AddPuff(bullet, palette::kClimbable);
  projectile.partsRigidBody = AddShards(bullet, palette::kClimbable);
  return bullet;
}

// Reads `sling.start`, which must be set by now, and gives the sling its line in return.
Trajectory& AddArc(PlayerDetection& player, SlingShot& sling) {
  SceneObject& object = player.object().AddChild("Arc");  // Under the body, which never pitches.
  object.SetActive(false);
  LineRenderer& line = object.Add<LineRenderer>();
  // Points are in the arc's own frame, so the line turns with the body that carries it.
  line.inWorldSpace = false;
  line.startWidth = 0.012f;
  line.endWidth = 0.16f;
  line.startColor = Rgb(0x7FFFE0, 0.8f);
  line.endColor = palette::kClimbable;
  sling.traj = line;
  Trajectory& arc = object.Add<Trajectory>();
  arc.resolution = 20;
  arc.velocity = kBulletSpeed;
  arc.gunpoint = sling.start;
  arc.gun = sling;
  return arc;
}

ControllerPtr SlingController() {
  // Only the length changes; the width and height of the band stay 1.
  const auto band = [](float length) { return Vec3{1, 1, length}; };
  // The shot of one second: the band goes slack within 0.06 s and is drawn again slowly. The
  // loaded duck is gone from the start and, since Hold keeps a value until the next key, comes
  // back at 0.95 s, just before the next shot can start.
  const ClipPtr snap =
      MakeClip({"Snap",
                1,
                false,
                {ScaleTrack("Band", {{0, band(0.1f)}, {0.06f, band(0.01f)}, {1, band(0.1f)}}),
                 ActiveTrack("Loaded", {{{0, 0}, {0.95f, 1}}, Ease::Hold})}});
  // "Shoot" leads from "Drawn" to "Snap" without a blend. "Snap" has no transition on the trigger,
  // only the one back to "Drawn" at its end.
  AnimatorController controller{
      .states = {{"Drawn", {}, {{"Snap", {If("Shoot")}, 0}}}, {"Snap", snap, {ExitTo("Drawn", 1, 0)}}}};
  controller.Declare(ParameterType::Trigger, {"Shoot"});
  return MakeController(std::move(controller));
}

WeaponObject MakeSlingShot(PlayerDetection& player) {
  constexpr Vec3 kFork{0, 0.17f, 0};
  SlingShot& sling = AddHeld<SlingShot>(player, things::SlingShot(), {-4, -2, 0});
  // The scale of 0.1 is the one that the clip starts and ends with, so the band doesn't jump when
  // a shot begins. The names "Band" and "Loaded" are those of the clip's tracks.
  AddModel(sling.object(), "Band", things::SlingBand(), kFork).SetLocalScale({1, 1, 0.1f});
  SceneObject& loaded = AddModel(sling.object(), "Loaded", things::Duck(), kFork + kBack * 0.08f, Yaw(-40));
  loaded.SetLocalScale(Vec3(0.4f));
  sling.animator = sling.object().Add<Animator>(SlingController());
  // Bullets start 0.08 in front of the fork, while the loaded duck sits 0.08 behind it. AddArc
  // needs this point too.
  sling.start = sling.object().AddChild("Start", kFork + kForward * 0.08f);
  sling.rayCamera = player._camera;
  sling.bullet = {BulletTemplate(things::Duck()), BulletTemplate(things::Doughnut()),
                  BulletTemplate(things::Dice())};
  sling.bulletVelocity = kBulletSpeed;
  sling.shootAudioClip = club_sounds::Twang();
  AddVoice(sling, nullptr);

  ProjectileMaterial& colours = sling.object().Add<ProjectileMaterial>();
  colours.random = true;
  // The renderer of the loaded duck, so this needs the model made above.
  colours.duckMesh = loaded.Get<MeshRenderer>();
  for (const Color color : {palette::kClimbable, Rgb(0xFF9FD0), Rgb(0x7FE3FF), Rgb(0xA6E83C)}) {
    colours.materials.push_back(Material::Lit("Bullet", color));
  }
  WeaponObject weapon = Stow(sling);
  // The arc hangs under the player's body, not under the sling, so Stow neither hid it nor listed
  // it. It is added here to count as part of the weapon.
  weapon.weaponObjects.push_back(AddArc(player, sling).object());
  weapon.isRangedWeapon = weapon.isContainMultipleBullets = true;
  return weapon;
}

}  // namespace

// The place in this list is the gadget's index in gunsObjects, so a new one in the middle shifts
// those behind it. The accepting stamp comes before the refusing one. Entries in braces are made
// from left to right, which is also the order of their models under the hand.
void AddGadgets(PlayerDetection& player) {
  player.gunsObjects = {MakeClub(player, things::Bat(), 0, club_sounds::kBatCrack),
                        MakeWaterGun(player),
                        MakeScanner(player),
                        MakeSpringPunch(player),
                        MakeStamp(player, true),
                        MakeStamp(player, false),
                        MakeTrumpet(player),
                        MakeXRay(player),
                        MakeSlingShot(player),
                        MakeClub(player, things::FryingPan(), 1, club_sounds::kPanClang)};
}

}  // namespace content::club_door

/*
 * Builds the barred cage that stores the game's items, behind a gate that a key opens. Shelf
 * spaces things along a counter, and the Stock functions set the flags that say how an item
 * behaves. The gate's clip turns the key and lifts the bars, and its events drive the sounds and
 * the guide line, which leads first to the key and then to the stamps. AddCage runs the steps in
 * order and relies on the hub already having its player and its sell particles.
 */
#include "content/art/city.h"
#include "content/art/club/club_sounds.h"
#include "content/art/club/effects.h"
#include "content/art/club/things.h"
#include "content/art/mesh_builder.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/controllers/club_controllers.h"
#include "content/scenes/club_door/club_door.h"
#include "content/scenes/club_door/items.h"
#include "content/scenes/club_door/player.h"
#include "engine/animation/clip_events.h"
#include "engine/render/environment.h"
#include "engine/render/outline.h"
#include "game/modes/crowd/body/guide_line_controller.h"

namespace content::club_door {
namespace {

using namespace palette;

// In metres: the floor is 4.8 by 5.8, and its middle is (5, 0, 4.5).
constexpr float kWest = 2.6f, kEast = 7.4f, kSouth = 1.6f, kNorth = 7.4f, kHeight = 3;
constexpr Vec3 kMiddleOfCage{(kWest + kEast) / 2, 0, (kSouth + kNorth) / 2};
constexpr float kCounterTop = 0.95f;
constexpr Color kCounter = Rgb(0x4A2C86);

// A run of bars between two points on the ground, as a mesh and a wall.
void AddBars(SceneObject& parent, Vec3 from, Vec3 to, bool moves) {
  MeshBuilder mesh;
  // Bars stand about 0.42 apart, adjusted to fit whole gaps: 4.8 m gives 11 gaps of 0.436, so 12
  // bars. The two points must lie well over 0.21 apart, or there are no gaps to divide by.
  const int gaps = RoundToInt(Distance(from, to) / 0.42f);
  for (int i = 0; i <= gaps; ++i) {
    const Vec3 foot = Lerp(from, to, static_cast<float>(i) / gaps);
    // The remainder is 0 at the first and last bar only, which makes those two the thick posts.
    mesh.Beam(foot, foot + kUp * kHeight, i % gaps ? 0.03f : 0.1f, kSlate);
  }
  for (const float y : {0.06f, 1.05f, kHeight})
    mesh.Beam(from + kUp * y, to + kUp * y, 0.07f, kSlate.Shaded(0.8f));
  (moves ? AddModel : AddScenery)(parent, "Bars", mesh.Build(), kZero, kIdentity, PaintedMaterial())
      .Get<Renderer>()
      ->castsShadows = false;
  // Abs lets the run go either way, and the 0.08 gives it thickness: the west side becomes a box
  // of 0.08 by 3 by 5.88. The run must follow the x or z axis, as a slanting one would get a box
  // over its whole rectangle.
  AddBarrier(parent, "Wall", (from + to + kUp * kHeight) / 2.0f, Abs(to - from) + Vec3{0.08f, kHeight, 0.08f})
      .tag = "Wall";
}

// `facing` is the way that a reader looks.
void AddSign(SceneObject& parent, std::string words, Vec3 position, float facing, float size,
             Color color = kWhite) {
  parent.AddChild("Sign", position, Yaw(facing)).Add<WorldText>(Lettering{std::move(words), size, color});
}

// A quiet backing for the things on a counter, with a niche for each under a strip of light.
void AddDisplay(SceneObject& cage, const Pose& front, float length, int places) {
  // Depth counts from the front edge. 0.7 is the back of the counter that Shelf builds, so the two
  // must change together.
  constexpr float kTall = 1.35f, kDepth = 0.7f;
  constexpr Color kBacking = Rgb(0x1F7F94);
  const float gap = length / places;
  NightSketch display;
  display.At(front.position, front.rotation);
  for (int i = 0; i < places; ++i) {
    // The middle of place i, which must agree with the spacing in Shelf: for 3.9 m and 6 places
    // the first is at 0.325 - 1.95 = -1.625.
    const float x = gap * (i + 0.5f) - length / 2;
    display.lit
        .Box({x, kCounterTop + kTall / 2, kDepth}, {gap, kTall, 0.04f}, kBacking.Shaded(i % 2 ? 0.86f : 1))
        .Box({x, kCounterTop - 0.14f, 0}, {gap - 0.06f, 0.16f, 0.008f}, kInk)
        .Lathe({x, kCounterTop + 0.004f, 0.3f}, kUp, {{0.22f, 0}, {0, 0}}, Rgb(0xB79BE6), 12);
  }
  for (const float y : {0.08f, kCounterTop - 0.3f}) display.lit.Box({0, y, 0}, {length, 0.03f, 0.02f}, kGold);
  display.glow.Box({0, kCounterTop + kTall, kDepth - 0.03f}, {length, 0.04f, 0.04f}, Rgb(0x9FF2FF));
  display.AddTo(cage, "Display");
}

// A counter, and where along it the next thing goes.
class Shelf {
 public:
  // `front` is the middle of its front edge on the ground.
  Shelf(SceneObject& cage, Vec3 front, float facing, float length, int places)
      : cage_(cage),
        frame_{front, Yaw(facing)},
        facing_(facing),
        gap_(length / places),
        x_((gap_ - length) / 2) {
    AddBlock(cage, "Counter", frame_.TransformPoint({0, kCounterTop / 2, 0.35f}), {length, kCounterTop, 0.7f},
             kCounter, Rgb(0xE9DDF7), frame_.rotation);
    AddDisplay(cage, frame_, length, places);
  }

  // Call it at most `places` times, as x_ simply counts on: with 3.9 m and 6 places a seventh
  // thing would stand at 2.275, past the counter's end at 1.95.
  InteractableItem& Put(const MeshPtr& mesh, const std::string& label, std::string task, Vec3 angles = kZero,
                        float scale = 1.3f) {
    // Takes the current place and moves on to the next, so things lie in the order of the calls.
    const float x = std::exchange(x_, x_ + gap_);
    AddSign(cage_, label, frame_.TransformPoint({x, kCounterTop - 0.14f, -0.01f}), facing_, 0.092f);
    SceneObject& object =
        SceneObject::Create(label, frame_.TransformPoint({x, kCounterTop, 0.3f}), frame_.rotation);
    return SetDown(MakeItem(object, mesh, std::move(task), Euler(angles), scale));
  }

 private:
  SceneObject& cage_;
  Pose frame_;
  // Keep gap_ before x_: x_ is computed from it, and members are initialised in the order of
  // declaration.
  float facing_, gap_, x_;
};

// Returns the item that it was given, so that it can wrap a call of Put and the result can be set
// up further.
InteractableItem& StandFor(Gadget gadget, InteractableItem& item) {
  item.isWeaponObject = true;
  item.weaponIndex = gadget;
  item.hitEffect = gadget != kAcceptStamp && gadget != kRejectStamp;  // They are swapped in front of guests.
  item.isScaner = gadget == kScanner;
  return item;
}

void StockNorthCounter(SceneObject& cage) {
  // The front is at z 6.6 and the counter is 0.7 deep, so its back ends at 7.3, just inside the
  // bars at 7.4.
  Shelf shelf(cage, {4.7f, 0, kNorth - 0.8f}, 0, 3.9f, 6);
  StandFor(kAcceptStamp, shelf.Put(things::Stamp(true), "Let in", "Step up close and stamp them in"));
  StandFor(kRejectStamp, shelf.Put(things::Stamp(false), "Send off", "Step up close and stamp them out"));
  StandFor(kScanner, shelf.Put(things::Scanner(), "Scanner", "Wave it over a guest"));
  StandFor(kXRay, shelf.Put(things::XRayTablet(), "X-ray", "See what they are hiding"));
  StandFor(kWaterGun, shelf.Put(things::WaterGun(), "Water gun", "Wash a dirty face", {0, 90, 0}));
  StandFor(kTrumpet, shelf.Put(things::Trumpet(), "Trumpet", "Play it right in their ear", {0, 90, 0}, 1.1f));
}

void StockEastCounter(SceneObject& cage) {
  Shelf shelf(cage, {kEast - 0.8f, 0, 4.5f}, 90, 4.1f, 7);
  StandFor(kBat, shelf.Put(things::Bat(), "Bat", "Swing for the fences", {0, 0, -35}, 0.95f));
  InteractableItem& pan =
      StandFor(kPan, shelf.Put(things::FryingPan(), "Golden pan", "Serve it hot", kZero, 1));
  LockBehindVideo(pan);
  AddSign(cage, "Stare to unlock.\nNo video? Look again.", pan.position() + kUp * 0.78f, 90, 0.09f, kGold);
  pan.polParticles = effects::AddGlitter(pan.object()).object();
  StandFor(
      kSpringPunch,
      shelf.Put(
          MeshBuilder().Add(*things::SpringGun()).At({0, 0.09f, 0.11f}).Add(*things::BoxingGlove()).Build(),
          "Spring fist", "Let it fly from up close", {0, 90, 0}));
  StandFor(kSlingShot, shelf.Put(things::SlingShot(), "Sling shot", "Follow the arc and let go"));
  InteractableItem& vase =
      shelf.Put(things::Vase(), "Vase", "Use it on a guest. It was ugly anyway", kZero, 1);
  MakeFragile(vase, Rgb(0xCFE2FF));
  vase.useHitRegdoll = true;
  MakeExplosive(shelf.Put(things::Bomb(), "Bomb", "Use lights it and rolls it away", kZero, 1),
                {0.025f, 0.16f, 0});
  InteractableItem& dynamite =
      shelf.Put(things::Dynamite(), "Dynamite", "Use lights it. It goes off on touch", kZero, 1);
  MakeExplosive(dynamite, {0.02f, 0.14f, 0});
  dynamite.explodeOnHit = true;
  ThrowAt(dynamite, 7.5f);
}

InteractableItem& InBooth(InteractableItem& item) {
  item.isBoothItem = item.isBoothButton = true;
  item.isDashboardItem = false;
  return item;
}

void StockBooths(SceneObject& cage) {
  Shelf shelf(cage, {4.7f, 0, kSouth + 0.8f}, 180, 3.9f, 4);
  InBooth(shelf.Put(things::Tomato(), "Tomatoes", "Throw it. There are plenty"));
  InteractableItem& jetpack =
      InBooth(shelf.Put(things::JetPack(), "Jetpacks", "Use it on a guest", kZero, 0.8f));
  jetpack.isJetpack = true;
  jetpack.hitEffect = false;  // It is strapped on with Use, not thrown at anyone.
  // 0 is the red, deadly one and 1 the blue, balance one. missileIndex hands the same number on.
  for (const int index : {0, 1}) {
    InteractableItem& missile = InBooth(shelf.Put(things::Rocket(index ? kBalance : kDeadly),
                                                  index ? "Blue missiles" : "Red missiles",
                                                  "Offer a guest a seat", {-90, 0, 0}, 0.3f));
    missile.isMissile = true;
    missile.missileIndex = index;
    missile.hitEffect = false;  // A seat, offered with Use.
  }
}

void AddLostProperty(GameManager& hub, SceneObject& cage) {
  // The middle of the block's top. The block itself is centred at half this height, and its sign
  // lies 0.46 out, 0.01 clear of the face at 0.45.
  constexpr Vec3 kTop{5.2f, 0.5f, 4.5f};
  AddBlock(cage, "Lost property", WithY(kTop, kTop.y / 2), {0.9f, kTop.y, 1.5f}, kCounter, Rgb(0xC2386B));
  AddSign(cage, "Lost property", kTop + Vec3{-0.46f, -0.2f, 0}, 90, 0.13f);
  AddScenery(cage, "Mascot", things::ToyMonkey(), {kEast - 0.45f, kCounterTop, kNorth - 0.45f}, Yaw(225),
             hub.kidMonkeyMat);
  // Fills the corner between the two counters, from x 6.65, where the north one ends, to 7.31, and
  // carries the mascot.
  AddBlock(cage, "Corner", {kEast - 0.42f, kCounterTop / 2, kNorth - 0.45f}, {0.66f, kCounterTop, 0.7f},
           kCounter, Rgb(0xE9DDF7));
  hub.dashboard = cage.Add<Orlesk::Dashboard>();
  hub.dashboard->dashboardCustomerItemPosition = cage.AddChild("Tray", kTop + kUp * 0.3f);
  // The offsets reach 0.25 and 0.55 from the tray's middle, which leaves 0.2 to each edge of the
  // 0.9 by 1.5 top.
  hub.dashboard->dashboardCusmoterItemMinPosOffset = {-0.25f, 0, -0.55f};
  hub.dashboard->dashboardCusmoterItemMaxPosOffset = {0.25f, 0, 0.55f};
}

void AddSellPoint(GameManager& hub) {
  const MeshPtr till = MeshBuilder()
                           .BevelBox({0, 0.6f, 0}, {0.7f, 1.2f, 0.5f}, 0.05f, Rgb(0x2FA85C))
                           .BevelBox({0, 1.36f, 0}, {0.76f, 0.36f, 0.54f}, 0.06f, kInk)
                           .Box({0, 0.95f, -0.25f}, {0.44f, 0.12f, 0.03f}, kInk)
                           .Cylinder({0, 0.55f, -0.27f}, {0, 0.55f, -0.24f}, 0.2f, kGold, 16)
                           .Build("Till");
  // It stands outside the cage, at x 1.9 against 2.6 for the west bars.
  InteractableItem& item = SetDown(MakeItem(SceneObject::Create("Sell point", {1.9f, 0, 7.3f}), till, ""));
  item.isSellItem = item.isBoothItem = true;  // It never moves, whatever it touches.
  item.isPickable = false;
  // These heights fit an origin at the middle of the till, 0.77 up: 0.59 is then 1.36 above the
  // ground, on the dark head, and -0.22 is 0.55, on the gold disc.
  AddSign(item.object(), "SELL", {0, 0.59f, -0.28f}, 0, 0.22f, Rgb(0x8CFFB0));
  AddSign(item.object(), "$", {0, -0.22f, -0.28f}, 0, 0.3f, kInk);
  hub.sellItemDollorParticels->object().SetPosition(item.position() + Vec3{0, 0.7f, -0.3f});
}

InteractableItem& AddKey(SceneObject& gate) {
  // The lock sits 0.05 outside the bars and the key another 0.22 further out, so the key is
  // reached from outside the cage.
  constexpr Vec3 kLock{kWest - 0.05f, 1.3f, 4.9f};
  AddModel(gate, "Lock", MeshBuilder().BevelBox(kZero, {0.14f, 0.42f, 0.36f}, 0.03f, kInk).Build(), kLock);
  InteractableItem& key =
      MakeItem(gate.AddChild("Key", kLock + kLeft * 0.22f), things::Key(), "", Euler(0, 90, 50), 1.2f);
  key.isKey = true;
  key.polParticles = effects::AddGlitter(key.object()).object();
  key._innerCollider->SetEnabled(false);
  return key;
}

// The key turns and goes, and the bars roll up.
SceneObject& AddGate(SceneObject& cage) {
  SceneObject& gate = cage.AddChild("Gate");
  SceneObject& bars = gate.AddChild("Shutter");
  bars.Add<RigidBody>().isKinematic = true;
  AddBars(bars, {kWest, 0, kSouth}, {kWest, 0, kNorth}, true);
  gate.Add<Outline>(kWhite.WithAlpha(0.6f), 1).throughWalls = false;
  AnimationClip open{"Open", 2};
  // Key times are in seconds. The key turns until 0.4 and vanishes at 0.55, as the bars start to
  // rise. They end 2.9 up, squeezed from 3 m to 0.15, at the lower edge of the lintel, which is at
  // 2.95.
  open.tracks = {RotationTrack("Key", {{0, kZero}, {0.4f, {100, 0, 0}}}),
                 ActiveTrack("Key", {{{0, 1}, {0.55f, 0}}, Ease::Hold}),
                 PositionTrack("Shutter", {{0.55f, kZero}, {1.9f, kUp * (kHeight - 0.1f)}}),
                 ScaleTrack("Shutter", {{0.55f, kOne}, {1.9f, {1, 0.05f, 1}}})};
  // Event times are fractions of the 2 s: 0.27 is 0.54 s, just ahead of the first movement of the
  // bars.
  open.events = {{0.02f, "Turn"}, {0.27f, "Rise"}};
  // The animator starts disabled, so the gate stays shut until something enables it.
  gate.Add<Animator>(SingleClipController(MakeClip(std::move(open)))).SetEnabled(false);
  ClipEvents& events = gate.Add<ClipEvents>();
  events.On("Turn").Add([] { PlayEffect(club_sounds::kKeyTurn); });
  events.On("Rise").Add([] { PlayEffect(club_sounds::kGateRattle); });
  return gate;
}

GuideLineController& AddGuideLine(GameManager& hub) {
  SceneObject& object = SceneObject::Create("Guide line");
  object.Add<LineRenderer>();
  Painter arrows("Arrows", 128, 32);
  // Coordinates count in heights of the strip: 128 by 32 is 4 by 1, so the four arrows lie 1 apart
  // and the strip can repeat without a seam.
  for (const float x : {0.5f, 1.5f, 2.5f, 3.5f})
    arrows.Path({{x - 0.2f, 0.15f}, {x + 0.2f, 0.5f}, {x - 0.2f, 0.85f}}, 0.24f, kWhite);
  GuideLineController& guide = object.Add<GuideLineController>();
  guide.LR_Mat = Material::Unlit("Guide line", kWhite, arrows.Finish(true), Blend::Alpha);
  guide.player = hub.playerTransform;
  guide.endColor = Rgb(0xFFF3A0);  // Pale gold: red says deadly in this game.
  guide.lineWidth = 0.14f;         // Metres: a 1 m ribbon would hide the counters behind it.
  // The body's position is its middle, 0.6 m below the eye: 1.5 m over it and 0.5 m over the key, the line
  // would start above the player's head and end in the air over the lock.
  guide.playerHeightOffset = -0.5f;
  guide.targetHeightOffset = -0.1f;
  guide.heightCurve = {{0, 0}, {0.5f, 0.25f}, {1, 0}};  // A low arch over the counters.
  guide.activeOnStart = true;                           // It points at the key from the start of play.
  object.SetActive(false);
  hub.onStartCrowd.Add(Bind(object, &SceneObject::SetActive, true));
  return guide;
}

void AddEnclosure(SceneObject& cage) {
  AddBars(cage, {kWest, 0, kSouth}, {kEast, 0, kSouth}, false);
  AddBars(cage, {kEast, 0, kSouth}, {kEast, 0, kNorth}, false);
  AddBars(cage, {kWest, 0, kNorth}, {kEast, 0, kNorth}, false);
  const Vec3 size{kEast - kWest, kHeight, kNorth - kSouth};
  AddScenery(cage, "Floor",
             MeshBuilder()
                 .Tiles(WithY(kMiddleOfCage, 0.012f), {size.x, size.z}, 0.6f, Rgb(0xD9CCF0), Rgb(0x7A5CC0))
                 .Build());
  AddBlock(cage, "Lintel", {kWest, kHeight + 0.25f, kMiddleOfCage.z}, {0.24f, 0.6f, size.z + 0.2f}, kCounter);
  AddSign(cage, "DOOR STAFF ONLY", {kWest - 0.13f, kHeight + 0.25f, kMiddleOfCage.z}, 90, 0.36f, kGold);
  cage.AddChild("Lamp", WithY(kMiddleOfCage, 2.6f)).Add<PointLight>(Rgb(0xFFE6C0), 6, 0.5f);
  // The zone ends 0.3 short of the cage on every side, so something that just pokes through the
  // bars does not count as inside.
  AddZone(cage, "Inside", WithY(kMiddleOfCage, kHeight / 2), size - 0.6f).tag = "Cage";
}

}  // namespace

void AddCage(GameManager& hub) {
  SceneObject& cage = SceneObject::Create("Cage");
  hub.cage = cage;
  AddEnclosure(cage);
  StockNorthCounter(cage);
  StockEastCounter(cage);
  StockBooths(cage);
  AddLostProperty(hub, cage);
  AddSellPoint(hub);

  SceneObject& gate = AddGate(cage);
  hub.playerTransform->Get<Orlesk::PlayerDetection>()->Gates = {gate};
  GuideLineController& guide = AddGuideLine(hub);
  // The key goes under the shutter, so that its lock rises with the bars. The name must match the
  // child made in AddGate.
  guide.currentTarget = AddKey(*gate.FindChild("Shutter")).object();
  guide.FinalTarget = cage.AddChild("Stamps", {3.2f, kCounterTop + 0.1f, kNorth - 0.6f});
  // The line switches target as the bars start to rise. The point set above lies by the first two
  // places of the north counter, where the stamps stand at about x 3.08 and 3.73.
  gate.Get<ClipEvents>()->On("Rise").Add(Bind(guide, &GuideLineController::Final_Target));
}

}  // namespace content::club_door

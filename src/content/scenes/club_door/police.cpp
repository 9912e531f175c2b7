/*
 * Builds the police visit as one template and hands it to the hub with the spot where it belongs.
 * A single clip drives the visit: it moves the car, switches the officers and the siren by child
 * name, and raises the event that blows the whistle. The clip plays as soon as its object is
 * enabled, so a copy runs without another call.
 */
#include "content/art/club/club_sounds.h"
#include "content/art/club/things.h"
#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/art/mesh_builder.h"
#include "content/art/props.h"
#include "content/art/sound/sounds.h"
#include "content/clips/customer_clips.h"
#include "content/controllers/club_controllers.h"
#include "content/scenes/club_door/club_door.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_events.h"
#include "engine/render/environment.h"

namespace content::club_door {
namespace {

// Seconds the visit lasts. The departure is counted back from it: the officers go at 43.8 and the
// car pulls away at 44.
constexpr float kStay = 47;

void AddBeacon(SceneObject& car) {
  SceneObject& beacon = car.AddChild("Beacon", {0, 1.54f, -0.2f});
  AnimationClip flash{"Flash", 0.6f, true};
  for (const bool red : {true, false}) {
    const Color color = red ? Rgb(0xFF2A3C) : Rgb(0x2A7BFF);
    const MeshPtr glass = MeshBuilder().BevelBox(kZero, {0.5f, 0.18f, 0.26f}, 0.05f, color).Build();
    SceneObject& lamp = AddModel(beacon, red ? "Red" : "Blue", glass, kRight * (red ? 0.3f : -0.3f),
                                 kIdentity, GlowingMaterial());
    lamp.Add<PointLight>(color, 12, 1.2f);
    // Hold swaps the lamps without a blend: red is lit from 0 to 0.3 s, blue from there to 0.6 s,
    // when the loop starts over.
    flash.tracks.push_back(
        ActiveTrack(lamp.name, {{{0, red ? 1.0f : 0}, {0.3f, red ? 0 : 1.0f}}, Ease::Hold}));
  }
  beacon.Add<ClipPlayer>(std::vector{MakeClip(std::move(flash))}).playOnEnable = true;
}

// The car pulls up, the officers keep an eye on the door, and they drive off just before they are removed.
ClipPtr Visit() {
  AnimationClip visit{"Visit", kStay};
  // The tracks find their targets by name, so these must match the children that AddPolice makes.
  visit.tracks = {
      PositionTrack("Car",
                    {{0, kBack * 30.0f}, {2.5f, kZero}, {kStay - 3, kZero}, {kStay, kForward * 30.0f}}),
      ActiveTrack("Officers", {{{0, 0}, {2.7f, 1}, {kStay - 3.2f, 0}}, Ease::Hold}),
      ActiveTrack("Siren", {{{0, 1}, {6, 0}}, Ease::Hold})};
  // Event times are fractions of the clip: 3 / 47 is about 0.064, just after the officers appear
  // at 2.7 s.
  visit.events = {{3 / kStay, "Whistle"}};
  return MakeClip(std::move(visit));
}

}  // namespace

void AddPolice(GameManager& hub) {
  SceneObject& police = SceneObject::CreateTemplate("Police");
  SceneObject& car = AddModel(police, "Car", things::PatrolCar(), kBack * 30.0f);
  AddBeacon(car);
  AddLoop(car.AddChild("Siren"), club_sounds::Siren(), mix::Bus::Effects, 0.6f);
  SceneObject& officers = police.AddChild("Officers");
  officers.SetActive(false);
  for (const int i : {0, 1}) {
    // The first officer stands at z -0.5 and yaw -70, the second at z 1.1 and yaw -90.
    SceneObject& officer = officers.AddChild("Officer", {-1.9f, 0, 1.6f * i - 0.5f}, Yaw(-70.0f - 20 * i));
    AddFigure(officer, "Figure", PoliceLook(i));
    officer.Add<Animator>(SingleClipController(i ? customer_clips::Talk() : customer_clips::Guard()));
  }
  police.Add<ClipEvents>().On("Whistle").Add([] { PlayEffect(club_sounds::kWhistle); });
  police.Add<ClipPlayer>(std::vector{Visit()}).playOnEnable = true;
  hub.policePrefeb = police;
  hub.policePosition = SceneObject::Create("Police stop", {-2, 0, -3.5f}, Yaw(90));
}

}  // namespace content::club_door

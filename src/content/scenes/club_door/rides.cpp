/*
 * Makes the templates for the two ways of leaving by air, the missiles and the jet pack, and
 * stores them in the hub. A missile carries three ready-made flights, each a clip that shakes the
 * rocket under the seat, launches it and steers it along a path worked out from a formula. The
 * clips move children by name, so the names in Flight and MissileTemplate have to agree.
 */
#include "content/art/club/club_sounds.h"
#include "content/art/club/effects.h"
#include "content/art/club/things.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/sound/sounds.h"
#include "content/clips/customer_clips.h"
#include "content/scenes/club_door/club_door.h"
#include "game/modes/crowd/customers/jet_pack.h"

namespace content::club_door {
namespace {

constexpr Vec3 kUnderSeat{0, customer_clips::kSeatHeight - 0.2f, 0};
constexpr float kLaunch = 4.55f, kBlast = 6.95f;  // Seconds after the guest sits down.

// `path` gives the rocket's offset and angles from 0, the launch, to 1. Every flight ends above its start,
// so that its rider comes down in the street.
ClipPtr Flight(std::string name, const std::function<std::pair<Vec3, Vec3>(float)>& path) {
  CurveOf<Vec3> positions, angles;
  for (int i = 0; i <= 40; ++i) {  // It shakes harder and harder.
    // Dividing by 41 puts the last shake key at about 4.44 s, so it stays ahead of the first
    // flight key at 4.55.
    const float time = kLaunch * i / 41;
    // The sign flips with every key and the swing grows with i, from nothing to 0.016 to the side
    // at key 40.
    positions.keys.push_back({time, kUnderSeat + kRight * ((i % 2 - 0.5f) * 0.0008f * i)});
  }
  for (int i = 0; i <= 24; ++i) {
    const float t = i / 24.0f;
    const auto [offset, turn] = path(t);
    // The climb starts gently: at a quarter of the flight it adds about 0.94, at the end 7.5.
    positions.keys.push_back(
        {Lerp(kLaunch, kBlast, t), kUnderSeat + offset + kUp * (7.5f * t * std::sqrt(t))});
    angles.keys.push_back({Lerp(kLaunch, kBlast, t), turn});
  }
  return MakeClip({std::move(name),
                   kBlast,
                   false,
                   {PositionTrack("Rocket", positions), RotationTrack("Rocket", angles),
                    ScaleTrack("Model", {{0, Vec3(0.1f)}, {0.25f, kOne}})}});
}

std::vector<ClipPtr> Flights() {
  // The nose is up by 55 degrees after a quarter of the flight, where 4 * t reaches 1.
  const auto noseUp = [](float t) { return -55 * SmoothStep(4 * t); };
  return {
      Flight("Missile",
             [=](float t) {
               // Two full turns, ever faster: 180 degrees at half time, 720 at the end. The two
               // 0.9 terms cancel at both ends, so the spiral starts and finishes over the seat.
               const float round = 720 * t * t;
               return std::pair(kRight * 0.9f + Yaw(round) * kLeft * 0.9f, Vec3{noseUp(t), round, 0});
             }),
      Flight("Missile_1",
             [=](float t) {
               const float loop = -360 * SmoothStep(t);
               return std::pair(kUp * 1.1f + Euler(loop, 0, 0) * kDown * 1.1f, Vec3{loop + noseUp(t), 0, 0});
             }),
      Flight("Missile_2", [=](float t) {
        // One and a half waves that widen with t. The sine is back at zero when t is 1.
        const float swerve = 3 * kPi * t;
        return std::pair(kRight * (1.6f * t * std::sin(swerve)),
                         Vec3{noseUp(t), 70 * t * std::cos(swerve), 360 * t * t});
      })};
}

SceneObject& MissileTemplate(Color color, std::vector<ClipPtr> flights) {
  SceneObject& missile = SceneObject::CreateTemplate("Missile");
  missile.Add<ClipPlayer>(std::move(flights));
  SceneObject& rocket = missile.AddChild("Rocket", kUnderSeat);
  effects::AddFlame(rocket, kBack * 0.85f, kBack, 0.8f);
  // Only this child is scaled as the rocket appears, so the flame and the sound keep their size.
  AddModel(rocket, "Model", things::Rocket(color));
  AudioSource& roar = AddRoutedSource(rocket, mix::Bus::Effects, club_sounds::Roar());
  roar.loop = roar.playOnEnable = roar.spatial = true;
  roar.volume = 0.5f;
  return missile;
}

SceneObject& JetPackTemplate() {
  SceneObject& object = SceneObject::CreateTemplate("Jetpack");
  object.SetActive(false);
  object.Add<RigidBody>().useGravity = false;
  AddRoutedSource(object, mix::Bus::Effects).spatial = true;
  AddModel(object, "Model", things::JetPack());
  for (const float x : {-0.11f, 0.11f}) effects::AddFlame(object, {x, -0.05f, -0.27f}, kDown, 0.55f);
  JetPack& pack = object.Add<JetPack>();
  pack.parent = object.AddChild("Harness");
  pack.jetPackStart = club_sounds::Ignition();
  pack.jetPackLoop = club_sounds::Roar();
  return object;
}

}  // namespace

void AddRides(GameManager& hub) {
  const std::vector<ClipPtr> flights = Flights();
  // Both colours share the same clips, as only the list of pointers is copied.
  hub.missiles = {MissileTemplate(palette::kDeadly, flights), MissileTemplate(palette::kBalance, flights)};
  hub.jetPack = JetPackTemplate();
}

}  // namespace content::club_door

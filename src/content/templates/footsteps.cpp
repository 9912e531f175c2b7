/*
 * Synthesizes step sounds and dust for each kind of floor and hands them to FootStepEffects, with
 * stone as the default and the other floors as overrides by material name. SurfaceMaterial gives
 * floors materials that bear those names. AddFootsteps also puts a trigger on each foot bone it
 * finds, so the character's figures must exist before it is called.
 */
#include "content/templates/footsteps.h"

#include <map>

#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/sound/mix.h"
#include "content/art/sound/synth.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/core/feet/foot_trigger.h"

namespace content {
namespace {

using namespace Kelvo_ThirdPerson;

// A step is a low knock and a noisy scuff. Their balance tells floors apart: wood is a loud knock
// (2.2) with a 0.04 s scuff, sand a faint one (0.15) with 0.2 s.
struct Floor {
  // Also the material name that the override goes by, so it must match the floor's material.
  const char* name;
  float knockHertz, knock;  // The heel's thump, and how loud.
  float scuffHertz, scuffSeconds;
  Color dust;
};

constexpr Floor kStone{"Stone", 130, 0.8f, 2600, 0.05f, palette::kPlaster};
constexpr Floor kOtherFloors[] = {{kGrassSurface, 80, 0.35f, 1300, 0.13f, Rgb(0xB5E57E)},
                                  {kSandSurface, 65, 0.15f, 4200, 0.2f, palette::kSand},
                                  {kWoodSurface, 230, 2.2f, 900, 0.04f, Rgb(0xE8C79A)}};

std::vector<AudioClipPtr> StepSounds(const Floor& floor) {
  std::vector<AudioClipPtr> sounds;
  // Three variants of a step, so that a walk need not repeat one sound.
  for (const float pitch : {0.9f, 1.0f, 1.12f}) {
    // Only the start follows the pitch. On stone the variants start at 117, 130 and about 146 Hz,
    // and all fall to 78.
    const Tone knock{.seconds = 0.1f,
                     .hertz = floor.knockHertz * pitch,
                     .endHertz = floor.knockHertz * 0.6f,
                     .volume = floor.knock,
                     .decay = 6};
    // The attack is an eighth of the length, so that short and long scuffs swell alike: about
    // 0.006 s on stone, 0.025 s on sand.
    const Tone scuff{.wave = Wave::Noise,
                     .seconds = floor.scuffSeconds,
                     .hertz = floor.scuffHertz * pitch,
                     .attack = floor.scuffSeconds / 8};
    sounds.push_back(MakeSound(Format("{} step", floor.name), {knock, scuff}, 0.4f));
  }
  return sounds;
}

Ref<SceneObject> DustTemplate(const Floor& floor) {
  SceneObject& dust = SceneObject::CreateTemplate(Format("{} dust", floor.name));
  // One burst of five as soon as a copy is enabled. Both colours are the floor's dust, so a puff
  // fades out without changing hue.
  dust.Add<ParticleSystem>(ParticleSettings{.burst = 5,
                                            .duration = 0.1f,
                                            .playsOnEnable = true,
                                            .life = {0.25f, 0.45f},
                                            .speed = {0.3f, 0.9f},
                                            .size = {0.07f, 0.14f},
                                            .endSize = 2,
                                            .spread = 75,
                                            .drag = 2,
                                            .startColor = floor.dust.WithAlpha(0.6f),
                                            .endColor = floor.dust.WithAlpha(0)});
  return dust;
}

// It dips just into the floor under a planted foot, and is too small for the character's own probes to meet.
void AddFootTrigger(SceneObject& foot) {
  // Lowered by the ankle's height from the bone to the sole, then raised 0.02. With a radius of
  // 0.05, the sphere reaches 0.03 below the sole.
  SceneObject& sole = foot.AddChild("Foot trigger", {0, 0.02f - kAnkleHeight, 0.02f});
  sole.SetLayer(kFootTriggerLayer);
  // Kinematic, so that it follows the bone and physics does not push it about.
  sole.Add<RigidBody>().isKinematic = true;
  sole.Add<SphereCollider>(0.05f).SetTrigger();
  sole.Add<FootTrigger>();
}

}  // namespace

MaterialPtr SurfaceMaterial(const std::string& surface) {
  static std::map<std::string, MaterialPtr> made;
  // The first material made for a name is kept and handed out again, so a change to it shows on
  // every floor that uses that name.
  return made.try_emplace(surface, Material::Lit(surface)).first->second;
}

FootStepEffects& AddFootsteps(SceneObject& character) {
  FootStepEffects& effects = character.Add<FootStepEffects>();
  // Ledges have a layer of their own, and without it a step on a roof's edge would not count as on
  // ground.
  effects.groundLayer = LayerBit(kDefaultLayer) | LayerBit(kLedgeLayer);
  effects.footStepSounds = StepSounds(kStone);
  effects.stepMixerGroup = mix::Group(mix::Bus::Footsteps);
  effects.footStepParticles = {DustTemplate(kStone)};
  effects.soundIgnoreStates = effects.particleIgnoreStates = {SystemState::Climbing};
  for (const Floor& floor : kOtherFloors) {
    // A material of its own, because the effects rename it.
    effects.overrideStepEffects.push_back({.materialName = Material::Lit(floor.name),
                                           .ovverideFootStepSounds = true,
                                           .overrideFootStepParticles = true,
                                           .footStepSounds = StepSounds(floor),
                                           .footStepParticles = {DustTemplate(floor)}});
  }
  // Inactive parts are included, so that a figure hidden for now has its triggers when it is
  // shown.
  for (const Ref<SceneObject>& part : character.Subtree(Inactive::Include)) {
    if (part->name == BoneName(Bone::LeftFoot) || part->name == BoneName(Bone::RightFoot))
      AddFootTrigger(*part);
  }
  return effects;
}

}  // namespace content

/*
 * Turns a foot's landing into a sound and a particle effect. OnStart first narrows which layers
 * the foot triggers can touch and puts the overrides' material names in the form they are compared
 * in. OnFootLand then takes its lists from the first matching override or from the defaults, and
 * passes random picks to PlaySfx and SpawnParticle.
 */
#include "game/core/feet/foot_step_effects.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/scene/random.h"
#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ThirdPerson {

void FootStepEffects::OnCreate() {
  playerController = Get<PlayerController>();
  animator = Get<Animator>();
}

void FootStepEffects::OnStart() {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    Physics::SetLayersCollide(LayerNamed("FootTrigger"), layer, HasLayer(groundLayer, layer));
  }
  // GetOverrideEffect compares names exactly and the floor's material name is in lower case, so an
  // entry left in mixed case would never match.
  for (OverrideStepEffects& entry : overrideStepEffects) {
    if (entry.materialName) entry.SetMaterialName(LowerCase(entry.MaterialName()));
  }
}

void FootStepEffects::OnFootLand(const SceneObject& footTransform, const FloorStepData* floorData) {
  const OverrideStepEffects* own = floorData ? GetOverrideEffect(*floorData) : nullptr;
  // Sounds and particles fall back separately: an override that replaces only the sounds keeps the
  // default particles. One that replaces a list with an empty list silences that effect.
  const auto& sounds = own && own->ovverideFootStepSounds ? own->footStepSounds : footStepSounds;
  const auto& particles = own && own->overrideFootStepParticles ? own->footStepParticles : footStepParticles;
  if (!sounds.empty() && !IsInOneOf(soundIgnoreStates)) PlaySfx(Random().Pick(sounds), StepVolume());
  if (!particles.empty() && !IsInOneOf(particleIgnoreStates))
    SpawnParticle(*Random().Pick(particles), footTransform);
}

const OverrideStepEffects* FootStepEffects::GetOverrideEffect(const FloorStepData& floorData) const {
  const auto found = std::ranges::find_if(overrideStepEffects, [&](const OverrideStepEffects& entry) {
    if (overrideType == StepEffectsOverrideType::Tag) return entry.tag == floorData.tag;
    if (overrideType == StepEffectsOverrideType::TextureName)
      return entry.textureName && entry.TextureName() == floorData.textureName;
    return entry.materialName && entry.MaterialName() == floorData.materialName;
  });
  return found != overrideStepEffects.end() ? &*found : nullptr;
}

bool FootStepEffects::IsInOneOf(const std::vector<SystemState>& states) const {
  // Without a player controller no state counts as ignored, so effects still play.
  return playerController && std::ranges::count(states, playerController->FocusedSystemState()) > 0;
}

float FootStepEffects::StepVolume() const {
  const bool walking = playerController && playerController->CurrentSystemState == SystemState::Locomotion &&
                       animator->IsInState("Locomotion");
  // A moveAmount of 0.75 gives 0.5; 0.15 gives 0.1, which PlaySfx raises to minVolume, 0.2 by
  // default.
  return walking ? animator->GetFloat(AnimatorParameters::moveAmount) / 1.5f : 1;
}

void FootStepEffects::PlaySfx(AudioClipPtr clip, float volume) const {
  // The source sits on an object of its own, so that steps can overlap.
  AudioSource& source = SceneObject::Create("Footstep", position()).Add<AudioSource>();
  source.clip = std::move(clip);
  source.group = stepMixerGroup;
  if (adjustVolumeBasedOnSpeed) source.volume = Clamp(volume, minVolume, source.volume);
  source.Play();
  source.object().Destroy(1.5f);
}

void FootStepEffects::SpawnParticle(const SceneObject& particleEffect, const SceneObject& footTransform) {
  particleEffect.Copy(footTransform.position(), footTransform.rotation()).Destroy(2);
}

}  // namespace Kelvo_ThirdPerson

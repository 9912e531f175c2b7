/*
 * Holds the settings and the entry points for footstep effects. A landing comes in through
 * OnFootLand, and overrideType decides which one field of an override is compared with the floor
 * data. The default lists serve wherever no override matches or the matching one leaves that
 * effect alone.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "game/core/feet/floor_step_data.h"
#include "game/core/systems/player_controller.h"

namespace Kelvo_ThirdPerson {

// The one property by which floors are told apart; it applies to the whole override list, not to
// each entry.
enum class StepEffectsOverrideType { MaterialName, TextureName, Tag };

// Other sounds and particles for one kind of floor.
struct OverrideStepEffects {
  std::string MaterialName() const { return materialName ? materialName->name : ""; }
  // Needs a material to be set, unlike the getter, and renames the material object itself, which
  // anything else pointing to it sees.
  void SetMaterialName(std::string name) { materialName->name = std::move(name); }
  std::string TextureName() const { return textureName ? textureName->name : ""; }
  void SetTextureName(std::string name) { textureName->name = std::move(name); }

  std::string tag;
  MaterialPtr materialName;
  std::shared_ptr<Texture> textureName;
  // Unless this is set, footStepSounds below is ignored and the default sounds play, even on a
  // matching floor.
  bool ovverideFootStepSounds = false;
  bool overrideFootStepParticles = false;
  std::vector<AudioClipPtr> footStepSounds;
  std::vector<Ref<SceneObject>> footStepParticles;
};

// Makes a sound and a puff whenever a FootTrigger below it touches the ground.
class FootStepEffects : public Component {
 public:
  void OnFootLand(const SceneObject& footTransform, const FloorStepData* floorData);
  const OverrideStepEffects* GetOverrideEffect(const FloorStepData& floorData) const;
  void PlaySfx(AudioClipPtr clip, float volume) const;
  static void SpawnParticle(const SceneObject& particleEffect, const SceneObject& footTransform);
  static bool IsLayerInLayerMask(int layer, LayerMask layerMask) { return HasLayer(layerMask, layer); }

  void OnCreate() override;
  void OnStart() override;

  std::vector<AudioClipPtr> footStepSounds;
  std::vector<Ref<SceneObject>> footStepParticles;
  // Order matters: where several entries match, the first is used.
  std::vector<OverrideStepEffects> overrideStepEffects;
  StepEffectsOverrideType overrideType = StepEffectsOverrideType::MaterialName;
  LayerMask groundLayer = LayerBit(0);
  std::vector<SystemState> soundIgnoreStates;
  std::vector<SystemState> particleIgnoreStates;
  bool adjustVolumeBasedOnSpeed = true;
  // The floor for the speed-based volume; without adjustVolumeBasedOnSpeed it has no effect.
  float minVolume = 0.2f;
  std::shared_ptr<AudioGroup>
      stepMixerGroup;  // Where the steps' sources are routed; none is the default output.

 private:
  bool IsInOneOf(const std::vector<SystemState>& states) const;
  float StepVolume() const;

  Ref<PlayerController> playerController;
  Ref<Animator> animator;
};

}  // namespace Kelvo_ThirdPerson

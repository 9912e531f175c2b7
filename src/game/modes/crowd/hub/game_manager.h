#pragma once

#include "engine/render/decal_projector.h"
#include "engine/render/particle_system.h"
#include "game/modes/crowd/hub/dashboard.h"
#include "game/modes/crowd/hud/ui_manager.h"
#include "game/modes/crowd/sound/sound_manager.h"

class ClothManager;
class FirstPersonController;
namespace Orlesk {
class CrowdManager;
}

// The club door's hub: its parts find each other here. It also ends the intro and keeps the wanted stars.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  // From [min, max), in drawing order; the whole range comes in ascending order. Throws
  // std::invalid_argument when the range is too small.
  static std::vector<int> UniqueRandomNumbers(int min, int max, int howMany);

  void OnCreate() override { instance = this; }
  void OnStart() override;

  void OnCutSceneComplete();
  void SkipCutscene();

  void IncreaseStar();
  void DecreaseStar();
  void ResetStars();
  void UpdateStars();

  void SubtitleShow(std::string subtitle, float time) { uIManager->SubtitleShow(std::move(subtitle), time); }
  Ref<SceneObject> GetMissile(int index) const;  // Empty outside the table.
  void PlayerDefaultLookAt();
  void SetTime(float t) { Time::SetScale(t); }
  void UpdateAdText();

  // No ad is shown for idling, so these have nothing to do.
  void DecreaseTime() {}
  void ShowInterstitial() {}
  void ResetIdleTime() {}

  ClothManager& clothManager() const;
  FirstPersonController& playerBody() const;

  Ref<Orlesk::CrowdManager> crowdManager;
  Ref<UIManager> uIManager;
  Ref<Orlesk::Dashboard> dashboard;
  Ref<SoundManager> soundManager;
  Ref<SceneObject> playerTransform, playerDefaultLookAt, cage;
  Event<> onStartCrowd;  // The queue listens.

  Ref<ParticleSystem> hitParticels, missileBlastParicles, sellItemDollorParticels;
  std::vector<Ref<ParticleSystem>> hitParticelsBig;
  Ref<DecalProjector> blastDeacals, punchDeacals;  // Templates.

  std::vector<Ref<SceneObject>> missiles;  // Templates.
  Ref<SceneObject> jetPack;
  int animNumber = 0;  // The next missile's flight.

  MaterialPtr monkeyPlayerMat, kidMonkeyMat;
  std::vector<TexturePtr> monkeyPlayerTextures, kidMonkeyTextures;

  std::vector<Ref<SceneObject>> stars = std::vector<Ref<SceneObject>>(5);
  int currentStars = 0;
  Ref<SceneObject> policePrefeb, policePosition, police;

  int idleAdTime = 0;  // Seconds.
  Ref<Text> adDurationText;

 private:
  Routine DisablePoliceAI();
};

#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/component.h"

// A stand whose character is unlocked by rewarded videos, or by playing for long enough.
class PremiumCharacter : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  void WatchVideo();
  void GiveReward();  // At most one a second counts.
  void SuccessFalse() { success = false; }
  std::string GetKey() const { return "PremiumCharacter_" + characterName; }
  bool IsUnlocked();  // Also shows the info panel exactly while it is not.
  void SelectCharacter(const std::string& /*name*/) {}
  Routine FillOverTime(float duration);

  int characterIndex = 0;
  std::string characterName;
  int videosRequired = 10;
  int videosWatched = 0;
  Ref<SceneObject> infoPanel;
  float unlockTimeMinutes = 0;
  float playTimer = 0;
  bool isUnlocked = false;  // By the timer; videos leave it running.
  Ref<WorldText> timeText;
  Ref<SpriteRenderer> spriteRenderer;
  bool success = false;
};

#pragma once

#include <string>

#include "engine/physics/contact_listener.h"
#include "game/component.h"

class GameMangr;

// Dresses the player who enters it, once.
class CostumeTrigger : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  int costumeIndexToApply = 0;
  std::string forceAvatarType;  // "Boy" or "Girl"; empty keeps the stored one.
  bool canTrigger = true;

 private:
  std::string SwitchAvatar(GameMangr& looks) const;
  void Dress(GameMangr& looks, const std::string& avatar);
};

// Swaps the body of the player who enters it, once.
class CharacterSwitchTrigger : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  Ref<SceneObject> characterToActivate;
  std::string playerTag = "Player";

 private:
  void SwitchTo(GameMangr& looks, const Pose& pose);
};

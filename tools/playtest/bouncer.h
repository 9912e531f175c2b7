#pragma once

#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/crowd/player/player_detection.h"
#include "playtest/playtest.h"

namespace playtest {

// Works the club's door with keys and mouse.
class Bouncer {
 public:
  using Guest = Ref<Orlesk::AiCharacter>;
  using State = Orlesk::AiCharacter::CharacterState;

  explicit Bouncer(Playtest& play) : play(play) {}

  static GameManager& hub() { return *GameManager::instance; }
  static UIManager& hud() { return *hub().uIManager; }
  static Orlesk::PlayerDetection& player() { return *Orlesk::PlayerDetection::ins; }
  static Guest inspected();  // Empty while nobody is.
  static Vec3 Chest(Guest guest) { return guest->animator->bone(Bone::Chest)->position(); }
  static Vec3 Face(Guest guest) { return guest->faceDiractionTrasnform->position(); }

  void WatchTheFallen();  // From now on, it is a fault when a limp body sinks into the ground.
  void SkipIntro();
  void OpenCage();
  void LookAt(Vec3 point);
  void GoTo(Vec3 place);
  void Take(std::string_view item);        // From the cage.
  static constexpr float kUpClose = 0.8f;  // Within the 1 m that blows and stamps reach.
  Guest Meet(float distance = kUpClose);   // Waits for the next guest, and faces its chest from this far.
  void FaceUpTo(Guest guest, float distance = kUpClose);
  void Stamp(Guest guest);  // With the stamp in hand.
  void WaitUntilFallen(Guest guest, std::string_view cause);

  Playtest& play;

 private:
  void GlideTo(Vec3 place, float within);
};

}  // namespace playtest

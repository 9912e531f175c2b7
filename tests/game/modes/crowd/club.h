/*
 * Starts the club's door scene, clicks its intro away and gives the crowd tests short ways to the
 * hub, its queue and the guest under inspection. The accessors are static and go through
 * GameManager::instance, so they need a running Club.
 */
#pragma once

#include "content/scenes/catalogue.h"
#include "engine/scene/scenes.h"
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"
#include "support/test_world.h"

// The shipped scene, without ads unless asked, just after its intro.
struct Club : TestWorld {
  using Guest = Ref<Orlesk::AiCharacter>;
  using State = Orlesk::AiCharacter::CharacterState;

  explicit Club(
      uint64_t seed = 1, const std::function<void()>& prepare = [] {}, bool ads = false, float fps = 60)
      : TestWorld(fps, seed) {
    content::RegisterContent();
    // Runs once the content is registered but before the scene starts, so a test can still change
    // what the scene will start with.
    prepare();
    content::StartGame({"ClubDoor", ads});
    Frames();
    FindObject("Skip")->Get<Button>()->Click();
    Frames();
  }

  static GameManager& hub() { return *GameManager::instance; }
  static UIManager& hud() { return *hub().uIManager; }
  static Orlesk::CrowdManager& queue() { return *hub().crowdManager; }

  static Guest inspected() {
    const auto found =
        std::ranges::find_if(queue().aiCharacters, [](Guest guest) { return guest->inSearchState; });
    return found == queue().aiCharacters.end() ? nullptr : *found;
  }

  // Dismisses nobody: a guest still under inspection is returned again. If none comes within 60 s
  // the expectation fails and the result is null.
  Guest Next() {
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(inspected()); }, 60));
    return inspected();
  }

  static void Hit(Guest guest, Bone bone, Vec3 impulse, bool knocksDown) {
    guest->animator->bone(bone)->Get<Orlesk::OnHit>()->OnRaycastHit(impulse, 1, knocksDown, false, true);
  }
};

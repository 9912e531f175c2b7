/*
 * Starts the game's scenes under bad stored preferences, by different routes and many times over,
 * and checks that they still come up usable. The preference test plants one bad value, loads a
 * scene, opens its settings and then inspects the objects, the sliders and the stored values. The
 * other two compare the physics step between ways of reaching a scene, and the live objects and
 * heap bytes before and after fifty scene changes. Each builds its world, registers the content
 * and starts the game before it loads anything.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <climits>
#include <cmath>
#include <limits>

#include "content/scenes/catalogue.h"
#include "engine/device/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "game/app/services/quality_settings_adjuster.h"
#include "game/app/services/settings_manager.h"
#include "game/app/shell/main_menu_ui_manager.h"
#include "game/app/shell/splash.h"
#include "game/core/systems/player_controller.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"
#include "support/test_world.h"

namespace {

using namespace engine;
using Kelvo_ThirdPerson::PlayerController;

// The order matters to the memory test, which walks this list by index and counts on five entries.
constexpr const char* kScenes[] = {"Splash", "Yard", "Menu", "EscapeRun", "ClubDoor"};

constexpr const char* kStoredKeys[] = {"ActiveCharacter",
                                       "AdShownForLevel_0",
                                       "Avatar",
                                       "controlPanelKey",
                                       "CurrentLevel",
                                       "DailyReward_Claimed",
                                       "DailyReward_Date",
                                       "DailyReward_Day",
                                       "FirseSession",
                                       "GotOriginals",
                                       "Hack",
                                       "ItsFirstTime",
                                       "itsNight",
                                       "KidMonkeyTexture",
                                       "LastReached",
                                       "MusicVolume",
                                       "OriginalResolutionHeight",
                                       "OriginalResolutionWidth",
                                       "PlayerCurrency",
                                       "PlayerMonkeyTexture",
                                       "PremiumCharacter_Bolt",
                                       "PremiumCharacter_Cowgirl",
                                       "ProgressPercent",
                                       "ProgressText",
                                       "RestartCount",
                                       "ScreenResolutionCounter",
                                       "ScreenResolutionHeight",
                                       "ScreenResolutionWidth",
                                       "SelectedCostume",
                                       "Sensitivity",
                                       "SessionNumber",
                                       "SoundVolume"};

constexpr int kSpoilWays = 6;

// Each is the wrong type for some keys, and out of range for the others.
void Spoil(const char* key, int way) {
  // For a volume kept between 0 and 1, way 0 is text, ways 1 to 4 lie far outside the range, and
  // way 5 is NaN, which compares false with everything and so can slip through a clamp made of
  // comparisons.
  if (way == 0) Prefs::SetString(key, "-7 nonsense");
  if (way == 1) Prefs::SetInt(key, INT_MIN);
  if (way == 2) Prefs::SetInt(key, INT_MAX);
  if (way == 3) Prefs::SetFloat(key, -1e30f);
  if (way == 4) Prefs::SetFloat(key, 1e30f);
  if (way == 5) Prefs::SetFloat(key, std::numeric_limits<float>::quiet_NaN());
}

// Some wait inactive for the scene's opening to end.
template <typename T>
bool HasOne() {
  return FindAll<T>(Inactive::Include).size() == 1;
}

// Whether the scene that was loaded holds what a player meets first, at a place that is a place.
testing::AssertionResult IsWhole(std::string_view scene) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !IsFinite(camera->object().position()) || !IsFinite(camera->object().rotation()))
    return testing::AssertionFailure() << "no camera that draws from a real place";
  const auto standing = [](const Ref<PlayerController>& player) {
    // A finite height is not enough: a player who has dropped through the floor is still at a real
    // position, so one at -5 or lower counts as lost.
    return player && IsFinite(player->object().position()) && player->object().position().y > -5;
  };
  const auto players = FindAll<PlayerController>();
  // The last branch serves the scene not named above it, Yard, which needs only its one standing
  // player. The size is tested before players[0] is touched, so an empty list fails the check and
  // doesn't index past its end.
  const bool whole = scene == "Splash"     ? HasOne<Splash>()
                     : scene == "Menu"     ? HasOne<MainMenuUIManager>()
                     : scene == "ClubDoor" ? HasOne<GameManager>() && HasOne<FirstPersonController>()
                     : scene == "EscapeRun"
                         ? HasOne<PrisonGameManager>() && players.size() == 1 && standing(players[0])
                         : players.size() == 1 && standing(players[0]);
  return whole ? testing::AssertionSuccess() : testing::AssertionFailure() << "its key objects are missing";
}

// The settings panel reads the stored values when a player opens it.
void OpenSettings() {
  for (const auto& settings : FindAll<SettingsManager>(Inactive::Include)) {
    // Goes from the settings object up through its parents to the root and switches on each of
    // them, not just the object itself.
    for (SceneObject* object = &settings->object(); object; object = object->parent().get())
      object->SetActive(true);
  }
}

// A value that the game cleaned up, on a slider or written back, has to be one that it can use again.
testing::AssertionResult HoldsOnlyCleanValues(bool plantedNaN) {
  for (const auto& slider : FindAll<Slider>(Inactive::Include)) {
    // Negated as a whole so that NaN fails too: both comparisons are false for it. Written as
    // below 0 or above 1, the test would let it pass.
    if (!(slider->value() >= 0 && slider->value() <= 1))
      return testing::AssertionFailure() << slider->object().name << " stands at " << slider->value();
  }
  for (const char* key : kStoredKeys) {
    const float value = Prefs::GetFloat(key, 0);
    // The exemption covers stored values alone. A slider at NaN fails above even when the NaN was
    // planted.
    if (!std::isfinite(value) && !plantedNaN) return testing::AssertionFailure() << key << " holds " << value;
  }
  return testing::AssertionSuccess();
}

class SpoiltPreferences : public testing::TestWithParam<const char*> {};

TEST_P(SpoiltPreferences, LeaveTheSceneAbleToStart) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({GetParam()});
  for (const char* key : kStoredKeys) {
    // One key is spoilt at a time, and each way overwrites the one before. With 32 keys and 6
    // ways, a scene is loaded 192 times in the same world. What the game itself writes to other
    // keys meanwhile stays in place.
    for (int way = 0; way < kSpoilWays; ++way) {
      SCOPED_TRACE(Format("{}, way {}", key, way));
      // Planted before the load, so that code which reads the key as the scene starts meets the
      // bad value.
      Spoil(key, way);
      Scenes::Load(GetParam());
      world.Frames(3);
      OpenSettings();
      world.Frames(1);
      EXPECT_EQ(Scenes::currentName(), GetParam());
      EXPECT_TRUE(IsWhole(GetParam()));
      EXPECT_TRUE(HoldsOnlyCleanValues(way == 5));  // a planted NaN may stay where nothing reads it
    }
    // Without this the next key would be tested together with this one's last bad value, the NaN.
    Prefs::Delete(key);
  }
}

// Makes a separate test of each scene, so a failure in one doesn't hide the results of the others.
INSTANTIATE_TEST_SUITE_P(Scenes, SpoiltPreferences, testing::ValuesIn(kScenes));

// The game's characters move as the tests and the plays measure them only on the game's own physics step, and
// a scene must not move them otherwise for having been launched into rather than reached from the menu.
TEST(Scenes, EveryPlaceToPlayStepsAtTheGamesPhysicsStepHoweverItIsReached) {
  for (const char* scene : {"Yard", "EscapeRun", "ClubDoor"}) {
    for (const bool fromTheMenu : {false, true}) {
      // A new world for each combination keeps a physics step set by the previous route from
      // passing for this one's.
      TestWorld world;
      content::RegisterContent();
      content::StartGame({fromTheMenu ? "Menu" : scene, false});
      world.Frames(2);
      if (fromTheMenu) Scenes::Load(scene);
      world.Frames(2);
      ASSERT_EQ(Scenes::currentName(), scene);
      EXPECT_EQ(Time::physicsStep(), QualitySettingsAdjuster::kPhysicsStep)
          << scene << (fromTheMenu ? ", from the menu" : ", launched");
    }
  }
}

TEST(Scenes, FiftyChangesLeaveMemoryFlat) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({});
  const auto visitAll = [&](int rounds) {
    for (int i = 0; i < rounds * 5; ++i) {
      // Starts at index 1 and ends each round at index 0: Yard, Menu, EscapeRun, ClubDoor, Splash.
      // Every call thus finishes in Splash, and the counts it returns can be compared with each
      // other.
      Scenes::Load(kScenes[(i + 1) % 5]);
      world.Run(0.5f);
    }
    // Emptied before anything is measured, or lines logged during the visits would count as growth
    // of the heap.
    world.log = {};
    return std::tuple(LiveObjectCount(), Mesh::liveCount(), Material::liveCount(), Texture::liveCount());
  };
  // Ten changes go first, so that whatever is built once and kept is already in the baseline.
  const auto counts = visitAll(2);
  // The bytes that glibc's malloc has handed out and not had back. It is read after the warm-up,
  // with the log already empty.
  const size_t bytes = mallinfo2().uordblks;
  EXPECT_EQ(visitAll(10), counts);
  // Object counts must match exactly, but the heap gets some slack: 300,000 bytes over 50 changes
  // is 6,000 a change.
  EXPECT_LE(mallinfo2().uordblks, bytes + 300'000);
}

}  // namespace

#include <gtest/gtest.h>
#include <malloc.h>

#include <climits>

#include "content/scenes/catalogue.h"
#include "engine/device/prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "support/test_world.h"

namespace {

using namespace engine;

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

// Each is the wrong type for some keys, and out of range for the others.
void Spoil(const char* key, int way) {
  if (way == 0) Prefs::SetString(key, "-7 nonsense");
  if (way == 1) Prefs::SetInt(key, INT_MIN);
  if (way == 2) Prefs::SetInt(key, INT_MAX);
  if (way == 3) Prefs::SetFloat(key, -1e30f);
  if (way == 4) Prefs::SetFloat(key, 1e30f);
}

class SpoiltPreferences : public testing::TestWithParam<const char*> {};

TEST_P(SpoiltPreferences, LeaveTheSceneAbleToStart) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({GetParam()});
  for (const char* key : kStoredKeys) {
    for (int way = 0; way < 5; ++way) {
      SCOPED_TRACE(Format("{}, way {}", key, way));
      Spoil(key, way);
      Scenes::Load(GetParam());
      world.Frames(3);
      EXPECT_EQ(Scenes::currentName(), GetParam());
    }
    Prefs::Delete(key);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpoiltPreferences, testing::ValuesIn(kScenes));

TEST(Scenes, FiftyChangesLeaveMemoryFlat) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({});
  const auto visitAll = [&](int rounds) {
    for (int i = 0; i < rounds * 5; ++i) {
      Scenes::Load(kScenes[(i + 1) % 5]);
      world.Run(0.5f);
    }
    world.log = {};
    return std::tuple(LiveObjectCount(), Mesh::liveCount(), Material::liveCount(), Texture::liveCount());
  };
  const auto counts = visitAll(2);
  const size_t bytes = mallinfo2().uordblks;
  EXPECT_EQ(visitAll(10), counts);
  EXPECT_LE(mallinfo2().uordblks, bytes + 300'000);
}

}  // namespace

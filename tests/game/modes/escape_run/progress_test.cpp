/*
 * Plays parts of an escape run in small scenes built by hand: checkpoints and their ads, the
 * progress label, the restart count, hazards, levers and the chase. The tests call the handlers
 * directly or let the world run for a set time, then read back preferences, log counts, positions
 * and active flags. Where ads are counted, services start before AddRun puts the run in the scene.
 */
#include "engine/device/prefs.h"
#include "engine/physics/character_controller.h"
#include "game/app_world.h"
#include "game/modes/escape_run/avatars/game_mangr.h"
#include "game/modes/escape_run/progress/destroy.h"
#include "game/modes/escape_run/progress/enemy_ball.h"
#include "game/modes/escape_run/progress/level.h"
#include "game/modes/escape_run/progress/player_level_trigger.h"
#include "game/modes/escape_run/progress/trigger_object_activator.h"

namespace {

// Four sections, ten metres apart along x.
PrisonGameManager& AddRun() {
  Wire([] {
    PrisonGameManager& run = SceneObject::Create("Run").Add<PrisonGameManager>();
    run.player = SceneObject::Create("Player", kDown);
    run.player->tag = "Player";
    run.player->Add<CharacterController>();
    run.progressBar = run.object().Add<Slider>();
    run.progressText = run.object().Add<Text>();
    for (int i = 0; i < 4; ++i) {
      // Each section is its own spawn point, so the player's x tells the section: index 3 stands
      // at x = 30.
      Level& level = SceneObject::Create("Level", kRight * (10.0f * i)).Add<Level>();
      level.levelIndex = i;
      level.spawnPoint = level.object();
      run.levels.emplace_back(level);
    }
  });
  return *PrisonGameManager::Instance();
}

TEST(RunProgress, OnlyACheckpointFurtherOnCountsAndEachSectionGetsOneAd) {
  AppWorld world;
  world.StartServices(R"({"UseOppenAppAds": false})");
  PrisonGameManager& run = AddRun();
  // The ads column is a running total. Going from 0 to 2 saves 2 and shows a second ad; reaching 2
  // again, or 1 behind it, changes neither number.
  const struct { int reached, current, ads; } steps[] = {{0, 0, 1}, {2, 2, 2}, {2, 2, 2}, {1, 2, 2}};
  for (const auto& [reached, current, ads] : steps) {
    world.RunAdsOut();
    run.CompleteLevel(reached);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), current);
    EXPECT_EQ(world.CountLogged("Test ad shown"), ads);
  }
  // From section 2 the first step lands in the last section; the second step and the index -1 are
  // only logged and leave the player there.
  run.GoToNextLevel();
  run.GoToNextLevel();
  run.GoToLevel(-1);
  EXPECT_EQ(run.player->position().x, 30);
  EXPECT_EQ(world.CountLogged("No more levels!") + world.CountLogged("Invalid level index: -1"), 2);
  world.RunAdsOut();
  run.GoToLevel(0);
  // Sections 0, 2 and 3 have had their ads, so going back to 0 adds none.
  EXPECT_EQ(world.CountLogged("Test ad shown"), 3);
}

TEST(RunProgress, TheBarRoundsHalvesToEven) {
  // The label is the index's share of the total, kept within 0 to 100 and rounded: 1 of 17 is 5.88
  // and shows 6%. The eighths tell rounding to even from rounding up: 12.5 goes down to 12, 37.5
  // up to 38.
  const struct {
    int index, total;
    const char* label;
  } cases[] = {{1, 17, "6%"}, {16, 17, "94%"}, {40, 17, "100%"}, {-2, 17, "0%"},
               {1, 8, "12%"}, {3, 8, "38%"},   {1, 1, ""}};
  for (const auto& [index, total, label] : cases) {
    TestWorld world;
    Prefs::SetInt("CurrentLevel", index);
    AddRun().totalLevels = total;
    world.Frames();
    EXPECT_EQ(Prefs::GetString("ProgressText"), label);
  }
}

TEST(RunProgress, TheFourthRestartAsksForTwoInterstitials) {
  AppWorld world;
  world.StartServices(R"({"UseOppenAppAds": false})");
  // Marks section 0 as having had its ad, so that the total below holds the restart ads alone.
  Prefs::SetInt("AdShownForLevel_0", 1);
  AddRun();
  GameMangr& buttons = SceneObject::Create("Buttons").Add<GameMangr>();
  buttons.SetEnabled(false);
  for (const int count : {1, 2, 3, 0, 1}) {
    buttons.restart();
    EXPECT_EQ(Prefs::GetInt("RestartCount"), count);
    // Only the call that wraps the count to 0 suspends the world, so both ads counted at the end
    // come from it.
    EXPECT_EQ(world.suspended(), count == 0);
    world.RunAdsOut();
  }
  EXPECT_EQ(world.CountLogged("Test ad shown"), 2);
}

TEST(Hazards, APlatformGoesAfterItsFirstTouchUnlessThePlayerRespawns) {
  TestWorld world;
  PrisonGameManager& run = AddRun();
  destroy& platform = SceneObject::Create("Platform").Add<destroy>();
  platform.destroyDelay = 2;
  run.respawnObjects = {platform, nullptr};
  const auto touchTwice = [&] {
    for (int touch = 0; touch < 2; ++touch) {
      platform.OnCollisionEnter({.object = run.player});
      world.Run(0.9f);
    }
  };
  touchTwice();
  run.RespawnPlayer();
  world.Run(3);
  EXPECT_TRUE(platform.object().activeSelf());
  touchTwice();
  // This is 2.1 s after the first touch but 1.2 s after the second: with a delay of 2 s, the
  // countdown must run from the first.
  world.Run(0.3f);
  EXPECT_FALSE(platform.object().activeSelf());
}

TEST(Hazards, ABallRestsAtItsEndUnlessARespawnerBringsItBack) {
  for (const bool respawner : {false, true}) {
    TestWorld world;
    if (respawner) SceneObject::Create("Respawner").Add<EnemyBallRespawner>();
    EnemyBall& ball = SceneObject::Create("Ball").Add<EnemyBall>();
    ball.pointA = SceneObject::Create("A");
    ball.pointB = SceneObject::Create("B", kRight * 3.0f);
    world.Run(1.5f);
    EXPECT_EQ(ball.object().activeSelf(), !respawner);
    world.Run(1);
    EXPECT_NEAR(ball.position().x, respawner ? 1.5f : 3, 0.15f);
  }
}

TEST(Switches, ToggleForThePlayerAlone) {
  TestWorld world;
  Collider& player = *AddRun().player->Get<Collider>();
  SceneObject& door = SceneObject::Create("Door");
  TriggerObjectActivator& lever = SceneObject::Create("Lever").Add<TriggerObjectActivator>();
  lever.targetObjects = {nullptr, door};
  lever.toggleInstead = true;
  lever.OnTriggerEnter(player);
  // If the door's own collider counted, the door would be active again at the check below.
  lever.OnTriggerEnter(door.Add<BoxCollider>());
  EXPECT_FALSE(door.activeSelf());
  lever.OnTriggerEnter(player);
  EXPECT_TRUE(door.activeSelf());
}

TEST(Chase, StartsInItsZoneAndShowsTheCaughtPanelASecondLate) {
  AppWorld world;
  PlayerLevelTrigger& runner = SceneObject::Create("Player").Add<PlayerLevelTrigger>();
  runner.failedchasepnl = SceneObject::Create("Caught");
  runner.failedchasepnl->SetActive(false);
  SceneObject& zone = SceneObject::Create("Zone");
  zone.tag = "chaseplayer";
  runner.OnTriggerEnter(zone.Add<BoxCollider>());
  EXPECT_TRUE(runner.isChasing);
  // All three calls fall in one frame. By 0.9 s the chase is over with the panel still hidden; by
  // 1.1 s the panel shows.
  runner.OnRestartLevel();
  runner.OnPLayerDied();
  runner.ShowFailPanel();
  world.Run(0.9f);
  EXPECT_FALSE(runner.isChasing || runner.failedchasepnl->activeSelf());
  world.Run(0.2f);
  EXPECT_TRUE(runner.failedchasepnl->activeSelf());
}

}  // namespace

/*
 * Sets up a small world with a floor, a runner, a player to follow and whatever obstacles a test
 * adds. The test picks a goal with SendTo or Chase, then steps the world until the runner gets
 * there.
 */
#pragma once

#include <set>

#include "content/art/figure/looks.h"
#include "content/art/props.h"
#include "content/scenes/catalogue.h"
#include "content/templates/character.h"
#include "content/templates/ledges.h"
#include "content/templates/runner.h"
#include "game/app/services/quality_settings_adjuster.h"
#include "support/test_world.h"

namespace runner_tests {

using namespace content;
using namespace Kelvo_ParkourAI;

// A runner at the origin, on whatever `build` adds to a floor.
struct Field : TestWorld {
  explicit Field(const std::function<void(Field&)>& build, Vec3 start = kZero, float fps = 60)
      : TestWorld(fps) {
    Time::SetPhysicsStep(QualitySettingsAdjuster::kPhysicsStep);  // As the game's scenes step.
    RegisterContent();
    Wire([&] {
      level = SceneObject::Create("Level");
      Solid({-100, -1, -100}, {100, 0, 100});
      runner = AddRunner("Runner", RunnerLook(0), start);
      runner->player = AddCharacter({-9, 0, -9}).body;
      // Runs once the runner exists, so a test can change it here, and before the ground check, so
      // a test that adds its own NavMeshSurface gets no second one.
      build(*this);
      if (!Find<NavMeshSurface>()) AddRunnerGround(*level, {-12, -1, -12}, {12, 9, 22});
    });
  }
  // Takes opposite corners: the floor's become a centre of (0, -0.5, 0) and a size of (200, 1,
  // 200), with the top at y = 0.
  void Solid(Vec3 low, Vec3 high) { AddBarrier(*level, "Solid", (low + high) / 2.0f, high - low); }
  bool Reaches(Vec3 place, float seconds = 12) {
    const auto there = [&] {
      // Each poll adds the state being entered; names pile up over calls, as the set is not
      // emptied here.
      states.emplace(runner->Get<Animator>()->nextState().name);
      return Distance(runner->position(), place) < 0.5f && !runner->Get<ParkourAI>()->ControlledByParkour();
    };
    return RunUntil(there, seconds);
  }
  void SendTo(Vec3 place) {
    runner->followType = FollowType::FollowTarget;
    runner->target = SceneObject::Create("Target", place);
  }
  void Chase(Vec3 place) {
    runner->followType = FollowType::FollowPlayer;
    runner->player->SetPosition(place);
  }

  Ref<SceneObject> level;
  Ref<AIController> runner;
  std::set<std::string> states;
};

}  // namespace runner_tests

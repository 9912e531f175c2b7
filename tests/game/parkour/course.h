#pragma once

#include <gtest/gtest.h>

#include <set>

#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/templates/character.h"
#include "content/templates/ledges.h"
#include "content/templates/obstacles.h"
#include "engine/input/input_feed.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/app/services/quality_settings_adjuster.h"
#include "game/parkour/climb_controller.h"
#include "game/parkour/parkour_controller.h"
#include "support/skin_depth.h"
#include "support/test_world.h"

using namespace Kelvo_ParkourSystem;
using namespace content;
using enum KeyCode;

// The shipped character among whatever a test builds. It starts at the origin's x and z, facing +z.
struct Course {
  explicit Course(float fps = 60) : world(fps) {
    Time::SetPhysicsStep(QualitySettingsAdjuster::kPhysicsStep);  // As the game's scenes step.
    NameLayers();
  }

  void AddSolid(Vec3 low, Vec3 high) { AddBarrier(root, "Solid", (low + high) / 2.0f, high - low); }
  void AddFloor() { AddSolid({-30, -1, -30}, {30, 0, 30}); }
  // Its face is at z = `face`, with a ledge 3 m long along the top.
  SceneObject& AddWall(float face, float height) {
    AddSolid({-3, -20, face}, {3, height, face + 3});
    return AddLedge(root, {-1.5f, height, face}, {1.5f, height, face});
  }

  void Start(Vec3 position = kZero, float yaw = 0) {
    Wire([&] { body = AddCharacter(position, yaw, {.wallRun = true, .springUpWalls = true}).body; });
    parkour = body->Get<ParkourController>();
    climbing = body->Get<ClimbController>();
    animator = body->Get<Animator>();
    world.Run(0.2f);
  }

  void Hold(std::initializer_list<KeyCode> keys) {
    InputFeed::ReleaseAll();
    for (const KeyCode key : keys) InputFeed::Key(key, true);
  }

  bool Until(const std::function<bool()>& condition, float limitSeconds = 4) {
    return world.RunUntil(
        [&] {
          states.emplace(animator->nextState().name);
          return condition();
        },
        limitSeconds);
  }

  // Holds the keys until a move starts, and plays it out. False when none does.
  bool Move(std::initializer_list<KeyCode> keys) {
    Hold(keys);
    const bool started = Until([&] { return parkour->InAction; }, 3);
    Hold({});
    EXPECT_TRUE(Until([&] { return !parkour->InAction; }));
    world.Run(0.5f);
    return started;
  }

  Vec3 position() const { return body->position(); }
  float SkinDepthIn(Vec3 low, Vec3 high) const { return ::SkinDepthIn(*body, low, high); }
  Vec3 hold() const { return climbing->currentPoint()->position(); }
  bool free() const { return !body->Get<PlayerController>()->FocusedScript(); }

  TestWorld world;
  SceneObject& root = SceneObject::Create("Course");
  Ref<SceneObject> body;
  Ref<ParkourController> parkour;
  Ref<ClimbController> climbing;
  Ref<Animator> animator;
  std::set<std::string> states;
};

// Every `every`th whole frame rate from `first` up to 144: so that a test over every rate can run as several
// side by side, each with its share of the low rates and of the high ones, which take longer.
struct RateSet {
  int first, every;
};

inline std::vector<int> Rates(RateSet set) {
  constexpr int kHighest = 144;
  std::vector<int> rates;
  for (int fps = set.first; fps <= kHighest; fps += set.every) rates.push_back(fps);
  return rates;
}

// All the whole rates from 20 to 144, in `count` sets.
inline std::vector<RateSet> RateSets(int count) {
  constexpr int kLowest = 20;
  std::vector<RateSet> sets;
  for (int i = 0; i < count; ++i) sets.push_back({kLowest + i, count});
  return sets;
}

inline std::string RateSetName(RateSet set) { return Format("From{}Every{}fps", set.first, set.every); }
inline void PrintTo(RateSet set, std::ostream* out) { *out << RateSetName(set); }

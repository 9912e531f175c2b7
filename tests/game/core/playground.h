/*
 * Builds a small level for the core tests, a floor and the player's character, and keeps
 * references to the character's parts for a test to read. The level, floor and character are made
 * inside Wire, and the components are looked up on the body afterwards. One second of game time
 * has then passed before a test gets the world. Tests add boxes with Solid and press keys with
 * Hold or InputFeed.
 */
#pragma once

#include "content/art/layers.h"
#include "content/art/props.h"
#include "content/templates/character.h"
#include "engine/input/input_feed.h"
#include "game/app/services/quality_settings_adjuster.h"
#include "support/test_world.h"

using namespace Kelvo_ThirdPerson;

// The player's character at the origin, facing +z, on a floor that ends at z = `edge`.
struct Playground : TestWorld {
  explicit Playground(float edge = 50, const content::CharacterOptions& options = {}, float fps = 60)
      : TestWorld(fps) {
    Time::SetPhysicsStep(QualitySettingsAdjuster::kPhysicsStep);  // As the game's scenes step.
    content::NameLayers();
    Wire([&] {
      level = SceneObject::Create("Level");
      floor = Solid({-50, -1, -50}, {50, 0, edge});
      const content::Character character = content::AddCharacter(kZero, 0, options);
      body = character.body;
      camera = character.camera;
    });
    locomotion = body->Get<LocomotionController>();
    manager = body->Get<PlayerController>();
    scanner = body->Get<EnvironmentScanner>();
    animator = body->Get<Animator>();
    Run(1);
  }

  // Takes the low and the high corner and passes on the centre and full size: (-2, 0, 0.5) to (2,
  // 1, 1.5) becomes a box 4 by 1 by 1 about (0, 0.5, 1).
  SceneObject& Solid(Vec3 low, Vec3 high, int layer = content::kDefaultLayer) {
    SceneObject& solid = content::AddBarrier(*level, "Solid", (low + high) / 2.0f, high - low);
    solid.SetLayer(layer);
    return solid;
  }
  // No frame runs after the release, so a test that needs the keys seen as up must run one itself.
  void Hold(std::initializer_list<KeyCode> keys, float seconds) {
    for (const KeyCode key : keys) InputFeed::Key(key, true);
    Run(seconds);
    for (const KeyCode key : keys) InputFeed::Key(key, false);
  }
  float speed() const { return Length(Flat(body->Get<CharacterController>()->velocity())); }

  Ref<SceneObject> level, floor, body;
  Ref<CameraController> camera;
  Ref<LocomotionController> locomotion;
  Ref<PlayerController> manager;
  Ref<EnvironmentScanner> scanner;
  Ref<Animator> animator;
};

/*
 * Gives each test a new world with one character, and helpers to dress it, load a preset to the
 * end and reach its renderers.
 */
#pragma once

#include "content/templates/outfits/presets.h"
#include "content/templates/outfits/wardrobe.h"
#include "engine/render/material.h"
#include "support/test_world.h"

using namespace content;
using enum OutfitType;

// One bare character and the game's wardrobe.
class FittingRoom : public testing::Test {
 protected:
  FittingRoom() {
    RegisterWardrobe();
    system = MakeModular(SceneObject::Create("Customer"));
    world.Frames();
  }

  Ref<SceneObject> Wear(OutfitType slot, std::string_view name, bool replacing = true) {
    const Ref<Outfit> original = Piece(slot, name);
    // The copy is made while the template carries the flag; putting it back to true keeps one
    // preview from turning later wearings into previews.
    original->removeCurrentOutfit = replacing;
    const Ref<SceneObject> piece = original->object().Copy(system->object());
    original->removeCurrentOutfit = true;
    return piece;
  }

  void Load(PresetPtr preset) {
    // Loading is a routine, so the world has to run until it ends, for 10 s at most.
    const RoutineHandle loading = system->LoadFromObject(std::move(preset));
    ASSERT_TRUE(world.RunUntil([&] { return !loading.running(); }, 10));
  }

  static Ref<SkinnedMeshRenderer> Skinned(Ref<SceneObject> piece) {
    return piece->GetInChildren<SkinnedMeshRenderer>();
  }
  SkinnedMeshRenderer& body() const { return *system->CharacterBody; }

  TestWorld world;
  Ref<OutfitSystem> system;
};

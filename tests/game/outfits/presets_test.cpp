/*
 * Loads, saves and lists character presets on the fixture's character. Loading is spread over
 * seconds, so tests either step the world from stage to stage or use Load to wait for the end.
 * ThreePieces builds a new preset on each call, so a test can compare a used one with a fresh one.
 */
#include "game/outfits/face_piece_provider.h"
#include "game/outfits/fitting_room.h"

namespace {

using Preset = FittingRoom;

// Offers whatever the test puts in it, whichever slot is asked for.
struct Optician : Component, FacePieceProvider {
  Ref<SceneObject> GetFaceOutfit(OutfitType) const override { return offer; }
  Ref<SceneObject> offer;
};

PresetPtr ThreePieces() {
  const auto preset = std::make_shared<Vorn_CharacterObject>();
  preset->outfits = {{Top, Piece(Top, "Hoodie")->object(), {kRed}},
                     {Hat, nullptr},
                     {Bottom, Piece(Bottom, "Jeans")->object()},
                     {Face, Piece(Face, "EyePatch")->object()}};
  preset->Gender = 90;
  preset->SkinColor = {kGreen};
  preset->EyeColor = {kBlue};
  preset->irisSize = 0.25f;
  return preset;
}

TEST_F(Preset, LoadsInStages) {
  const Ref<SceneObject> old = Wear(Feet, "Boots");
  const Color brows = body().sharedMaterial()->GetColor("_BrowColor");
  const float start = Time::now();
  system->LoadFromObject(ThreePieces());
  EXPECT_TRUE(system->Outfits.empty());
  const auto secondsUntil = [&](const std::function<bool()>& done) {
    world.RunUntil(done, 5);
    return Time::now() - start;
  };
  // Each wait ends on a whole frame, so the tolerance widens from stage to stage.
  EXPECT_NEAR(secondsUntil([&] { return system->CheckIfOutfitExists(Top); }), 1, 0.04f);
  // Pieces come half a second apart from 1 s on. The empty hat record takes no turn, or the bottom
  // would be later.
  EXPECT_NEAR(secondsUntil([&] { return system->CheckIfOutfitExists(Bottom); }), 1.5f, 0.06f);
  EXPECT_NEAR(secondsUntil([&] { return system->CheckIfOutfitExists(Face); }), 2, 0.07f);
  EXPECT_NEAR(secondsUntil([&] { return system->Gender == 90; }), 2.5f, 0.09f);

  const std::function<bool()> stages[] = {
      [&] { return body().sharedMaterial(0)->GetColor("_SkinTone") == kGreen; },
      [&] { return body().sharedMaterial(1)->GetColor("_InnerColor") == kBlue; },
      [&] { return body().sharedMaterial(1)->GetFloat("_IrisSize") == 0.25f; }};
  for (const auto& reached : stages) {
    // Checked before the step as well, so that two stages in one frame would fail.
    EXPECT_FALSE(reached());
    world.Frames();
    EXPECT_TRUE(reached());
  }
  EXPECT_FALSE(old);
  EXPECT_EQ(body().sharedMaterial()->GetColor("_BrowColor"), brows)
      << "the preset holds only one skin colour";
  EXPECT_EQ(Skinned(system->GetOutfit(Top))->sharedMaterial()->GetColor("_Color_1"), kRed);
  // The tint goes to the worn copy; the template keeps its colour.
  EXPECT_NE(Skinned(Piece(Top, "Hoodie")->object())->sharedMaterial()->GetColor("_Color_1"), kRed);
}

TEST_F(Preset, ASubstituteFaceStaysInThePreset) {
  Optician& optician = SceneObject::Create("Optician").Add<Optician>();
  FacePieceProvider::Installed() = optician;
  const PresetPtr preset = ThreePieces();
  for (const Ref<SceneObject> offer :
       {Ref<SceneObject>(Piece(Face, "Sunglasses")->object()), Ref<SceneObject>()}) {
    // The second time nothing is offered, yet the sunglasses come on again: the first load put
    // them in place of the eye patch in the preset.
    optician.offer = offer;
    Load(preset);
    EXPECT_EQ(system->GetOutfit(Face)->name, "Club_Face_Sunglasses(Clone)");
  }
}

TEST_F(Preset, StopsQuietlyWhenTheCharacterIsDestroyed) {
  const PresetPtr preset = ThreePieces();
  Component& onlooker = SceneObject::Create("Onlooker").Add<Optician>();
  const int objects = LiveObjectCount();
  // The character goes before the first piece at 1 s, then between top and bottom, then just after
  // the gender at 2.5 s.
  for (const float seconds : {0.5f, 1.2f, 2.55f}) {
    SceneObject &own = system->object().Copy(), &other = system->object().Copy();
    own.Get<OutfitSystem>()->characterData = preset;
    // This routine runs on another object, which outlives the character, so it must end by itself.
    const RoutineHandle outside = onlooker.StartRoutine(preset->LoadCharacter(other));
    own.Destroy(seconds);
    other.Destroy(seconds);
    world.Run(seconds + 0.6f);
    EXPECT_FALSE(outside.running());
    EXPECT_EQ(LiveObjectCount(), objects);
  }
}

TEST_F(Preset, SavingALoadedCharacterGivesItsPresetBack) {
  for (const auto& [name, preset] : NamedPresets()) {
    Load(preset);
    // The save has to fill this empty preset, so nothing of the loaded one can pass for saved
    // data.
    const PresetPtr saved = system->characterData = std::make_shared<Vorn_CharacterObject>();
    system->SaveToObject();
    // A piece of skin has no tints to read back.
    for (auto& record : preset->outfits) {
      if (record.outfit->name.ends_with("DoubleChin")) record.colors.fill(kClear);
    }
    EXPECT_TRUE(*saved == *preset) << name;
  }
}

TEST_F(Preset, ListsItsTemplatesInOrderAndBySlot) {
  const PresetPtr preset = ThreePieces();
  const Ref<SceneObject> jeans = Piece(Bottom, "Jeans")->object();
  // The null hat holds index 1.
  EXPECT_EQ(preset->GetOutfitsList().at(2), jeans);
  EXPECT_EQ(preset->GetOutfitsDictionary().at(Bottom), jeans);
  EXPECT_FALSE(preset->GetOutfitsDictionary().at(Hat));
}

TEST_F(Preset, AFailedSaveLeavesThePresetAsItWas) {
  system->SaveToObject();
  EXPECT_EQ(world.CountLogged("Please provide a Vorn_CharacterObject to Customer"), 1);

  Wear(Top, "Blazer");
  // No template can be found under this name, so the whole save is given up, the blazer included,
  // and the preset still equals a fresh one.
  Wear(Hat, "Cap")->name = "Borrowed_Hat_Cap(Clone)";
  system->characterData = ThreePieces();
  system->SaveToObject();
  EXPECT_TRUE(*system->characterData == *ThreePieces());
  EXPECT_EQ(world.CountLogged("Borrowed_Hat_Cap(Clone) has no loadable template"), 1);
}

}  // namespace

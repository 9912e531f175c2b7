/*
 * Moves a complete look between a preset and a character. Loading strips the character, puts on
 * copies of the templates one by one with waits between them, then sets body values, skin, eye
 * colours and irises in stages a frame apart. Saving goes the other way: it finds the template of
 * each worn piece by name, reads the tints from the piece, and copies the body values and the
 * colours of the body's own materials.
 */
#include "game/outfits/vorn_character_object.h"

#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "game/outfits/face_piece_provider.h"
#include "game/outfits/naming.h"
#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {
namespace {

using Record = Vorn_CharacterObject::OufitParam;
using Properties = std::span<const char* const>;

// In seconds: three pieces take 1 + 3 * 0.5 = 2.5 before the body stages begin. A record without a
// template adds no wait.
constexpr float kFirstWait = 1, kWaitPerPiece = 0.5f;

// A substitute face is written into the preset, and so stays for later loads.
void Wear(Record& record, SceneObject& character) {
  const Ref<FacePieceProvider> provider = FacePieceProvider::Installed();
  if (record.type == OutfitType::Face && provider) {
    // A provider that returns nothing leaves the preset's own face in place.
    if (const Ref<SceneObject> substitute = provider->GetFaceOutfit(record.type)) record.outfit = substitute;
  }
  // The tints go to the copy under the character, so the template keeps its colours.
  ApplyTints(record.outfit->Copy(character), record.colors);
}

void WriteColors(Material& material, Properties properties, const std::vector<Color>& colors) {
  // The shorter list decides: two saved colours for three properties set the first two and leave
  // the third as it was.
  for (size_t i = 0; i < std::min(properties.size(), colors.size()); ++i)
    material.SetColor(properties[i], colors[i]);
}

// Gives one colour for each property in the same order, which is what lets WriteColors match them
// by index.
std::vector<Color> ReadColors(const Material& material, Properties properties) {
  std::vector<Color> colors;
  for (const char* property : properties) colors.push_back(material.GetColor(property));
  return colors;
}

}  // namespace

Routine Vorn_CharacterObject::LoadCharacter(Ref<SceneObject> parent) {
  const Ref<OutfitSystem> system = parent->Get<OutfitSystem>();
  system->RemoveAllOutfits();
  co_await WaitSeconds(kFirstWait);
  // The character can be destroyed during a wait, so `system` is tested again on each round, and
  // before each stage below.
  for (size_t i = 0; system && i < outfits.size(); ++i) {
    if (!outfits[i].outfit) {
      system->RemoveOutfit(outfits[i].type, true);
      continue;
    }
    Wear(outfits[i], *parent);
    co_await WaitSeconds(kWaitPerPiece);
  }

  using Self = Vorn_CharacterObject;
  // The order matters for the pieces too: they are already worn, so gender, chest and skin reach
  // them as well as the body.
  static constexpr std::array kStages{&Self::LoadBodyValues, &Self::LoadSkin, &Self::LoadEyeColors,
                                      &Self::LoadIrises};
  for (const auto stage : kStages) {
    if (!system) co_return;
    (this->*stage)(*system);
    co_await NextFrame();
  }
  if (!system) co_return;
  if (const MaterialPtr eyes = system->OwnBodyMaterial(kEyeMaterial)) system->SetEyes(eyes);
  system->SetEyesTransforms();
}

// Goes through the setters, which both store the values in the character and apply them. Copying
// the fields would change nothing visible.
void Vorn_CharacterObject::LoadBodyValues(OutfitSystem& system) const {
  system.SetGender(Gender);
  system.SetChest(ChestSize);
  system.SetFace(FaceShape);
  system.SetBrowThickness(BrowSize);
  system.SetLashLength(LashLength);
  system.SetEyePositionHeight(EyeSocketPosition.y);
  system.SetEyePositionWidth(EyeSocketPosition.x);
  system.SetEyePositionDepth(EyeSocketPosition.z);
  system.SetEyeScaleHeight(EyeSocketScale.y);
  system.SetEyeScaleWidth(EyeSocketScale.x);
  system.SetEyeScaleDepth(EyeSocketScale.z);
  system.SetEyeTilt(EyeSocketRotation);
  system.SetEarElf(EarTipLength);
  system.SetEyeUp(EyeUp);
  system.SetEyeDown(EyeDown);
  system.SetEyeSquare(EyeSquare);
  system.SetNoseBridge(NoseBridgeAngle);
  system.SetNoseWidth(NoseWidth);
  system.SetNoseUp(NoseUp);
  system.SetNoseDown(NoseDown);
  system.SetMouthThin(MouthThin);
  system.SetMouthWide(MouthWide);
}

void Vorn_CharacterObject::LoadSkin(OutfitSystem& system) const {
  if (const MaterialPtr skin = system.OwnBodyMaterial(kSkinMaterial))
    WriteColors(*skin, kSkinColors, SkinColor);
  // Comes after the colours, because it ends in SetSkin, which hands the body's skin material on
  // to the worn pieces.
  system.SetAccessories(skinAccessory);
}

void Vorn_CharacterObject::LoadEyeColors(OutfitSystem& system) const {
  if (const MaterialPtr eyes = system.OwnBodyMaterial(kEyeMaterial)) WriteColors(*eyes, kEyeColors, EyeColor);
}

void Vorn_CharacterObject::LoadIrises(OutfitSystem& system) const {
  system.SetPupilSize(pupilSize);
  system.SetIrisSize(irisSize);
  system.SetIrisOuterSize(outerIrisColorSharpness);
  system.SetIrisInnerSize(innerIrisColorShapness);
  // Width and height are written together here, with the other two components set to zero.
  if (const MaterialPtr eyes = system.OwnBodyMaterial(kEyeMaterial))
    eyes->SetVector(kInnerIrisOffset, Vec4(innerIrisColorOffset, 0, 0));
}

void Vorn_CharacterObject::SaveCharacter(const OutfitSystem& outfitSystem) {
  // Records are gathered apart from `outfits`, so that returning halfway leaves the preset as it
  // was.
  std::vector<Record> records;
  for (const Ref<SceneObject>& piece : outfitSystem.GetOutfits()) {
    // An emptied slot gets no record, so a saved preset does not list it.
    if (!piece) continue;
    const auto original = Resources::Load<Ref<SceneObject>>(TemplatePath(piece->name));
    if (!original || !original->Get<Outfit>())
      return LogWarning("{} was not saved: {} has no loadable template", outfitSystem.object().name,
                        piece->name);
    // The type comes from the template's Outfit. The colours start as kClear and stay so for a
    // piece without a tint material.
    Record& record = records.emplace_back(Record{original->Get<Outfit>()->Type, original});
    if (const Ref<SceneObject> worn = outfitSystem.GetOutfit(record.type)) ReadTints(*worn, record.colors);
  }
  outfits = std::move(records);
  // Assigns just the BodyValues part that both classes inherit; the preset's other fields are not
  // touched by it.
  static_cast<BodyValues&>(*this) = outfitSystem;
  if (const MaterialPtr skin = outfitSystem.OwnBodyMaterial(kSkinMaterial)) SaveSkin(*skin);
  if (const MaterialPtr eyes = outfitSystem.OwnBodyMaterial(kEyeMaterial)) SaveEyes(*eyes);
}

void Vorn_CharacterObject::SaveSkin(const Material& skin) {
  SkinColor = ReadColors(skin, kSkinColors);
  skinAccessory = skin.GetTexture(kAccessory);
}

void Vorn_CharacterObject::SaveEyes(const Material& eyes) {
  EyeColor = ReadColors(eyes, kEyeColors);
  pupilSize = eyes.GetFloat(kPupilSize);
  irisSize = eyes.GetFloat(kIrisSize);
  outerIrisColorSharpness = eyes.GetFloat(kOuterIrisSharpness);
  innerIrisColorShapness = eyes.GetFloat(kInnerIrisSharpness);
  innerIrisColorOffset = eyes.GetVector(kInnerIrisOffset);
}

// Has one entry for each record, in order, null where the record has no template.
std::vector<Ref<SceneObject>> Vorn_CharacterObject::GetOutfitsList() const {
  std::vector<Ref<SceneObject>> templates;
  for (const Record& record : outfits) templates.push_back(record.outfit);
  return templates;
}

std::map<OutfitType, Ref<SceneObject>> Vorn_CharacterObject::GetOutfitsDictionary() const {
  std::map<OutfitType, Ref<SceneObject>> templates;
  // If two records share a type, the later one replaces the earlier.
  for (const Record& record : outfits) templates[record.type] = record.outfit;
  return templates;
}

}  // namespace Pellam::ModularCharacters

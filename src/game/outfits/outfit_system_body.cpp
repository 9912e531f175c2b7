/*
 * Applies the body values, skin and eyes of a character. Shape setters store a value and pass it
 * to the body mesh, and gender and chest also go to the worn pieces; socket setters store a value
 * and place both eyes anew. Materials are changed through the body's own copies, and a changed
 * skin is handed on to the pieces that show skin.
 */
#include "engine/render/material.h"
#include "game/outfits/naming.h"
#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {

void OutfitSystem::SetShape(BodyShape shape, float& stored, float value) {
  if (!CharacterBody) return;
  stored = value;
  const int index = static_cast<int>(shape);
  // The enum value is used directly as the index of the mesh's shape. The value is already stored
  // here, so a body without that shape still keeps the number for saving.
  if (index >= CharacterBody->shapeCount())
    return LogWarning("{} has no body shape {}", object().name, index);
  CharacterBody->SetShapeWeight(index, value);
}

void OutfitSystem::SetPieceShapes(int shape, float value) const {
  if (!CharacterBody) return;
  for (const auto& renderer : WornRenderers()) {
    // Pieces need not have the shape; those with too few are passed over without a warning.
    if (shape < renderer->shapeCount()) renderer->SetShapeWeight(shape, value);
  }
}

void OutfitSystem::SetGender(float value) {
  // Stored here as well, because SetShape returns before storing when there is no body.
  Gender = value;
  SetShape(BodyShape::Gender, Gender, value);
  SetPieceShapes(kPieceGenderShape, value);
}

void OutfitSystem::SetChest(float value) {
  ChestSize = value;
  SetPieceShapes(kPieceChestShape, value);
}

// Each setter gets its own stored value back, which applies it without changing it. The three
// waits spread the work over four frames.
Routine OutfitSystem::SetBlendShapes() {
  SetGender(Gender);
  SetChest(ChestSize);
  SetFace(FaceShape);
  co_await NextFrame();
  SetLashLength(LashLength);
  SetBrowThickness(BrowSize);
  SetEarElf(EarTipLength);
  SetEyeDown(EyeDown);
  SetEyeUp(EyeUp);
  co_await NextFrame();
  SetEyeSquare(EyeSquare);
  SetNoseWidth(NoseWidth);
  SetNoseUp(NoseUp);
  co_await NextFrame();
  SetNoseDown(NoseDown);
  SetNoseBridge(NoseBridgeAngle);
  SetMouthWide(MouthWide);
  SetMouthThin(MouthThin);
}

Routine OutfitSystem::ApplyBodyValues() {
  co_await SetBlendShapes();
  SetEyesTransforms();
}

void OutfitSystem::SetSocketValue(float& stored, float value) {
  stored = value;
  SetEyesTransforms();
}

void OutfitSystem::SetEyesTransforms() {
  if (!CharacterBody) return;
  // Both sockets are looked up again for as long as either is missing.
  if (!eyeSocket_L || !eyeSocket_R) {
    eyeSocket_L = LastBoneNamed("SocketLeft");
    eyeSocket_R = LastBoneNamed("SocketRight");
  }
  if (!eyeSocket_L || !eyeSocket_R) return;
  const Quat tilt = Euler(0, 0, EyeSocketRotation);
  eyeSocket_L->SetLocalPose({EyeSocketPosition, tilt});
  // The right eye mirrors the left across z: a stored position of (1, 2, 3) puts it at (1, 2, -3).
  // Tilt and scale are the same for both.
  eyeSocket_R->SetLocalPose({EyeSocketPosition * Vec3{1, 1, -1}, tilt});
  eyeSocket_L->SetLocalScale(EyeSocketScale);
  eyeSocket_R->SetLocalScale(EyeSocketScale);
}

MaterialPtr OutfitSystem::OwnBodyMaterial(int index) const {
  return CharacterBody ? CharacterBody->ownMaterial(index) : nullptr;
}

void OutfitSystem::SetSkin(MaterialPtr value, bool /*isInstance*/) {
  if (!CharacterBody) return;
  CharacterBody->SetMaterial(value, kSkinMaterial);
  CharacterMaterial = std::move(value);
  for (const auto& renderer : WornRenderers()) {
    if (IsSkinMaterial(renderer->sharedMaterial())) renderer->SetMaterial(CharacterMaterial);
  }
}

void OutfitSystem::SetAccessories(TexturePtr accessory) {
  const MaterialPtr skin = OwnBodyMaterial(kSkinMaterial);
  if (!skin) return;
  skin->SetTexture(kAccessory, std::move(accessory));
  // Going through SetSkin makes the worn skin pieces use the material that has just been changed.
  SetSkin(skin);
}

void OutfitSystem::SetEyes(MaterialPtr value) {
  if (CharacterBody) CharacterBody->SetMaterial(std::move(value), kEyeMaterial);
}

void OutfitSystem::SetEyeValue(std::string_view property, int component, float value) const {
  const MaterialPtr eyes = OwnBodyMaterial(kEyeMaterial);
  if (!eyes) return;
  // The whole vector is read first so that its other components survive: setting the iris offset's
  // height (component 1) keeps its width (component 0).
  Vec4 values = eyes->GetVector(property);
  values[component] = value;
  eyes->SetVector(property, values);
}

}  // namespace Pellam::ModularCharacters

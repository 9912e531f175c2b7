#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/event.h"
#include "game/outfits/body_values.h"
#include "game/outfits/outfit.h"
#include "game/outfits/vorn_character_object.h"

namespace Pellam::ModularCharacters {

// The root of a modular character: one skinned body, and a piece in each of some slots.
// Writing a body value only stores it; the Set operations also apply it.
class OutfitSystem : public Component, public BodyValues {
 public:
  struct Slot {
    OutfitType type;
    Ref<SceneObject> piece;
  };

  void OnCreate() override;
  void OnStart() override { LoadFromObject(); }

  Ref<SceneObject> GetOutfit(OutfitType outfitType) const;
  std::vector<Ref<SceneObject>> GetOutfits() const;  // Empty entries included.
  Ref<SkinnedMeshRenderer> GetCharacterBody() const { return CharacterBody; }
  bool CheckIfOutfitExists(OutfitType type) const;  // Filled, and not hidden.
  void AttachSkinnedOutfit(Outfit& outfit, bool destroyCurrent);
  // Without `destory` the piece stays in its slot, and only the listeners hear of it.
  void RemoveOutfit(OutfitType type, bool destory);
  void RemoveOutfit(const Outfit& outfit, bool destory) { RemoveOutfit(outfit.Type, destory); }
  void RemoveAllOutfits();
  void DestroyToBeRemove(OutfitType outfitType);
  void UpdateCharacterBounds();

  void SetGender(float value);
  void SetChest(float value);  // Shapes the pieces only.
  void SetFace(float value) { SetShape(BodyShape::Face, FaceShape, value); }
  void SetLashLength(float value) { SetShape(BodyShape::LashLength, LashLength, value); }
  void SetBrowThickness(float value) { SetShape(BodyShape::BrowThickness, BrowSize, value); }
  void SetNoseBridge(float value) { SetShape(BodyShape::NoseBridge, NoseBridgeAngle, value); }
  void SetNoseWidth(float value) { SetShape(BodyShape::NoseWidth, NoseWidth, value); }
  void SetNoseDown(float value) { SetShape(BodyShape::NoseDown, NoseDown, value); }
  void SetNoseUp(float value) { SetShape(BodyShape::NoseUp, NoseUp, value); }
  void SetMouthWide(float value) { SetShape(BodyShape::MouthWide, MouthWide, value); }
  void SetMouthThin(float value) { SetShape(BodyShape::MouthThin, MouthThin, value); }
  void SetEyeDown(float value) { SetShape(BodyShape::EyeDown, EyeDown, value); }
  void SetEyeUp(float value) { SetShape(BodyShape::EyeUp, EyeUp, value); }
  void SetEyeSquare(float value) { SetShape(BodyShape::EyeSquare, EyeSquare, value); }
  void SetEarElf(float value) { SetShape(BodyShape::EarElf, EarTipLength, value); }
  Routine SetBlendShapes();  // Applies every stored weight, over four frames.

  void SetEyePositionHeight(float value) { SetSocketValue(EyeSocketPosition.y, value); }
  void SetEyePositionWidth(float value) { SetSocketValue(EyeSocketPosition.x, value); }
  void SetEyePositionDepth(float value) { SetSocketValue(EyeSocketPosition.z, value); }
  void SetEyeScaleHeight(float value) { SetSocketValue(EyeSocketScale.y, value); }
  void SetEyeScaleWidth(float value) { SetSocketValue(EyeSocketScale.x, value); }
  void SetEyeScaleDepth(float value) { SetSocketValue(EyeSocketScale.z, value); }
  void SetEyeTilt(float value) { SetSocketValue(EyeSocketRotation, value); }
  void SetEyesTransforms();
  Routine ApplyBodyValues();  // The shapes, then the sockets: for values that were written directly.

  void SetSkin(MaterialPtr value, bool isInstance = false);
  void SetAccessories(TexturePtr accessory);
  void SetEyes(MaterialPtr value);
  void SetPupilSize(float value) { SetEyeValue(kPupilSize, 0, value); }
  void SetIrisSize(float value) { SetEyeValue(kIrisSize, 0, value); }
  void SetIrisOuterSize(float value) { SetEyeValue(kOuterIrisSharpness, 0, value); }
  void SetIrisInnerSize(float value) { SetEyeValue(kInnerIrisSharpness, 0, value); }
  void SetIrisOffsetWidth(float value) { SetEyeValue(kInnerIrisOffset, 0, value); }
  void SetIrisOffsetHeight(float value) { SetEyeValue(kInnerIrisOffset, 1, value); }
  MaterialPtr OwnBodyMaterial(int index) const;  // Null without a body or such a material.

  // Takes a second, half a second more for each piece, and a few frames.
  RoutineHandle LoadFromObject();
  RoutineHandle LoadFromObject(PresetPtr saveData);
  void SaveToObject();

  PresetPtr characterData;  // Loaded before the first frame.
  Ref<SkinnedMeshRenderer> CharacterBody;
  MaterialPtr CharacterMaterial;
  Bounds CharacterRenderBounds;
  std::vector<Slot> Outfits;  // In the order in which the slots were first filled.
  Ref<SceneObject> eyeSocket_L, eyeSocket_R;
  Event<Ref<Outfit>> OnOutfitChanged;  // With the piece after an attach, with nothing after a removal.
  bool initalized = false;
  // Metres that worn pieces raised the character. A root that something else places each frame, as a
  // guest's is from its agent, has to add it itself, or thick soles stand in the floor.
  float raisedBy = 0;
  std::vector<Ref<SceneObject>> toBeRemoveOutfitList;  // Pieces that a preview has displaced.

 private:
  void EnterInSlot(OutfitType type, SceneObject& piece, bool destroyCurrent);
  void HangOnBone(const Outfit& outfit) const;
  void BindToBody(SkinnedMeshRenderer& renderer) const;
  Ref<SceneObject> LastBoneNamed(std::string_view name) const;
  std::vector<Ref<SkinnedMeshRenderer>> WornRenderers() const;

  void SetShape(BodyShape shape, float& stored, float value);
  void SetPieceShapes(int shape, float value) const;
  void SetSocketValue(float& stored, float value);
  void SetEyeValue(std::string_view property, int component, float value) const;
  Routine Load(PresetPtr preset);

  RoutineHandle loading_;
};

}  // namespace Pellam::ModularCharacters

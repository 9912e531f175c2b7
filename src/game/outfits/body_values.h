#pragma once

#include "engine/math/vector.h"

namespace Pellam::ModularCharacters {

// What a character and its preset both hold of the body. All but the socket values are blend-shape weights.
struct BodyValues {
  float Gender = 0, ChestSize = 0, FaceShape = 0, LashLength = 0, BrowSize = 0, EarTipLength = 0;
  engine::Vec3 EyeSocketPosition{};
  float EyeSocketRotation = 0;
  engine::Vec3 EyeSocketScale = engine::kOne;
  float EyeUp = 0, EyeDown = 0, EyeSquare = 0;
  float NoseWidth = 0, NoseUp = 0, NoseDown = 0, NoseBridgeAngle = 0;
  float MouthWide = 0, MouthThin = 0;

  bool operator==(const BodyValues&) const = default;
};

// Where the body's mesh keeps the shapes that those values drive.
enum class BodyShape {
  Gender = 0,
  Face = 1,
  LashLength = 2,
  BrowThickness = 36,
  NoseBridge,
  NoseWidth,
  NoseDown,
  NoseUp,
  MouthWide,
  MouthThin,
  EyeDown,
  EyeUp,
  EyeSquare,
  EarElf,
};
constexpr int kBodyShapeCount = static_cast<int>(BodyShape::EarElf) + 1;
constexpr int kPieceGenderShape = 0, kPieceChestShape = 1;

// The body's materials and their properties. The colours are in the order of a preset's lists.
constexpr int kSkinMaterial = 0, kEyeMaterial = 1;
constexpr const char* kSkinColors[] = {"_SkinTone",
                                       "_SkinUnderTone",
                                       "_BrowColor",
                                       "_LashesColor",
                                       "_FuzzColor",
                                       "_UnderwearBottomColor_Opacity",
                                       "_UnderwearTopColor_Opacity",
                                       "_Acc_Color_1",
                                       "_Acc_Color_2",
                                       "_Acc_Color_3"};
constexpr const char* kAccessory = "_Accessory";
constexpr const char* kEyeColors[] = {"_InnerColor", "_OuterColor", "_PupilColor", "_ScleraColor"};
constexpr const char* kPupilSize = "_PupilSize";
constexpr const char* kIrisSize = "_IrisSize";
constexpr const char* kOuterIrisSharpness = "_OuterIrisColorSharpness";
constexpr const char* kInnerIrisSharpness = "_InnerIrisColorShapness";
constexpr const char* kInnerIrisOffset = "_InnerIrisColorOffset";

}  // namespace Pellam::ModularCharacters

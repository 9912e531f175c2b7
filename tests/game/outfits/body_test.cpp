/*
 * Turns the sliders of the fixture's character and reads back what reaches the body, the worn
 * pieces, the eye sockets and the materials. Setters write both a stored value and a shape weight,
 * and pieces put on later take the stored values. Numbers differ within a test, so a value that
 * lands in a neighbour's place shows up.
 */
#include "game/outfits/fitting_room.h"

namespace {

using Body = FittingRoom;

TEST_F(Body, EachSetterVisiblyMovesItsOwnShape) {
  using S = OutfitSystem;
  // Each row pairs a setter with its stored value and its shape on the body mesh. Writing 50 plus
  // the index, such as 86 for shape 36, gives every row a value of its own.
  const struct {
    void (S::*set)(float);
    float BodyValues::*stored;
    int index;
  } rows[] = {{&S::SetGender, &S::Gender, 0},
              {&S::SetFace, &S::FaceShape, 1},
              {&S::SetLashLength, &S::LashLength, 2},
              {&S::SetBrowThickness, &S::BrowSize, 36},
              {&S::SetNoseBridge, &S::NoseBridgeAngle, 37},
              {&S::SetNoseWidth, &S::NoseWidth, 38},
              {&S::SetNoseDown, &S::NoseDown, 39},
              {&S::SetNoseUp, &S::NoseUp, 40},
              {&S::SetMouthWide, &S::MouthWide, 41},
              {&S::SetMouthThin, &S::MouthThin, 42},
              {&S::SetEyeDown, &S::EyeDown, 43},
              {&S::SetEyeUp, &S::EyeUp, 44},
              {&S::SetEyeSquare, &S::EyeSquare, 45},
              {&S::SetEarElf, &S::EarTipLength, 46}};
  for (const auto& [set, stored, index] : rows) {
    (*system.*set)(50.0f + index);
    EXPECT_EQ(*system.*stored, 50.0f + index);
    EXPECT_EQ(body().shapeWeight(index), 50.0f + index);
  }
  ASSERT_EQ(body().shapeCount(), 47);
  // A shape that moves nothing would still pass the weight checks above.
  for (const BlendShape& shape : body().mesh->shapes) {
    float farthest = 0;
    for (const BlendShape::Move& move : shape.moves) farthest = std::max(farthest, Length(move.offset));
    EXPECT_GT(farthest, 0.003f) << shape.name;
  }
}

TEST_F(Body, GenderAndChestReachPiecesWornBeforeAndAfter) {
  const auto top = Skinned(Wear(Top, "Hoodie"));
  Wear(Hat, "Cap");
  system->SetGender(80);
  system->SetChest(30);
  // The hoodie was on before the setters ran; the jeans come after them and must pick up the
  // stored values.
  for (const auto& piece : {top, Skinned(Wear(Bottom, "Jeans"))})
    EXPECT_EQ(std::pair(piece->shapeWeight(0), piece->shapeWeight(1)), std::pair(80.0f, 30.0f));
  // On the body, shape 1 is the face, which the chest must not touch.
  EXPECT_EQ(body().shapeWeight(1), 0);
}

TEST_F(Body, AShapeThatTheMeshLacksIsLoggedAndSkipped) {
  // A copy is cut short, so that other users of the shared mesh keep all 47 shapes.
  const auto fewer = std::make_shared<Mesh>(*body().mesh);
  fewer->shapes.resize(40);
  body().mesh = fewer;
  system->SetEarElf(70);
  EXPECT_EQ(world.CountLogged("no body shape 46"), 1);
}

TEST_F(Body, TheEyesMoveAsMirrorImages) {
  system->SetEyePositionWidth(0.01f);
  system->SetEyePositionHeight(0.02f);
  system->SetEyePositionDepth(0.03f);
  system->SetEyeScaleHeight(1.2f);
  system->SetEyeTilt(10);
  const SceneObject &left = *system->eyeSocket_L, &right = *system->eyeSocket_R;
  EXPECT_TRUE(Near(left.localPosition(), {0.01f, 0.02f, 0.03f}));
  EXPECT_TRUE(Near(right.localPosition(), {0.01f, 0.02f, -0.03f}));
  EXPECT_TRUE(Near(right.localScale(), {1, 1.2f, 1}));
  EXPECT_NEAR(right.localEulerAngles().z, 10, 0.01f);
  // Though the local depths have opposite signs, the same local point in both sockets lands in
  // places that differ only in the sign of x.
  EXPECT_TRUE(
      Near(left.TransformPoint({0.1f, 0.1f, 0}) * Vec3{-1, 1, 1}, right.TransformPoint({0.1f, 0.1f, 0})));
}

TEST_F(Body, OnlySkinPiecesShareTheSkinAndIrisOffsetsKeepEachOther) {
  const auto chin = Skinned(Wear(Head, "DoubleChin")), top = Skinned(Wear(Top, "Hoodie"));
  EXPECT_EQ(chin->sharedMaterial(), body().sharedMaterial());
  const MaterialPtr skin = SkinMaterial();
  system->SetSkin(skin, false);
  EXPECT_EQ(chin->sharedMaterial(), skin);
  EXPECT_NE(top->sharedMaterial(), skin);

  // The last two components belong to neither setter and must survive both.
  system->OwnBodyMaterial(kEyeMaterial)->SetVector("_InnerIrisColorOffset", {0, 0, 3, 4});
  system->SetIrisOffsetHeight(0.1f);
  system->SetIrisOffsetWidth(0.2f);
  EXPECT_EQ(body().sharedMaterial(1)->GetVector("_InnerIrisColorOffset"), Vec4(0.2f, 0.1f, 3, 4));
}

}  // namespace

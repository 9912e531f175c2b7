/*
 * Makes the bare body that outfits are put on. BodyMesh sculpts one plain mesh and measures its
 * blend shapes against it: those in kDrivenShapes by sculpting again with one trait at its
 * fullest, the expressions by pulling the vertices round a spot on the face. MakeModular hangs
 * that mesh on a skeleton with skin and eye materials, then adds the outfit system to the root.
 * Shapes are found by index, so their places in the array must agree with BodyShape.
 */
#include "content/templates/outfits/modular_character.h"

#include "content/art/figure/body.h"
#include "content/art/figure/face.h"
#include "content/art/figure/swatches.h"
#include "content/art/shader_files.h"
#include "content/templates/outfits/shaped_mesh.h"
#include "engine/render/material.h"

namespace content {
namespace {

// Pairs each shape's index with the trait it is sculpted from. The index decides where the shape
// is stored, so the rows can stand in any order.
const struct {
  BodyShape index;
  const char* name;
  float Physique::*trait;
} kDrivenShapes[] = {
    {BodyShape::Gender, "Gender", &Physique::male},
    {BodyShape::Face, "Face", &Physique::roundFace},
    {BodyShape::LashLength, "LashLength", &Physique::lashes},
    {BodyShape::BrowThickness, "BrowThickness", &Physique::brows},
    {BodyShape::NoseBridge, "NoseBridge", &Physique::noseBridge},
    {BodyShape::NoseWidth, "NoseWidth", &Physique::noseWidth},
    {BodyShape::NoseDown, "NoseDown", &Physique::noseDown},
    {BodyShape::NoseUp, "NoseUp", &Physique::noseUp},
    {BodyShape::MouthWide, "MouthWide", &Physique::mouthWide},
    {BodyShape::MouthThin, "MouthThin", &Physique::mouthThin},
    {BodyShape::EyeDown, "EyeDown", &Physique::eyeDown},
    {BodyShape::EyeUp, "EyeUp", &Physique::eyeUp},
    {BodyShape::EyeSquare, "EyeSquare", &Physique::eyeSquare},
    {BodyShape::EarElf, "EarElf", &Physique::earTips},
};

// Pulls the face round a place on its right half. One off the middle makes a left and a right shape.
struct Expression {
  const char* name;
  Vec2 place;
  float reach;
  // How far a vertex right at the center moves. For the left shape x changes sign.
  Vec3 millimetres;
};

constexpr Expression kExpressions[] = {
    {"Blink", {0.047f, 1.68f}, 0.03f, {0, -18, 0}},
    {"Squint", {0.047f, 1.634f}, 0.024f, {0, 9, 0}},
    {"EyeWide", {0.047f, 1.68f}, 0.024f, {0, 5, 0}},
    {"BrowUp", {0.05f, 1.705f}, 0.035f, {0, 10, -1}},
    {"BrowDown", {0.05f, 1.705f}, 0.035f, {0, -7, 1}},
    {"BrowInnerUp", {0.024f, 1.7f}, 0.022f, {0, 10, -1}},
    {"BrowInnerDown", {0.024f, 1.7f}, 0.022f, {0, -9, 1}},
    {"BrowOuterUp", {0.074f, 1.7f}, 0.022f, {0, 9, -1}},
    {"CheekPuff", {0.07f, 1.595f}, 0.045f, {10, 0, 8}},
    {"CheekRaise", {0.064f, 1.61f}, 0.03f, {0, 7, 2}},
    {"Sneer", {0.014f, 1.61f}, 0.016f, {1, 5, 0}},
    {"Smile", {0.03f, 1.582f}, 0.026f, {4, 7, 0}},
    {"Frown", {0.03f, 1.582f}, 0.026f, {0, -14, 0}},
    {"MouthStretch", {0.03f, 1.58f}, 0.028f, {10, -3, -2}},
    {"MouthPucker", {0.03f, 1.58f}, 0.03f, {-12, -3, 4}},
    {"JawOpen", {0, 1.552f}, 0.034f, {0, -14, 0}},
    {"JawForward", {0, 1.535f}, 0.06f, {0, 0, 10}},
    {"LipUp", {0, 1.582f}, 0.018f, {0, 6, 1}},
};

BlendShape ExpressionShape(const Mesh& plain, const Expression& expression, float side,
                           std::string_view suffix) {
  const Vec3 mirror{side, 1, 1}, center = OnFace(HeadForm({}), expression.place, 0) * mirror;
  BlendShape shape{Format("Body.{}{}", expression.name, suffix), {}};
  for (uint32_t i = 0; i < plain.positions.size(); ++i) {
    // Full at the center, half at half the reach and nothing from the reach on. A vertex 15 mm
    // from the center of Blink, which reaches 30 mm, goes down 9 mm instead of 18.
    const float pull = SmoothStep(1 - Distance(plain.positions[i], center) / expression.reach);
    // The last value is the change of the normal, which is left alone here.
    if (pull > 0) shape.moves.push_back({i, expression.millimetres * mirror * (pull / 1000), kZero});
  }
  return shape;
}

void SculptWhole(Sculptor& sculptor, const Physique& physique) {
  SculptBody(sculptor, physique);
  SculptHead(sculptor, physique);
}

// The expressions fill the indices between the shapes that the outfit system drives.
MeshPtr BodyMesh() {
  auto mesh = std::make_shared<Mesh>(SculptPlain(SculptWhole));
  std::vector<BlendShape> shapes(kBodyShapeCount);
  for (const auto& [index, name, trait] : kDrivenShapes)
    shapes[static_cast<int>(index)] = ShapeOf(Format("Body.{}", name), *mesh, SculptWhole, trait);
  // The 15 paired expressions take two indices and the 3 on the middle take one, so 33 from here
  // on must be free of driven shapes and within kBodyShapeCount. A new expression needs room in
  // BodyShape too.
  int next = static_cast<int>(BodyShape::LashLength) + 1;
  for (const Expression& expression : kExpressions) {
    const bool paired = expression.place.x > 0;
    if (paired) shapes[next++] = ExpressionShape(*mesh, expression, -1, "Left");
    shapes[next++] = ExpressionShape(*mesh, expression, 1, paired ? "Right" : "");
  }
  mesh->shapes = std::move(shapes);
  return mesh;
}

}  // namespace

MaterialPtr SkinMaterial() {
  using namespace swatches;
  const MaterialPtr material = Material::Lit("Club_Skin_Body");
  material->surface = {embedded::ContentShader("skin.glsl"), embedded::ContentShader("skin_accessory.glsl")};
  material->rim = kFigureRim;
  // In the order of kSkinColors, which the presets follow too. The last three belong to the face
  // paint and stay clear until there is some.
  const Color colors[] = {kTan,  LipColor(kTan), kChestnut, kLashColor, kChestnut,
                          kCoal, kCoal,          kClear,    kClear,     kClear};
  for (size_t i = 0; i < std::size(colors); ++i) material->SetColor(kSkinColors[i], colors[i]);
  material->SetTexture(kAccessory, nullptr);
  return material;
}

OutfitSystem& MakeModular(SceneObject& root) {
  SceneObject& body = root.AddChild("Body");
  auto& renderer = body.Add<SkinnedMeshRenderer>(BodyMesh(), SkinMaterial(), AddFigureBones(body));
  renderer.SetMaterial(EyeMaterial(swatches::kChestnut), kEyeMaterial);
  renderer.rootBone = renderer.bones[0];
  renderer.localBounds.extents = Vec3(1.1f);
  return root.Add<OutfitSystem>();
}

}  // namespace content

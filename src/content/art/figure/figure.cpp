/*
 * Turns a Look into skinned renderers whose vertex colours are indices into a small palette
 * texture. Garments are sculpted first, then the body where they leave it bare, then the head with
 * its eyes in a second submesh. The mesh and its palette are built apart and agree only through
 * FirstDyeOf, so a change to the dye layout must reach both. A costumed figure cuts one such mesh
 * into parts that share a skeleton, and gets one palette and one hidden prop for each costume.
 */
#include "content/art/figure/figure.h"

#include "content/art/figure/body.h"
#include "content/art/figure/face.h"
#include "content/art/shader_files.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// In a figure's palette each garment has its own run of tints, after the skin's dyes.
int FirstDyeOf(size_t garment) {
  // Garment 0 starts at End, garment 1 at End + kTintCount. Given the number of garments, this is
  // also the width of the whole palette.
  return static_cast<int>(SkinDye::End) + static_cast<int>(garment) * kTintCount;
}

MaterialPtr PaletteMaterial(const Look& look) {
  auto palette = std::make_shared<Texture>("Palette", FirstDyeOf(look.worn.size()), 1, kWhite);
  // Each texel is a separate dye, so blending neighbours would mix unrelated colours.
  palette->mipmaps = palette->smooth = false;
  const Color lips = LipColor(look.skin), underwear = Rgb(0x33304A);
  // Only position ties a colour to its dye: the list must follow SkinDye and fill it up to End, or
  // the garment tints after it would shift.
  int dye = static_cast<int>(SkinDye::Skin);
  for (const Color color : {look.skin, Lerp(look.skin, lips, 0.27f), lips, look.hair.Shaded(0.7f), kLashColor,
                            look.hair.Shaded(0.85f), underwear, look.skin})
    palette->At(dye++, 0) = ToPixel(color);
  for (const Worn& worn : look.worn) {
    for (const Color tint : worn.tints) palette->At(dye++, 0) = ToPixel(tint);
  }
  const MaterialPtr material = Material::Lit("Figure");
  material->surface.perVertex = embedded::ContentShader("figure.glsl");
  material->SetTexture("_Palette", palette);
  material->rim = kFigureRim;
  return material;
}

// The longest sleeve and the longest leg win, and one piece is enough to cover the torso, hands or
// feet.
Cover CoverOf(const std::vector<Worn>& worn) {
  Cover all;
  for (const Worn& piece : worn) {
    const Cover& one = piece.garment->cover;
    all = {std::max(all.arms, one.arms), std::max(all.legs, one.legs), all.torso || one.torso,
           all.hands || one.hands, all.feet || one.feet};
  }
  return all;
}

Sculptor SculptGarments(const Look& look) {
  Sculptor sculptor;
  sculptor.mesh.bindPoses = BindPoses();
  for (size_t i = 0; i < look.worn.size(); ++i) {
    // Remembers where this garment's vertices begin, so that those of earlier garments, already
    // moved to their own runs, are not moved again.
    const size_t first = sculptor.mesh.colors.size();
    look.worn[i].garment->sculpt(sculptor, look.physique);
    for (Color& color : std::span(sculptor.mesh.colors).subspan(first)) {
      const int dye = DyeOf(color);
      // Garments paint with dyes 1 to kTintCount, whichever slot they are worn in. In slot 1, dye
      // 1 becomes End + kTintCount. Other dyes, such as the skin's, stay as they are; the red
      // channel carries the shade across.
      if (dye >= 1 && dye <= kTintCount) color = Dyed(FirstDyeOf(i) + dye - 1, color.r);
    }
  }
  return sculptor;
}

// The body and the head come after the garments because their dyes must not go through the
// garments' renumbering.
Mesh SculptFigure(const Look& look) {
  Sculptor sculptor = SculptGarments(look);
  SculptBody(sculptor, look.physique, CoverOf(look.worn));
  SculptHead(sculptor, look.physique);
  return std::move(sculptor.mesh);
}

SkinnedMeshRenderer& AddRenderer(SceneObject& holder, Mesh mesh, const Look& look,
                                 const std::vector<Ref<SceneObject>>& bones) {
  // Read before the mesh is moved away below. Props and most single parts have no eye triangles,
  // and then slot 1 gets no material.
  const bool hasEyes = mesh.subMeshCount() > 1 && mesh.subMesh(1).count > 0;
  auto& renderer =
      holder.Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), PaletteMaterial(look), bones);
  if (hasEyes) renderer.SetMaterial(EyeMaterial(look.eyes), 1);
  renderer.rootBone = bones[0];
  renderer.localBounds.extents = Vec3(1.2f);
  return renderer;
}

// Goes by the heavier of the first two weights; a tie goes to the first. The comparisons run from
// the highest bone down and so depend on the order of Bone. Bones past kBoneCount count as the
// head.
FigurePart PartOf(const SkinWeights& skin) {
  const auto bone = static_cast<Bone>(skin.bones[skin.weights[1] > skin.weights[0]]);
  if (bone == Bone::Head || Index(bone) >= kBoneCount) return FigurePart::Head;
  if (bone >= Bone::RightUpperLeg) return FigurePart::LegRight;
  if (bone >= Bone::LeftUpperLeg) return FigurePart::LegLeft;
  if (bone >= Bone::RightShoulder) return FigurePart::ArmRight;
  return bone >= Bone::LeftShoulder ? FigurePart::ArmLeft : FigurePart::Body;
}

// Keeps all the vertices and filters only the triangles, so indices and weights stay valid. A
// triangle belongs to the part of its first corner, which puts it in exactly one part even across
// a seam. Submeshes stay in place when they become empty, so material slots don't move.
Mesh OnlyPart(const Mesh& whole, FigurePart part) {
  Mesh mesh = whole;
  mesh.indices.clear();
  for (SubMesh& run : mesh.subMeshes) {
    const auto first = static_cast<uint32_t>(mesh.indices.size());
    for (auto corner = whole.indices.begin() + run.first, end = corner + run.count; corner != end;
         corner += 3) {
      if (PartOf(whole.skin[*corner]) == part) mesh.indices.insert(mesh.indices.end(), corner, corner + 3);
    }
    run = {first, static_cast<uint32_t>(mesh.indices.size()) - first};
  }
  return mesh;
}

std::string AddProp(const Costume& costume, const std::vector<Ref<SceneObject>>& bones) {
  Look alone = costume.look;
  // With the prop as the only garment, its tints take slot 0 in both the mesh and the palette
  // built from this look.
  alone.worn = {costume.prop};
  SceneObject& prop = bones[Index(Bone::Head)]->AddChild(std::string(costume.prop.garment->name));
  prop.SetActive(false);
  AddRenderer(prop, SculptGarments(alone).mesh, alone, bones);
  return prop.name;
}

}  // namespace

SceneObject& AddFigure(SceneObject& parent, std::string name, const Look& look) {
  SceneObject& figure = parent.AddChild(std::move(name));
  AddRenderer(figure, SculptFigure(look), look, AddFigureBones(figure));
  return figure;
}

CostumedFigure AddCostumedFigure(SceneObject& parent, std::string name,
                                 const std::vector<Costume>& costumes) {
  constexpr const char* kPartNames[] = {"LegRight", "LegLeft", "Head", "Body", "ArmRight", "ArmLeft"};
  CostumedFigure figure;
  figure.body = parent.AddChild(std::move(name));
  const std::vector<Ref<SceneObject>> bones = AddFigureBones(*figure.body);
  // Needs at least one costume: `at` throws on an empty list.
  const Look& look = costumes.at(0).look;
  const Mesh whole = SculptFigure(look);
  for (int i = 0; i < kFigurePartCount; ++i) {
    SceneObject& holder = figure.body->AddChild(Format("{}Mesh", kPartNames[i]));
    figure.parts[i] = AddRenderer(holder, OnlyPart(whole, static_cast<FigurePart>(i)), look, bones);
  }
  for (const Costume& costume : costumes) {
    // The geometry remains that of the first costume, so tints reach its garments by their
    // position in `worn`.
    figure.materials.push_back(PaletteMaterial(costume.look));
    figure.propNames.push_back(AddProp(costume, bones));
  }
  return figure;
}

}  // namespace content

/*
 * Turns tables of designs into outfit templates that are built when they are asked for.
 * RegisterWardrobe files a builder under a path made from slot and name, and Piece loads through
 * the same path, so registration has to come first. BuildPiece gives a template its Outfit and
 * either a rigid mesh that hangs from the head bone or a skinned one with its own bones and blend
 * shapes, then its rivals and its outline. A design without a garment becomes an eraser, which has
 * nothing to show.
 */
#include "content/templates/outfits/wardrobe.h"

#include "content/art/figure/body.h"
#include "content/art/figure/face.h"
#include "content/art/figure/garments.h"
#include "content/art/figure/swatches.h"
#include "content/art/shader_files.h"
#include "content/templates/outfits/shaped_mesh.h"
#include "engine/render/material.h"
#include "engine/render/outline.h"
#include "engine/scene/resources.h"
#include "game/outfits/naming.h"
#include "game/outfits/outfit_follow_blend_shapes.h"
#include "game/outfits/outfit_height_change.h"

namespace content {
namespace {

using namespace garments;
using namespace swatches;
using enum OutfitType;

// What sets a piece apart from others in its slot. HidesFringe makes the front hair a rival,
// FlatUnderHats adds a second visual for wearing with a hat, Raises adds a height offset, and
// ShowsSkin gives the skin material and keeps the piece skinned even on the head.
enum class Quirk { None, HidesFringe, FlatUnderHats, Raises, ShowsSkin };

struct Design {
  OutfitType slot;
  const char* name;
  const Garment* garment = nullptr;  // None for an eraser.
  Tints tints{};
  Quirk quirk = Quirk::None;
};

// Slot and name together are the key, so the pair must be unique over both tables, while a name
// alone can recur.
constexpr Design kPieces[] = {
    {Top, "TShirt", &kTShirt, {kLemon, kCoal, kCoal, kCherry}},
    {Top, "StripedShirt", &kStripedShirt, {kCherry, kSnow, kSnow}},
    {Top, "TankTop", &kTankTop, {kPink, kSnow}},
    {Top, "Hoodie", &kHoodie, {kTeal, kSnow, kLemon, kLemon, kSnow}},
    {Top, "Blazer", &kBlazer, {kPlum, kCoal, kSnow, kBrass, kBrass}},
    {Bottom, "Jeans", &kJeans, {kDenim, kSky, kLeather}},
    {Bottom, "Joggers", &kJoggers, {kCherry, kSnow, kSnow}},
    {Bottom, "Shorts", &kShorts, {kKhaki, kLeather}},
    {Bottom, "Skirt", &kSkirt, {kPlum, kPink}},
    {Overall, "Dress", &kDress, {kCherry, kSnow, kCoal}},
    {Overall, "Dungarees", &kDungarees, {kDenim, kSky, kLemon, kBrass}},
    {Feet, "Sneakers", &kSneakers, {kCobalt, kSnow, kSnow}},
    {Feet, "Boots", &kBoots, {kLeather, kCoal, kKhaki}},
    {Feet, "Platforms", &kPlatforms, {kSnow, kPink, kPink}, Quirk::Raises},
    {Gloves, "Gloves", &kGloves, {kSnow, kBrass, kSnow}},
    {Gloves, "Wristbands", &kWristbands, {kLime, kSnow}},
    {Hat, "Cap", &kCap, {kCobalt, kLemon, kSnow}, Quirk::HidesFringe},
    {Hat, "TopHat", &kTopHat, {kCoal, kCherry}, Quirk::HidesFringe},
    {Hat, "Beanie", &kBeanie, {kOrange, kSnow, kSnow}, Quirk::HidesFringe},
    {Hat, "CowboyHat", &kCowboyHat, {kLeather, kKhaki}, Quirk::HidesFringe},
    {Hat, "PartyHat", &kPartyHat, {kPink, kLemon, kSky}},
    {Hat, "Crown", &kCrown, {kBrass, kCherry}},
    {Face, "Sunglasses", &kSunglasses, {kBrass, kCoal}},
    {Face, "RoundGlasses", &kRoundGlasses, {kCoal}},
    {Face, "StarGlasses", &kStarGlasses, {kPink, kPlum}},
    {Face, "EyePatch", &kEyePatch, {kCoal, kCoal}},
    {HairBack, "Crop", &kCrop, {kChestnut}},
    {HairBack, "Bob", &kBob, {kRaven}},
    {HairBack, "LongHair", &kLongHair, {kBlond}},
    {HairBack, "Ponytail", &kPonytail, {kGinger, kTeal}},
    {HairBack, "Bun", &kBun, {kSilver, kPink}, Quirk::FlatUnderHats},
    {HairBack, "Afro", &kAfro, {kRaven}, Quirk::FlatUnderHats},
    {HairFront, "Spikes", &kSpikes, {kLime}},
    {HairFront, "SweptFringe", &kSweptFringe, {kBlond}},
    {HairFront, "Bangs", &kBangs, {kRaven}},
    {HairFront, "Quiff", &kQuiff, {kChestnut}},
    {LowerFace, "Beard", &kBeard, {kChestnut}},
    {LowerFace, "Moustache", &kMoustache, {kRaven}},
    {Head, "Earrings", &kEarrings, {kBrass}},
    {Head, "DoubleChin", &kDoubleChin, {}, Quirk::ShowsSkin},
};

// One for each of the 11 slots. Vest, boxers and slip are wardrobe garments under other names and
// tints; a slot without a garment gets an eraser.
constexpr Design kDefaults[] = {
    {Top, "Vest", &kTankTop, {kSnow, kSilver}},
    {Bottom, "Boxers", &kShorts, {kSky, kSnow}},
    {Overall, "Slip", &kDress, {kSnow, kSilver, kSnow}},
    {Feet, "Socks", &kSocks, {kSnow, kCherry}},
    {Gloves, "None"},
    {Hat, "None"},
    {Face, "None"},
    {HairBack, "None"},
    {HairFront, "None"},
    {LowerFace, "None"},
    {Head, "None"},
};

constexpr float kPlatformHeight = 0.06f;

std::string NameOf(OutfitType slot, std::string_view name) {
  // In the order of OutfitType, whose value is the index. A Cap in the Hat slot becomes
  // Club_Hat_Cap.
  constexpr const char* kSlotNames[] = {"Face", "Head",      "HairFront", "HairBack", "Top",   "Bottom",
                                        "Feet", "LowerFace", "Hat",       "Overall",  "Gloves"};
  return Format("Club_{}_{}", kSlotNames[static_cast<int>(slot)], name);
}

MaterialPtr MaterialOf(const Design& design) {
  if (design.quirk == Quirk::ShowsSkin) return SkinMaterial();
  const MaterialPtr material = Material::Lit(Format("Club_Outfit_{}", design.name));
  material->surface.perVertex = embedded::ContentShader("tints.glsl");
  material->rim = kFigureRim;
  // The property names count from 1, so tints[0] goes to _Color_1.
  for (int i = 0; i < kTintCount; ++i) material->SetColor(Format("_Color_{}", i + 1), design.tints[i]);
  return material;
}

// Copies the first submesh with `origin` moved to zero. Garments are sculpted in place on the
// body, so one that hangs from the head bone has to lose that bone's rest position, or it would be
// raised by it twice.
std::shared_ptr<Mesh> Rigid(const Mesh& source, Vec3 origin) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Append(source, source.subMesh(0), MakeMatrix(-origin, kIdentity));
  return mesh;
}

SceneObject& AddRigidVisual(SceneObject& piece, std::string name, const Garment& garment,
                            MaterialPtr material) {
  SceneObject& visual = piece.AddChild(std::move(name));
  visual.Add<MeshRenderer>(Rigid(SculptPlain(garment.sculpt), RestPosition(Bone::Head)), std::move(material));
  return visual;
}

void MakeRigid(Outfit& outfit, const Design& design) {
  const MaterialPtr material = MaterialOf(design);
  outfit.AttachPoint = BoneName(Bone::Head);
  AddRigidVisual(outfit.object(), "Visual", *design.garment, material);
  if (design.quirk != Quirk::FlatUnderHats) return;
  SceneObject& flat = AddRigidVisual(outfit.object(), "UnderHat", kCrop, material);
  // Starts hidden beside the full hair. BuildPiece must include inactive children to reach its
  // renderer.
  flat.SetActive(false);
  outfit.AlternateVisual = {{Hat, flat}};
}

void MakeSkinned(SceneObject& piece, const Design& design) {
  const SculptFunction sculpt = design.garment->sculpt;
  auto mesh = std::make_shared<Mesh>(SculptPlain(sculpt));
  const auto addShape = [&](const char* name, float Physique::*trait) {
    mesh->shapes.push_back(ShapeOf(Format("{}.{}", design.name, name), *mesh, sculpt, trait));
  };
  addShape("Gender", &Physique::male);
  addShape("Chest", &Physique::chest);
  // Facial hair lies on the skin, so it needs the face's own shapes and a component to follow
  // them.
  if (design.slot == LowerFace) {
    addShape("Face", &Physique::roundFace);
    addShape("MouthWide", &Physique::mouthWide);
    piece.Add<OutfitFollowBlendShapes>();
  }
  auto& renderer = piece.AddChild("Visual").Add<SkinnedMeshRenderer>(mesh, MaterialOf(design));
  renderer.bones = AddFigureBones(piece);
  renderer.rootBone = renderer.bones[0];
  renderer.localBounds.extents = Vec3(1.15f);
}

bool IsRigid(const Design& design) {
  // Counts on OutfitType starting with Face, Head, HairFront and HairBack. LowerFace comes later
  // and so is skinned, which lets a beard change with the face. The double chin is in the Head
  // slot but shows skin, so it is skinned too.
  const bool onHead = design.slot <= HairBack || design.slot == Hat;
  return onHead && design.quirk != Quirk::ShowsSkin;
}

// An Overall excludes Top and Bottom, and each of them excludes it, so the rule holds from both
// sides. The slot is asked before the quirk, so HidesFringe counts only outside those three slots.
std::vector<IncompatibleSets> RivalsOf(const Design& design) {
  if (design.slot == Overall) return {{Top, true}, {Bottom, true}};
  if (design.slot == Top || design.slot == Bottom) return {{Overall}};
  if (design.quirk == Quirk::HidesFringe) return {{HairFront}};
  return {};
}

Ref<SceneObject> BuildPiece(const Design& design) {
  SceneObject& piece = SceneObject::CreateTemplate(NameOf(design.slot, design.name));
  Outfit& outfit = piece.Add<Outfit>();
  outfit.Type = design.slot;
  outfit.removeOutfit = !design.garment;
  // An eraser stops here: it has no garment for the calls below to read.
  if (outfit.removeOutfit) return piece;

  IsRigid(design) ? MakeRigid(outfit, design) : MakeSkinned(piece, design);
  outfit.IncompatibleSets = RivalsOf(design);
  if (design.quirk == Quirk::Raises) piece.Add<OutfitHeightChange>().HeightOffset = kPlatformHeight;
  Outline& outline = piece.Add<Outline>();
  outline.throughWalls = false;  // Or the back of a collar is traced across the neck.
  outline.SetEnabled(false);
  // The body's shadow stands for them all, at half the draw calls.
  for (const auto& renderer : piece.GetAllInChildren<Renderer>(Inactive::Include))
    renderer->castsShadows = false;
  return piece;
}

std::vector<Ref<Outfit>> Load(std::span<const Design> designs) {
  std::vector<Ref<Outfit>> pieces;
  for (const Design& design : designs) pieces.push_back(Piece(design.slot, design.name));
  return pieces;
}

}  // namespace

void RegisterWardrobe() {
  for (const auto designs : {std::span<const Design>(kPieces), std::span<const Design>(kDefaults)}) {
    // The builder keeps a reference to the design, not a copy. That holds because both tables live
    // as long as the program.
    for (const Design& design : designs)
      Resources::Register(TemplatePath(NameOf(design.slot, design.name)),
                          [&design] { return BuildPiece(design); });
  }
}

Ref<Outfit> Piece(OutfitType slot, std::string_view name) {
  return Resources::Load<Ref<SceneObject>>(TemplatePath(NameOf(slot, name)))->Get<Outfit>();
}

std::vector<Ref<Outfit>> AllPieces() { return Load(kPieces); }
std::vector<Ref<Outfit>> DefaultPieces() { return Load(kDefaults); }

// Recentred on the middle of its bounds, so it can be shown apart from a body. Needs a piece with
// a renderer, which an eraser lacks. The mesh is a new copy at each call.
PieceModel ModelOf(const Outfit& piece) {
  const Ref<Renderer> renderer = piece.object().GetInChildren<Renderer>();
  const MeshPtr mesh = renderer->MeshFor({});
  return {Rigid(*mesh, mesh->bounds().center), renderer->sharedMaterial()};
}

}  // namespace content

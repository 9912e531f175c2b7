/*
 * Pairs a piece's blend shapes with the body's by name at the start, then copies the body's
 * weights across those index pairs each frame.
 */
#include "game/outfits/outfit_follow_blend_shapes.h"

#include "game/outfits/naming.h"
#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {

void OutfitFollowBlendShapes::OnStart() {
  mesh = object().GetInChildren<SkinnedMeshRenderer>();
  const Ref<OutfitSystem> system = object().GetInParent<OutfitSystem>();
  if (!system) return;
  character = system->CharacterBody;
  shapes.clear();
  if (!mesh || !character || character->shapeCount() == 0) return;

  const std::string& first = character->mesh->shapes[0].name;
  // The prefix comes from the body's first shape: if that is "Body.Slim", a piece's "Shirt.Wide"
  // is looked up as "Body.Wide". A piece's shape without a second part gets -1 and is left out.
  const std::string prefix = first.substr(0, first.find('.'));
  for (int i = 0; i < mesh->shapeCount(); ++i) {
    const std::string_view name = SecondPart(mesh->mesh->shapes[i].name, '.');
    const int match = name.empty() ? -1 : character->mesh->ShapeIndex(Format("{}.{}", prefix, name));
    if (match >= 0) shapes.push_back({i, match});
  }
}

void OutfitFollowBlendShapes::OnFrame() {
  if (!mesh || !character) return;
  for (const auto [piece, body] : shapes) mesh->SetShapeWeight(piece, character->shapeWeight(body));
}

}  // namespace Pellam::ModularCharacters

/*
 * Finds the names by which a floor can be told apart: its tag, and unless onlyTakeTag is set, its
 * material and texture. A renderer's material comes first, and terrain is asked only when there is
 * none.
 */
#include "game/core/feet/floor_step_data.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "game/core/feet/foot_step_effects.h"

namespace Kelvo_ThirdPerson {

std::string LowerCase(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

FloorStepData::FloorStepData(const SceneObject& footTransform, FootStepEffects& effects,
                             const SceneObject& groundTransform, const Collider& floorCollider,
                             bool onlyTakeTag)
    : tag(floorCollider.object().tag), stepEffects(effects) {
  if (onlyTakeTag) return;
  renderer = groundTransform.Get<Renderer>();
  if (renderer) material = renderer->ownMaterial();
  if (material) {
    materialName = LowerCase(material->name.substr(0, material->name.size() - kInstanceSuffix.size()));
    if (material->texture) textureName = material->texture->name;
    return;
  }
  terrain = groundTransform.Get<Terrain>();
  if (terrain) materialName = textureName = LowerCase(GetTerrainLayerAtPosition(footTransform));
}

std::string FloorStepData::GetTerrainLayerAtPosition(const SceneObject& footTransform) const {
  // Starts 0.1 above the foot, so that a sole level with the ground still hits, and reaches 0.4
  // below it. A miss leaves both names empty.
  if (!Physics::Raycast(footTransform.position() + kUp * 0.1f, kDown, 0.5f, stepEffects->groundLayer))
    return {};
  const TerrainData& data = terrain->data();
  const auto nearestCell = [&](float share) {
    // With a splatSize of 512, a share of 0.5 gives cell 256, and the far edge, 1, is held at 511.
    return static_cast<int>(Clamp(share * data.splatSize, 0, data.splatSize - 1));
  };
  const Vec3 offset = footTransform.position() - terrain->position();
  const int x = nearestCell(offset.x / data.field.size.x), z = nearestCell(offset.z / data.field.size.y);
  int strongest = 0;
  for (int layer = 1; layer < std::ssize(data.layers); ++layer) {
    // On a tie the lower layer stays.
    if (data.weight(x, z, layer) > data.weight(x, z, strongest)) strongest = layer;
  }
  return data.layers[strongest].texture->name;
}

}  // namespace Kelvo_ThirdPerson

#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

class FootStepEffects;

std::string LowerCase(std::string text);

// What a foot has come down on.
struct FloorStepData {
  FloorStepData(const SceneObject& footTransform, FootStepEffects& effects,
                const SceneObject& groundTransform, const Collider& floorCollider, bool onlyTakeTag);

  // The texture's name of the strongest layer under the foot; empty when the foot is off the ground.
  std::string GetTerrainLayerAtPosition(const SceneObject& footTransform) const;

  std::string materialName;  // In lower case.
  std::string textureName;
  std::string tag;
  Ref<Terrain> terrain;
  MaterialPtr material;
  Ref<Renderer> renderer;
  Ref<FootStepEffects> stepEffects;
};

}  // namespace Kelvo_ThirdPerson

#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/component.h"

namespace Pellam::ModularCharacters {

// Gives a piece's shape "any.Name" the weight of the body's shape of that Name, every frame.
class OutfitFollowBlendShapes : public Component {
 public:
  struct Pair {
    int piece, body;
  };

  void OnStart() override;
  void OnFrame() override;

  Ref<SkinnedMeshRenderer> mesh;
  Ref<SkinnedMeshRenderer> character;
  std::vector<Pair> shapes;
};

}  // namespace Pellam::ModularCharacters

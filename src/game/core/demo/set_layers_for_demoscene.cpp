/*
 * Moves the direct children of each parent to the ledge layer, then adds that layer to
 * groundLayer, keeping the layers already there.
 */
#include "game/core/demo/set_layers_for_demoscene.h"

#include "game/core/scanner/ledge_layer.h"

namespace Mirel_ParkourSystem {

void SetLayersForDemoscene::OnStart() {
  for (const Ref<SceneObject>& parent : ledgeParent) {
    for (SceneObject* child : parent->children()) child->SetLayer(Kelvo_ThirdPerson::LedgeLayerIndex());
  }
  footStepEffects->groundLayer |= Kelvo_ThirdPerson::LedgeLayerBit();
}

}  // namespace Mirel_ParkourSystem

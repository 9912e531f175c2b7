/*
 * Finds the ledge layer by its name and turns it into a mask.
 */
#pragma once

#include "engine/scene/layers.h"

namespace Kelvo_ThirdPerson {

inline int LedgeLayerIndex() { return engine::LayerNamed("Ledge"); }
inline engine::LayerMask LedgeLayerBit() { return engine::LayerBit(LedgeLayerIndex()); }

}  // namespace Kelvo_ThirdPerson

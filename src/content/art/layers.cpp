/*
 * Registers a name with the engine for ten of the layer numbers in layers.h, keeping each constant
 * paired with its text in one place.
 */
#include "content/art/layers.h"

namespace content {

void NameLayers() {
  NameLayer(kCharacterLayer, "Character");
  NameLayer(kLedgeLayer, "Ledge");
  NameLayer(kFootTriggerLayer, "FootTrigger");
  NameLayer(kTriggerLayer, "Trigger");
  NameLayer(kHeldItemLayer, "HeldItem");
  NameLayer(kGroundLayer, "Ground");
  NameLayer(kCustomerLayer, "Customer");
  NameLayer(kXRayLayer, "XRay");
  NameLayer(kLooseItemLayer, "LooseItem");
  NameLayer(kHiddenItemLayer, "HiddenItem");
}

}  // namespace content

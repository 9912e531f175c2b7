/*
 * Keeps a shared table of layer names and turns names into layer numbers and masks.
 */
#include "engine/scene/layers.h"

#include <array>
#include <string>

#include "engine/scene/world.h"

namespace engine {
namespace {

struct LayerNames {
  std::array<std::string, kLayerCount> names{"Default"};
};

}  // namespace

// A layer outside 0 to 31 throws std::out_of_range.
void NameLayer(int layer, std::string_view name) { Shared<LayerNames>().names.at(layer) = name; }

int LayerNamed(std::string_view name) {
  const auto& names = Shared<LayerNames>().names;
  // Unnamed layers hold empty strings, so an empty name would match one of them. Of equal names
  // the lowest layer wins.
  for (int layer = 0; layer < kLayerCount && !name.empty(); ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

LayerMask LayersNamed(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) {
    if (const int layer = LayerNamed(name); layer >= 0) mask |= LayerBit(layer);
  }
  return mask;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;

constexpr int kLayerCount = 32;
constexpr int kUnqueriedLayer = 2;  // Physics queries pass through it unless their mask names it.

// A missing layer (-1) gives bit 31.
constexpr LayerMask LayerBit(int layer) { return 1u << (layer & 31); }
constexpr bool HasLayer(LayerMask mask, int layer) { return mask & LayerBit(layer); }

constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask kDefaultQueryLayers = ~LayerBit(kUnqueriedLayer);

void NameLayer(int layer, std::string_view name);
int LayerNamed(std::string_view name);                                 // -1 when there is none.
LayerMask LayersNamed(std::initializer_list<std::string_view> names);  // Unknown names add nothing.

}  // namespace engine

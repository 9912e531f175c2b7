#pragma once

#include <array>
#include <functional>

#include "engine/physics/internal/solid.h"

namespace engine {

// Finds solids by place, and knows which layers meet.
class SolidIndex {
 public:
  using Visitor = std::function<void(Solid&)>;

  SolidIndex() { meets_.fill(kAllLayers); }

  void Place(Solid& solid);  // Adds it, or follows its geometry.
  void Remove(Solid& solid);
  void Rebalance();  // Cheap unless many solids were added.

  // Visits the solids whose bounds `volume` meets.
  void Visit(const btDbvtVolume& volume, LayerMask layers, const Visitor& visit) const;
  // The same for a volume on its way along a unit direction. The visitor may shorten `length`.
  void VisitAlong(const btDbvtVolume& volume, const btVector3& direction, const double& length,
                  LayerMask layers, const Visitor& visit) const;

  LayerMask layersMeeting(int layer) const { return meets_[layer & 31]; }
  void SetLayersMeet(int a, int b, bool meet);

 private:
  btDbvt tree_;
  int addedSinceBalance_ = 0;
  std::array<LayerMask, kLayerCount> meets_;
};

}  // namespace engine

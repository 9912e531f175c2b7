/*
 * Keeps solids in a bounding volume tree and finds those that a still or travelling volume may
 * touch. Place and Remove keep the leaf pointer of a solid in step with the tree, and both visits
 * share one descent, differing only in the test they hand to it. Which layers meet is kept apart
 * from the tree, as one mask per layer.
 */
#include "engine/physics/internal/solid_index.h"

namespace engine {
namespace {

constexpr double kSlack = 0.1;  // A solid that has moved gets this much room before the tree changes again.

// A leaf can be roomier than its solid, so the solid's own volume is tested again before the
// visit. The walk holds pointers to nodes, so a visitor must not add or remove solids.
template <class Test>
void Descend(const btDbvtNode* node, const Test& meets, LayerMask layers, const SolidIndex::Visitor& visit) {
  if (!node || !meets(node->volume)) return;
  if (node->isinternal()) {
    for (const btDbvtNode* child : node->childs) Descend(child, meets, layers, visit);
    return;
  }
  Solid& solid = *static_cast<Solid*>(node->data);
  if (HasLayer(layers, solid.layer) && meets(solid.geometry->volume())) visit(solid);
}

}  // namespace

void SolidIndex::Place(Solid& solid) {
  btDbvtVolume volume = solid.geometry->volume();
  if (solid.leaf) {
    // Leaves the tree alone while the leaf still contains the volume; otherwise the volume is
    // grown by the slack and the leaf is put in again.
    tree_.update(solid.leaf, volume, kSlack);
    return;
  }
  solid.leaf = tree_.insert(volume, &solid);
  ++addedSinceBalance_;
}

void SolidIndex::Remove(Solid& solid) {
  if (solid.leaf) tree_.remove(std::exchange(solid.leaf, nullptr));
}

// Scenes add their colliders in rows, which makes a lopsided tree.
void SolidIndex::Rebalance() {
  // With 200 leaves it takes 100 additions to rebuild, so the cost is spread over many.
  if (addedSinceBalance_ < 32 || addedSinceBalance_ < tree_.m_leaves / 2) return;
  tree_.optimizeTopDown(8);
  addedSinceBalance_ = 0;
}

void SolidIndex::Visit(const btDbvtVolume& volume, LayerMask layers, const Visitor& visit) const {
  Descend(
      tree_.m_root, [&](const btDbvtVolume& bounds) { return Intersect(bounds, volume); }, layers, visit);
}

void SolidIndex::VisitAlong(const btDbvtVolume& volume, const btVector3& direction, const double& length,
                            LayerMask layers, const Visitor& visit) const {
  btVector3 perMetre;
  // A huge finite number stands in for infinity, since zero times infinity would give NaN in the
  // products below.
  for (int axis = 0; axis < 3; ++axis)
    perMetre[axis] = std::abs(direction[axis]) < 1e-12 ? 1e12 : 1 / direction[axis];
  const auto meets = [&](const btDbvtVolume& bounds) {
    // The distances at which the two begin and cease to overlap on each axis. A volume from 0 to 1
    // going along +x meets bounds from 3 to 4 between 3 - 1 = 2 and 4 - 0 = 4 metres.
    const btVector3 a = (bounds.Mins() - volume.Maxs()) * perMetre,
                    b = (bounds.Maxs() - volume.Mins()) * perMetre;
    // `length` is a reference read anew at each node, so a visitor that shortens it prunes the
    // rest of the walk.
    double enter = 0, leave = length + 2 * kTouchingGap;
    for (int axis = 0; axis < 3; ++axis) {
      enter = std::max(enter, std::min(a[axis], b[axis]));
      leave = std::min(leave, std::max(a[axis], b[axis]));
    }
    return enter <= leave;
  };
  Descend(tree_.m_root, meets, layers, visit);
}

void SolidIndex::SetLayersMeet(int a, int b, bool meet) {
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = meets_[layer & 31];
    mask = meet ? mask | LayerBit(other) : mask & ~LayerBit(other);
  }
}

}  // namespace engine

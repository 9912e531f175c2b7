#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

constexpr std::string_view kInstanceSuffix = " (Instance)";

// Draws a mesh at its object: sub-mesh i with material i.
class Renderer : public Listed<Renderer> {
 public:
  Renderer() = default;
  Renderer(const Renderer& source);  // The copy gets copies of the source's own materials.

  int materialCount() const { return static_cast<int>(slots_.size()); }
  MaterialPtr sharedMaterial(int index = 0) const;  // Null when there is none.
  // This renderer's own copy, which takes the shared one's place when first asked for and bears its
  // name followed by kInstanceSuffix. Null when there is no material.
  MaterialPtr ownMaterial(int index = 0);
  void SetMaterial(MaterialPtr material, int index = 0);
  // The shared material for as long as an own copy looks just like it, so that batches stay whole.
  const MaterialPtr& drawnMaterial(int index) const;

  // What to draw for an eye at this pose; null for nothing.
  virtual MeshPtr MeshFor(const Pose& eye) = 0;
  virtual Mat4 matrix() const;        // From that mesh's space into the world.
  virtual Bounds bounds() const = 0;  // In the world.

  bool castsShadows = true;  // Transparent materials never do.
  bool receivesShadows = true;

 private:
  struct Slot {
    MaterialPtr material;
    MaterialPtr original;  // Set when `material` is this renderer's own.
  };

  std::vector<Slot> slots_;
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material, bool isStatic = false);

  MeshPtr MeshFor(const Pose&) override { return mesh; }
  Bounds bounds() const override;

  MeshPtr mesh;
  // Merged with its neighbours of the same material. It may still move or go, at the cost of a re-merge.
  bool isStatic = false;
};

}  // namespace engine

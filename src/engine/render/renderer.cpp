/*
 * Looks after a renderer's material slots. A slot holds the material in use and, once ownMaterial
 * has made a private copy, also the shared one it came from.
 */
#include "engine/render/renderer.h"

namespace engine {

Renderer::Renderer(const Renderer& source)
    : Listed(source),
      castsShadows(source.castsShadows),
      receivesShadows(source.receivesShadows),
      slots_(source.slots_) {
  // The slots were copied as pointers. Without this step the copy and its source would hold the
  // same own material, and a change made through one would show on both.
  for (Slot& slot : slots_) {
    if (slot.original) slot.material = std::make_shared<Material>(*slot.material);
  }
}

MaterialPtr Renderer::sharedMaterial(int index) const {
  return index >= 0 && index < materialCount() ? slots_[index].material : nullptr;
}

MaterialPtr Renderer::ownMaterial(int index) {
  if (!sharedMaterial(index)) return nullptr;
  Slot& slot = slots_[index];
  if (!slot.original) {
    slot.original = slot.material;
    slot.material = std::make_shared<Material>(*slot.original);
    if (!slot.material->name.ends_with(kInstanceSuffix)) slot.material->name += kInstanceSuffix;
  }
  return slot.material;
}

void Renderer::SetMaterial(MaterialPtr material, int index) {
  if (index >= materialCount()) slots_.resize(index + 1);
  // Setting the material already in use keeps `original`. Another one clears it, so the slot
  // counts as shared again.
  if (slots_[index].material != material) slots_[index] = {std::move(material), nullptr};
}

// The index must be valid, since it isn't checked here.
const MaterialPtr& Renderer::drawnMaterial(int index) const {
  const Slot& slot = slots_[index];
  return slot.original && slot.original->LooksLike(*slot.material) ? slot.original : slot.material;
}

Mat4 Renderer::matrix() const { return MakeMatrix(position(), rotation(), object().scale()); }

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material, bool isStatic)
    : mesh(std::move(mesh)), isStatic(isStatic) {
  SetMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const { return Transformed(mesh ? mesh->bounds() : Bounds{}, matrix()); }

}  // namespace engine

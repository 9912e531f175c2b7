#pragma once

#include <array>

#include "content/art/figure/look.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace content {

// A child of `parent`, at its origin, that holds a skeleton and one renderer of the dressed person.
// An animator on `parent` drives it; with several figures, Avatar{name} says which.
SceneObject& AddFigure(SceneObject& parent, std::string name, const Look& look);

enum class FigurePart { LegRight, LegLeft, Head, Body, ArmRight, ArmLeft };
constexpr int kFigurePartCount = 6;

struct CostumedFigure {
  Ref<SceneObject> body;
  std::array<Ref<SkinnedMeshRenderer>, kFigurePartCount> parts;  // In the order of FigurePart.
  std::vector<MaterialPtr> materials;                            // One a costume; each fits every part.
  std::vector<std::string> propNames;  // One a costume: hidden objects on the head, with skinned renderers.
};

// The same, drawn in six parts and wearing the first costume without its prop.
CostumedFigure AddCostumedFigure(SceneObject& parent, std::string name, const std::vector<Costume>& costumes);

}  // namespace content

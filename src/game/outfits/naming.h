#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/render/asset.h"
#include "game/component.h"

// Pieces, templates and materials are tied together by the second "_"-separated part of their names.
namespace Pellam::ModularCharacters {

std::string_view SecondPart(std::string_view name, char separator = '_');  // Empty when there is none.
bool HasRole(const MaterialPtr& material, std::string_view role);  // A renderer's own copy keeps its role.
bool IsTintMaterial(const MaterialPtr& material);
bool IsSkinMaterial(const MaterialPtr& material);
std::string TemplatePath(std::string_view name);  // Of a template or a copy: "A_B_C" lies at "B/A_B_C".

// Both start at "_Color_1" and go through as many colours as they are given.
void ApplyTints(const SceneObject& piece, std::span<const Color> tints);  // To every tint material under it.
// From the last tint material of its first renderer. Without one the colours stay.
void ReadTints(const SceneObject& piece, std::span<Color> tints);

}  // namespace Pellam::ModularCharacters

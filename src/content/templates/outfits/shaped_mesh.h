#pragma once

#include "content/art/figure/look.h"
#include "engine/render/mesh.h"

namespace content {

using SculptFunction = void (*)(Sculptor&, const Physique&);

// What `sculpt` makes for the plainest physique, ready to be skinned.
Mesh SculptPlain(SculptFunction sculpt);

// The blend shape that turns that mesh into what `sculpt` makes with one trait at its fullest.
BlendShape ShapeOf(std::string name, const Mesh& plain, SculptFunction sculpt, float Physique::*trait);

}  // namespace content

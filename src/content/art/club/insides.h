#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

// What the x-ray shows of a person. The meshes are skinned to the humanoid's bones, in their order.
namespace content::insides {

engine::MeshPtr Skeleton();
engine::MeshPtr Veins();
engine::TexturePtr Scan();  // The glow behind them.

}  // namespace content::insides

#pragma once

#include <string>

#include "content/art/mesh_builder.h"
#include "engine/render/renderer.h"

namespace content {

// The two materials that vertex-coloured meshes share, so that scenery batches.
MaterialPtr PaintedMaterial();
MaterialPtr GlowingMaterial();  // Unlit: lamps, neon, clouds.

// Each adds a child of `parent`; positions are local to it.

// Something to look at that never moves.
SceneObject& AddScenery(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position = kZero,
                        Quat rotation = kIdentity, MaterialPtr material = PaintedMaterial());
// Scenery that casts no shadow: paint, small things and far ones.
SceneObject& AddUnshadowed(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position = kZero,
                           Quat rotation = kIdentity);
// Like scenery, for something that moves, or comes and goes.
SceneObject& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position = kZero,
                      Quat rotation = kIdentity, MaterialPtr material = PaintedMaterial());
// A solid box with cut edges. Its top takes a second colour.
SceneObject& AddBlock(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color sides, Color top,
                      Quat rotation = kIdentity);
SceneObject& AddBlock(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color color,
                      Quat rotation = kIdentity);
// A solid slope that rises along its +z. `center` and `size` are those of the box round it.
SceneObject& AddRamp(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color color,
                     Quat rotation = kIdentity);
// A solid box that is not drawn.
SceneObject& AddBarrier(SceneObject& parent, std::string name, Vec3 center, Vec3 size,
                        Quat rotation = kIdentity);
// A trigger box on the trigger layer.
SceneObject& AddZone(SceneObject& parent, std::string name, Vec3 center, Vec3 size,
                     Quat rotation = kIdentity);
// A wooden crate that physics moves.
SceneObject& AddLooseCrate(SceneObject& parent, Vec3 center, float size, Quat rotation = kIdentity);

}  // namespace content

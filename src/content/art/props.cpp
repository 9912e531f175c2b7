/*
 * Builds scene objects in layers: AddModel adds a child with a renderer, AddScenery marks it
 * static, and blocks and ramps add a collider. Barriers and zones have a collider and no renderer.
 * Meshes and colliders are made round the same local origin, so the object's position and rotation
 * place both together.
 */
#include "content/art/props.h"

#include "content/art/layers.h"
#include "content/art/scenery.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace content {

MaterialPtr PaintedMaterial() {
  // Made on the first call and kept, so all callers share one object.
  static const MaterialPtr material = Material::Lit("Painted");
  return material;
}

MaterialPtr GlowingMaterial() {
  static const MaterialPtr material = Material::Unlit("Glowing");
  return material;
}

SceneObject& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position, Quat rotation,
                      MaterialPtr material) {
  SceneObject& model = parent.AddChild(std::move(name), position, rotation);
  // Read before the move below empties the pointer, which must not be null. Unlit models cast no
  // shadow.
  const bool lit = material->lit;
  model.Add<MeshRenderer>(std::move(mesh), std::move(material)).castsShadows = lit;
  return model;
}

SceneObject& AddScenery(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position, Quat rotation,
                        MaterialPtr material) {
  SceneObject& model =
      AddModel(parent, std::move(name), std::move(mesh), position, rotation, std::move(material));
  model.Get<MeshRenderer>()->isStatic = true;
  return model;
}

SceneObject& AddUnshadowed(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position,
                           Quat rotation) {
  SceneObject& scenery = AddScenery(parent, std::move(name), std::move(mesh), position, rotation);
  // Has to follow AddScenery, which turns shadows on for the lit material.
  scenery.Get<Renderer>()->castsShadows = false;
  return scenery;
}

SceneObject& AddBlock(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color sides, Color top,
                      Quat rotation) {
  // Limited to a fifth of the thinnest side: a slab 0.1 thick gets 0.02, which leaves 0.06 of flat
  // side between the bevels.
  const float bevel = std::min({0.035f, size.x / 5, size.y / 5, size.z / 5});
  // Works on a copy of the built mesh, whose colours are rewritten below. The name is needed here,
  // before it is moved away.
  auto mesh = std::make_shared<Mesh>(*MeshBuilder().BevelBox(kZero, size, bevel, sides).Build(name));
  for (size_t i = 0; i < mesh->colors.size(); ++i) {
    // Normals sort the vertices: above 0.9 is the top, from 0.3 to 0.9 a bevel, which is
    // lightened, and the rest are sides or underside. All this is in the block's own frame, so a
    // rotated block keeps its top colour on the same face.
    const float facingUp = mesh->normals[i].y;
    // Sides darken towards the ground, which sets a block on it.
    if (facingUp < 0.3f && mesh->positions[i].y < 0) mesh->colors[i] = sides.Shaded(0.84f);
    if (facingUp >= 0.3f) mesh->colors[i] = facingUp > 0.9f ? top : Lerp(top, kWhite, 0.25f);
  }
  SceneObject& block = AddScenery(parent, std::move(name), mesh, center, rotation);
  block.Add<BoxCollider>(size);
  return block;
}

SceneObject& AddBlock(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color color,
                      Quat rotation) {
  return AddBlock(parent, std::move(name), center, size, color, color, rotation);
}

SceneObject& AddRamp(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Color color,
                     Quat rotation) {
  const MeshPtr mesh = MeshBuilder().Wedge(kZero, size, color).Build(name);
  SceneObject& ramp = AddScenery(parent, std::move(name), mesh, center, rotation);
  // The collider reads the mesh after the renderer has it, so the pointer is copied above, not
  // moved. A wedge is convex, so the convex form loses nothing of its shape.
  ramp.Add<MeshCollider>(CollisionMesh{mesh->positions, mesh->indices}, MeshForm::Convex);
  return ramp;
}

SceneObject& AddBarrier(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Quat rotation) {
  SceneObject& barrier = parent.AddChild(std::move(name), center, rotation);
  barrier.Add<BoxCollider>(size);
  return barrier;
}

SceneObject& AddZone(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Quat rotation) {
  // Starts as a solid barrier and then becomes a trigger, so it detects bodies without stopping
  // them.
  SceneObject& zone = AddBarrier(parent, std::move(name), center, size, rotation);
  zone.SetLayer(kTriggerLayer);
  zone.Get<Collider>()->SetTrigger();
  return zone;
}

SceneObject& AddLooseCrate(SceneObject& parent, Vec3 center, float size, Quat rotation) {
  // A model and not scenery, since scenery is marked static and physics has to move this.
  SceneObject& crate = AddModel(parent, "Crate", CrateMesh(size), center, rotation);
  // Mass follows volume: a size of 1 weighs 20, a size of 0.5 weighs 2.5.
  crate.Add<RigidBody>().mass = 20 * size * size * size;
  crate.Add<BoxCollider>(Vec3(size));
  return crate;
}

}  // namespace content

#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/component.h"

// A sling shot's bullet. It bursts on the first customer that it meets.
class Projectile : public Component, public ContactListener {
 public:
  void OnStart() override { object().Destroy(destroyTime); }
  void OnCollisionEnter(const Collision& collision) override;

  Ref<SceneObject> mainObject;
  Ref<ParticleSystem> hitParticels;
  std::vector<Ref<RigidBody>> partsRigidBody;
  float destroyTime = 5;
  bool isCharacterCollide = false;
};

// Gives each bullet another colour than the one before.
class ProjectileMaterial : public Component {
 public:
  void OnStart() override { currentMatrialIndex = 0; }

  MaterialPtr GetCurrentMaterail() const { return materials.at(currentMatrialIndex); }
  void UpdateIndex();

  bool random = false;
  std::vector<MaterialPtr> materials;
  Ref<MeshRenderer> duckMesh;  // The bullet in the pouch.
  int currentMatrialIndex = 0;
};

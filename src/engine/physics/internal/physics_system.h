#pragma once

#include <map>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/solid_index.h"
#include "engine/scene/world.h"

namespace engine {

// Keeps the index and the simulation in step with the scene. Changes are only noted as they happen, and
// are worked off before the next query or step.
class PhysicsSystem : public System {
 public:
  Solid& Add(Collider& collider);
  void Remove(Solid& solid);
  void NoteMoved(Solid& solid);

  SolidIndex& index() { return index_; }
  const SolidIndex& FreshIndex();
  Dynamics& dynamics() { return dynamics_; }

  void OnPhase(Phase phase) override;

 private:
  void Refresh(Solid& solid);
  void Rebuild(Solid& solid);

  uint64_t lastSerial_ = 0;
  std::map<uint64_t, Solid> solids_;
  std::vector<Solid*> moved_;
  std::vector<Solid*> movers_;
  SolidIndex index_;
  Dynamics dynamics_{index_};
  Contacts contacts_;
};

}  // namespace engine

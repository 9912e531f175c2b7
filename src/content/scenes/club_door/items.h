#pragma once

#include "engine/render/mesh.h"
#include "game/modes/crowd/items/interactable_item.h"

namespace content::club_door {

// Makes `object` an item that looks like `mesh`, centred on it and at rest until it is thrown.
InteractableItem& MakeItem(SceneObject& object, const MeshPtr& mesh, std::string task, Quat turn = kIdentity,
                           float scale = 1);

// Stands an item on the point where its object is.
InteractableItem& SetDown(InteractableItem& item);

void ThrowAt(InteractableItem& item, float speed);
void MakeExplosive(InteractableItem& item, Vec3 fuseTip);
void MakeFragile(InteractableItem& item, Color color);
void LockBehindVideo(InteractableItem& item);

// Hidden until what they are part of breaks.
std::vector<Ref<RigidBody>> AddShards(SceneObject& parent, Color color);

}  // namespace content::club_door

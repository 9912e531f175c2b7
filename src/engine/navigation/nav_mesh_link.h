#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

enum class LinkKind { Manual, DropDown, JumpAcross };

// Joins two points of a navigation mesh. It is read when the surface is baked; an end that lies more than
// `reach` beside the mesh, or more than a step above or below it, leaves it out.
class NavMeshLink : public Component {
 public:
  Vec3 worldStart() const { return object().TransformPoint(startPoint); }
  Vec3 worldEnd() const { return object().TransformPoint(endPoint); }

  Vec3 startPoint;  // Local.
  Vec3 endPoint;
  LinkKind kind = LinkKind::Manual;
  int area = kJumpArea;
  bool bidirectional = true;
  float reach = 0.8f;
};

// A link as an agent meets it: `start` is the end that it stands on. Both ends lie on the mesh.
struct LinkCrossing {
  LinkKind kind = LinkKind::Manual;
  Vec3 start;
  Vec3 end;
  Ref<NavMeshLink> owner;
};

}  // namespace engine

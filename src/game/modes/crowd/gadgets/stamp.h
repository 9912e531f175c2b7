#pragma once

#include "engine/render/decal_projector.h"
#include "game/modes/crowd/player/gun.h"

// The accept or the reject stamp. The hand's own event lands it.
class Stamp : public Gun {
 public:
  void OnEnable() override;
  void Shoot() override;
  void AfterShoot() { isStamping = false; }

  bool isAcceptStamp = false;
  Ref<DecalProjector> projectorTemplate;
  bool isStamping = false;
};

#pragma once

#include "engine/animation/skeleton.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// Where a part of the body must be, and when. Times are fractions of the state.
struct TargetMatchParams {
  Vec3 pos;
  Quat rot;
  AvatarTarget target = AvatarTarget::Root;
  AvatarTarget startTarget = AvatarTarget::Root;
  float startTime = 0;
  float endTime = 0;
  Vec3 startPos;
  Vec3 endPos;
  Vec3 posWeight;
};

}  // namespace Kelvo_ThirdPerson

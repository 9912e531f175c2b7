#pragma once

#include "engine/scene/random.h"
#include "game/component.h"

namespace Orlesk {

// The counter, where customers' belongings end up.
class Dashboard : public Component {
 public:
  // A new one at every call.
  Vec3 DashBoardCustomerPosOffSet() const {
    const Vec3 &low = dashboardCusmoterItemMinPosOffset, &high = dashboardCusmoterItemMaxPosOffset;
    return {Random().Range(low.x, high.x), 0, Random().Range(low.z, high.z)};
  }

  Ref<SceneObject> dashboardCustomerItemPosition;
  Vec3 dashboardCusmoterItemMinPosOffset;
  Vec3 dashboardCusmoterItemMaxPosOffset;
};

}  // namespace Orlesk

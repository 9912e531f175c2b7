#pragma once

#include "game/core/camera/camera_controller.h"
#include "game/parkour/climb_controller.h"

namespace Kelvo_ParkourSystem {

// Beside a CameraController: carries the view round to face the wall while its character climbs down over an
// edge. Left on the roof, it would see only fingers. Any look input takes the view back.
class ClimbDownView : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool isClimbingDown() const;
  Routine SwingRound();

  Ref<CameraController> camera_;
  Ref<ClimbController> climbing_;
  bool wasClimbingDown_ = false;
};

}  // namespace Kelvo_ParkourSystem

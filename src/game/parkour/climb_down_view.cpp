/*
 * Watches the climber's animator for a drop into a hang and then eases the camera's yaw round,
 * frame by frame, until that state ends or the player looks about.
 */
#include "game/parkour/climb_down_view.h"

namespace Kelvo_ParkourSystem {

void ClimbDownView::OnStart() {
  camera_ = Get<CameraController>();
  climbing_ = camera_->followTarget->GetInParent<ClimbController>();
}

void ClimbDownView::OnFrame() {
  const bool down = isClimbingDown();
  // The exchange stores this frame's state and yields the last one, so one climb down starts one
  // routine.
  if (!std::exchange(wasClimbingDown_, down) && down) StartRoutine(SwingRound());
}

bool ClimbDownView::isClimbingDown() const {
  const auto state = climbing_->animator->nextState().name;
  return climbing_->currentPoint() && (state == "DropToHang" || state == "DropToFreeHang");
}

Routine ClimbDownView::SwingRound() {
  const Ref<LocomotionInputManager> input = climbing_->Get<LocomotionInputManager>();
  const float from = camera_->rotationY;
  // The point faces out of the wall, hence the 180. DeltaAngle takes the short way: from 350 to 10
  // is a turn of 20.
  const float turn = DeltaAngle(from, climbing_->currentPoint()->object().eulerAngles().y + 180);
  while (isClimbingDown() && IsZero(input->CameraInput)) {
    const float done = InverseLerp(0.05f, 0.85f, climbing_->animator->nextState().normalizedTime);
    camera_->yRot = camera_->rotationY = from + turn * SmoothStep(done);
    co_await NextFrame();
  }
}

}  // namespace Kelvo_ParkourSystem

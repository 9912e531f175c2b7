/*
 * Turns the label to the camera's own heading at up to 500 degrees a second. Without a main camera
 * at start it stays still.
 */
#include "game/core/demo/text_controller.h"

#include "engine/render/camera.h"

namespace Mirel_ParkourSystem {

void TextController::OnStart() {
  if (const Ref<Camera> camera = Camera::Main()) cam = camera->object();
}

void TextController::OnFrame() {
  if (cam) object().SetRotation(RotateTowards(rotation(), LookRotation(cam->forward()), 500 * Time::delta()));
}

}  // namespace Mirel_ParkourSystem

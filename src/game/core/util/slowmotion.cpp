/*
 * Reads three keys each frame to set the time scale or to load the current scene again.
 */
#include "game/core/util/slowmotion.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace Kelvo_ThirdPerson {

void Slowmotion::OnFrame() {
  if (Input::KeyDown(KeyCode::Digit1)) Time::SetScale(1);
  if (Input::KeyDown(KeyCode::Digit2)) Time::SetScale(speed);
  if (Input::KeyDown(KeyCode::P)) Scenes::Load(Scenes::currentIndex());
}

}  // namespace Kelvo_ThirdPerson

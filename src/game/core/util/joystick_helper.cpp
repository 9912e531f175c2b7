/*
 * Keeps the shared helper and reports an axis as pressed once it passes 0.1 either way.
 */
#include "game/core/util/joystick_helper.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Kelvo_ThirdPerson {

Ref<JoystickHelper>& JoystickHelper::i() { return Shared<Ref<JoystickHelper>>(); }

bool JoystickHelper::GetAxisDown(const std::string& axisName) {
  const bool pressed = std::abs(Input::AxisRaw(axisName)) > 0.1f;
  // An axis not asked about before counts as released.
  return !std::exchange(axisStates[axisName], pressed) && pressed;
}

}  // namespace Kelvo_ThirdPerson

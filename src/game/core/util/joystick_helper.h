#pragma once

#include <map>

#include "game/component.h"

namespace Kelvo_ThirdPerson {

// Turns an axis into a button.
class JoystickHelper : public Component {
 public:
  static Ref<JoystickHelper>& i();  // The one created last.

  bool GetAxisDown(const std::string& axisName);  // True when it is pressed, and was not at the last call.

  void OnCreate() override { i() = this; }

 private:
  std::map<std::string, bool> axisStates;
};

}  // namespace Kelvo_ThirdPerson

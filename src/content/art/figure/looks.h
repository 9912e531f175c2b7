#pragma once

#include "content/art/figure/look.h"

namespace content {

Look BoyLook();
Look GirlLook();
Look RobotLook();  // The player's third body.
std::vector<Costume> BoyCostumes();
std::vector<Costume> GirlCostumes();

Look RunnerLook(int index);  // Four different people, then they repeat.
Look PoliceLook(int index);  // A man and a woman in turn.

}  // namespace content

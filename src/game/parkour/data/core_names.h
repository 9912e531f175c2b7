#pragma once

#include "game/component.h"

namespace Kelvo_ThirdPerson {}

// Parkour and climbing are written in the character core's vocabulary.
namespace Kelvo_ParkourSystem {
using namespace Kelvo_ThirdPerson;  // NOLINT(google-build-using-namespace)
}

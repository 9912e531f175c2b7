#pragma once

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

// The game and its content are written in the engine's vocabulary.
using namespace engine;  // NOLINT(google-global-names-in-headers)

#pragma once

#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "game/component.h"

namespace content {

constexpr float kPlazaSize = 9;
constexpr float kAcidLevel = 0.9f;  // The sea lies at 0.

// One thing to do on the way through a section. Places and directions are the world's.
struct Cue {
  enum class Move {
    Pass,     // Run through `at`.
    Stand,    // Stop there.
    Vault,    // The face at `at`, be it an obstacle or a wall with a ledge.
    Leap,     // From the edge at `at`.
    Swing,    // The same, on along a row of bars.
    ReachUp,  // These five start from a hang.
    JumpUp,
    Shimmy,  // To the right, as far as `at`.
    JumpRight,
    ClimbOut,
    AwaitBall,  // Until `hazard` has gone by `at`.
    AwaitSweeper,
  };

  Move move;
  Vec3 at, direction;
  Vec3 landing;
  Ref<SceneObject> hazard;
};

enum class District { Cells, Works, Roofs, Walls };

struct Section {
  std::string name, hint;
  District district;
  Ref<SceneObject> plaza;  // At the middle of its floor, facing the way on.
  std::vector<Cue> cues;   // From there to the next plaza.
};

// The course as it was laid, for whatever shows or follows the way.
struct Course : Component {
  std::vector<Section> sections;  // The last is the helipad.
  std::vector<Bounds> footprints;
  std::vector<Bounds> takeOffs;  // Over the chequered edges.
  Ref<SceneObject> helipad;      // At its middle.
};

Course& AddCourse(bool night);

}  // namespace content

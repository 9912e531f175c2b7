#include "content/clips/parkour/jump_clips.h"

#include "skin_over_clip.h"
#include "support/test_world.h"

namespace {

using namespace content;

// Head over heels on the floor: the crown, the shoulders and the back roll along it, never into it.
TEST(JumpClips, ARollKeepsTheBodyOutOfTheFloor) {
  const ClipPtr roll = RollClip();
  const struct {
    const char* who;
    Look look;
  } figures[] = {{"boy", BoyLook()},           {"girl", GirlLook()},           {"robot", RobotLook()},
                 {"policeman", PoliceLook(0)}, {"policewoman", PoliceLook(1)}, {"runner 1", RunnerLook(0)},
                 {"runner 2", RunnerLook(1)},  {"runner 3", RunnerLook(2)},    {"runner 4", RunnerLook(3)}};
  for (const auto& [who, look] : figures) {
    TestWorld world;
    const SkinDepth deepest = DeepestOver(
        *roll, [](Vec3 point) { return -point.y; }, look);
    EXPECT_LT(deepest.depth, 0.02f) << who << ": " << deepest.depth << " " << deepest.bone << " at "
                                    << deepest.at;
  }
}

}  // namespace

#include "course.h"

namespace {

enum class Gait { Walk, Run, Sprint };

struct Beside {
  Gait gait;
  float side;  // +1 on the body's right, -1 on its left.
};

class AWallBesideTheWay : public testing::TestWithParam<Beside> {};

// Walking, running or sprinting along a waist-high wall whose face is a hand or two from the body's middle
// line, no clip knows the wall is there: the arms that the gait swings out to that side must keep out of it,
// elbows and forearms under the top included. On the test worlds' physics step and on the game's.
TEST_P(AWallBesideTheWay, KeepsTheSwingingArmsOutOfIt) {
  constexpr float kSeconds = 4, kThickness = 1;
  const auto [gait, side] = GetParam();
  for (const float step : {0.02f, 0.0334f}) {
    for (const float fps : {20, 30, 45, 60, 144}) {
      for (const float height : {0.8f, 1.0f, 1.2f}) {
        for (const float distance : {0.22f, 0.26f, 0.31f, 0.35f}) {
          Course course(fps);
          Time::SetPhysicsStep(step);
          course.AddFloor();
          const float face = side * distance, back = side * (distance + kThickness);
          const Vec3 low{std::min(face, back), 0, -3}, high{std::max(face, back), height, 40};
          course.AddSolid(low, high);
          course.Start();
          if (gait == Gait::Walk) {
            course.Hold({Tab});
            course.world.Frames();
          }
          course.Hold(gait == Gait::Sprint ? std::initializer_list<KeyCode>{W, LeftShift}
                                           : std::initializer_list<KeyCode>{W});
          float deepest = 0;
          course.Until(
              [&] {
                deepest = std::max(deepest, course.SkinDepthIn(low, high));
                return false;
              },
              kSeconds);
          const std::string at = Format("{} m high, {} m off, {} fps, step {}", height, distance, fps, step);
          EXPECT_LT(deepest, 0.02f) << deepest << " m in, " << at;
          EXPECT_GT(course.position().z, kSeconds) << at;  // It went along the wall, at a walk or faster.
        }
      }
    }
  }
}

const Beside kBesides[] = {{Gait::Walk, -1}, {Gait::Walk, 1},    {Gait::Run, -1},
                           {Gait::Run, 1},   {Gait::Sprint, -1}, {Gait::Sprint, 1}};

std::string BesideName(const testing::TestParamInfo<Beside>& beside) {
  constexpr const char* kGaits[] = {"Walking", "Running", "Sprinting"};
  return Format("{}{}", kGaits[static_cast<int>(beside.param.gait)],
                beside.param.side > 0 ? "OnTheRight" : "OnTheLeft");
}

void PrintTo(const Beside& beside, std::ostream* out) { *out << BesideName({beside, 0}); }

INSTANTIATE_TEST_SUITE_P(Locomotion, AWallBesideTheWay, testing::ValuesIn(kBesides), BesideName);

}  // namespace

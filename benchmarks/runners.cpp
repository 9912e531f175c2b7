/*
 * Times single world steps with AI runners on obstacle courses. The benchmark's argument is the
 * total number of runners, which is divided into courses of eight laid out behind one another.
 * Before timing starts, the world runs 1800 untimed steps, or 30 simulated seconds.
 */
#include <benchmark/benchmark.h>

#include "content/art/figure/looks.h"
#include "content/art/props.h"
#include "content/scenes/catalogue.h"
#include "content/scenes/yard/runner_course.h"
#include "content/templates/runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

using namespace content;

// Arguments have to be multiples of this. 64 gives 8 courses, but 20 would give 2, while
// SetItemsProcessed would still count 20 runners.
constexpr int kRunnersPerCourse = 8;

// Side by side, so that every runner has as many others in its way whatever their number.
void AddCourses(int courses) {
  constexpr float kSpacing = 14;
  for (int i = 0; i < courses; ++i) {
    SceneObject& plot = SceneObject::Create("Plot", kBack * (kSpacing * i));
    // As deep as the spacing, so the grounds of neighbouring plots meet edge to edge.
    AddBarrier(plot, "Ground", kRunnerCourse.TransformPoint({1, -1, 28}), {74, 2, kSpacing});
    auto& route = AddRunnerCourse(plot);
    for (int j = 0; j < kRunnersPerCourse; ++j) {
      const Vec3 start = plot.TransformPoint(kRunnerCourse.TransformPoint({4.8f, 0, 7.0f * j}));
      AIController& runner = AddRunner("Runner", RunnerLook(j), start);
      runner.followType = FollowType::FollowWayPoints;
      runner.followWayPoints = route;
    }
  }
  AddRunnerGround(SceneObject::Create("Mesh"), {24, -1, -18 - kSpacing * courses}, {94, 9, -15});
}

// One frame, once the runners have spread over their courses.
void Runners(benchmark::State& state) {
  World world;
  RegisterContent();
  Wire([&] { AddCourses(static_cast<int>(state.range(0)) / kRunnersPerCourse); });
  for (int frame = 0; frame < 30 * 60; ++frame) world.Step(1 / 60.0f);
  for ([[maybe_unused]] auto iteration : state) world.Step(1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Runners)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

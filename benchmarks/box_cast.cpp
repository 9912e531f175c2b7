#include <benchmark/benchmark.h>

#include "engine/physics/queries.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// A short sweep through a field of blocks that is as dense whatever their number.
void BoxCast(benchmark::State& state) {
  const World world;
  const int row = RoundToInt(std::sqrt(state.range(0)));
  constexpr float kSpacing = 3;
  for (int i = 0; i < row * row; ++i) {
    SceneObject::Create("Block", Vec3(i % row, 0, i / row) * kSpacing, Yaw(Random().Range(0.0f, 90.0f)))
        .Add<BoxCollider>();
  }
  Physics::AnyInSphere(kZero, 1);  // Builds the index.
  for (auto _ : state) {
    const Vec3 from = Vec3(Random().Value(), 0, Random().Value()) * (kSpacing * (row - 1));
    const Quat heading = Yaw(Random().Range(0.0f, 360.0f));
    benchmark::DoNotOptimize(Physics::BoxCast(from, {0.3f, 0.7f, 0.1f}, heading, heading * kForward, 3));
  }
}
BENCHMARK(BoxCast)->Arg(100)->Arg(10000);

}  // namespace

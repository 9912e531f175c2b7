#include <benchmark/benchmark.h>

#include "content/scenes/catalogue.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// From a new engine to the end of the scene's first frame, which bakes its navigation mesh.
void SceneLoad(benchmark::State& state, const char* scene) {
  const LogSink sink = SetLogSink([](LogLevel, std::string_view) {});
  for ([[maybe_unused]] auto iteration : state) {
    World world;
    content::RegisterContent();
    content::StartGame({scene});
    world.Step(1 / 60.0f);
  }
  SetLogSink(sink);
}

const bool kRegistered = [] {
  for (const char* scene : {"Splash", "Menu", "Yard", "EscapeRun", "ClubDoor"}) {
    benchmark::RegisterBenchmark(Format("SceneLoad/{}", scene).c_str(), SceneLoad, scene)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

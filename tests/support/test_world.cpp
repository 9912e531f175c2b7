/*
 * Steps a world by a fixed slice of time and captures its log meanwhile. The constructor installs
 * a sink that points at this object, and the destructor puts the previous one back, so worlds that
 * overlap must end in reverse order of their creation.
 */
#include "support/test_world.h"

#include <algorithm>

using namespace engine;

TestWorld::TestWorld(float fps, uint64_t seed) : World(seed), fps(fps) {
  previousSink_ = SetLogSink([this](LogLevel level, std::string_view line) {
    log.emplace_back(line);
    if (level == LogLevel::Fault) faults_.emplace_back(line);
  });
}

TestWorld::~TestWorld() {
  SetLogSink(previousSink_);
  if (!faults_.empty()) ADD_FAILURE() << faults_.size() << " fault(s), the first: " << faults_.front();
}

void TestWorld::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Step(1 / fps);
}

void TestWorld::Run(float seconds) { Frames(RoundToInt(seconds * fps)); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first frame and again after the last: 0.5 s at 60 fps gives
  // at most 30 frames and 31 tests.
  for (int left = RoundToInt(limitSeconds * fps); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

int TestWorld::CountLogged(std::string_view text) const {
  return std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

bool TestWorld::TakeFault(std::string_view text) {
  // Removes every match, so the destructor no longer reports them; `log` keeps the lines.
  return std::erase_if(faults_, [&](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Format("({}, {}, {}) is {} from ({}, {}, {})", actual.x, actual.y,
                                               actual.z, Distance(actual, expected), expected.x, expected.y,
                                               expected.z);
}

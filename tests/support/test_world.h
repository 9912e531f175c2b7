#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

// A real world on a simulated clock. The test fails if a fault is logged and not taken.
class TestWorld : public engine::World {
 public:
  explicit TestWorld(float fps = 60, uint64_t seed = 1);
  ~TestWorld();

  void Frames(int count = 1);
  void Run(float seconds);
  // False when the condition still does not hold after `limitSeconds`.
  bool RunUntil(const std::function<bool()>& condition, float limitSeconds);

  int CountLogged(std::string_view text) const;  // Lines that contain `text`.
  bool TakeFault(std::string_view text);         // Forgives the faults that contain `text`; false if none.

  float fps;
  std::vector<std::string> log;

 private:
  std::vector<std::string> faults_;
  engine::LogSink previousSink_;
};

testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f);

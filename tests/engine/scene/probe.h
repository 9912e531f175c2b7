/*
 * Gives the scene tests a component that logs its callbacks and can run a test's own code inside
 * them, and a way to read that log as one line.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

using namespace engine;

// Logs each callback as "name.callback", and runs what a test hangs on it.
struct Probe : Component {
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void AfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& callback) {
    Log("{}.{}", object().name, callback);
    // Looks before indexing, since operator[] would insert an empty function and calling that
    // throws. The line is logged first, so it stands even if the hook destroys the probe.
    if (hooks.contains(callback)) hooks[callback](*this);
  }
  void Add(int amount) { total += amount; }

  std::map<std::string, std::function<void(Probe&)>> hooks;
  Ref<Probe> other;
  Event<> event;
  int total = 0;
};

inline std::string TakeLog(TestWorld& world) {
  std::string joined;
  // Takes the lines out of the world, so the next call returns only what was logged since.
  for (const std::string& line : std::exchange(world.log, {})) joined += (joined.empty() ? "" : " ") + line;
  return joined;
}

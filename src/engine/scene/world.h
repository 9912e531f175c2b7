#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// The points of a frame at which the engine's systems work, in order.
enum class Phase {
  Input,       // Latch the devices. Also while suspended.
  Pointer,     // Deliver pointer events. Also while suspended.
  Simulate,    // Once per physics step, after OnPhysicsStep: move bodies, report contacts.
  Navigate,    // After OnFrame, routines and delayed calls.
  Animate,     // Before AfterFrame.
  Present,     // After AfterFrame: sound, particles, layout. Also while suspended.
  BeforeDraw,  // These two come only round a frame that is drawn. AfterDraw undoes what BeforeDraw did.
  AfterDraw,
};

// Engine state that takes part in the frame. It joins when first asked for through Shared.
class System {
 public:
  virtual ~System() = default;

  virtual void OnPhase(Phase /*phase*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}  // After the components have heard.
  virtual void OnApplicationQuit() {}
};

// Queues work for the start of a frame, in order. Copy it to any thread; it may outlive the world.
class MainThreadQueue {
 public:
  struct State;

  explicit MainThreadQueue(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void Post(std::function<void()> work) const;
  bool OnMainThread() const;

 private:
  std::shared_ptr<State> state_;
};

// One run of the engine: its objects, clocks and systems. One exists at a time, and everything else
// finds it by itself. It needs no window, drawing context or sound device.
class World {
 public:
  explicit World(uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  // Runs one frame that took `realSeconds`, calling `draw`, if given, when the frame is ready to be seen.
  void Step(float realSeconds, const std::function<void()>& draw = {});
  // Carries out what waits for the end of a frame: destruction and a requested scene load.
  void Settle();

  // Calls nest. The first Suspend and the last Resume send OnApplicationPause. Meanwhile no game time
  // passes and no component gets a frame; posted work and the phases marked above go on.
  void Suspend();
  void Resume();
  bool suspended() const { return suspensions_ > 0; }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void Quit();  // Sends OnApplicationQuit, once. The host calls it before the world ends.

  MainThreadQueue mainThread() const { return MainThreadQueue(posted_); }

  template <class T>
  T& Shared() {
    static const size_t index = NewSharedIndex();
    if (index >= shared_.size() || !shared_[index]) {
      auto made = std::make_shared<T>();
      if constexpr (std::is_base_of_v<System, T>) systems_.push_back(made.get());
      Adopt(index, std::move(made));
    }
    return *static_cast<T*>(shared_[index]);
  }

 private:
  static size_t NewSharedIndex();
  void Adopt(size_t index, std::shared_ptr<void> made);
  void RunPosted();
  void RunPhase(Phase phase);
  void RunPhysicsSteps();
  void RunGameFrame();
  void NotifyPause(bool paused);

  static World* current_;

  std::vector<void*> shared_;
  std::vector<std::shared_ptr<void>> owned_;  // Ended in reverse, after every scene object.
  std::vector<System*> systems_;
  std::shared_ptr<MainThreadQueue::State> posted_;
  int suspensions_ = 0;
  bool quitRequested_ = false;
  bool quit_ = false;
};

// The current world's one T, made on first use. This stands in for static state, so that every new world
// starts afresh.
template <class T>
T& Shared() {
  return World::Current().Shared<T>();
}

}  // namespace engine

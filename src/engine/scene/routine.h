#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// What a routine waits for. Made by the functions at the end of this file.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

// Names a started routine. Awaiting it waits until that routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  RoutineHandle(const RoutineHandle& source);  // A copied component holds none of its source's routines.
  RoutineHandle& operator=(const RoutineHandle&) = default;

  bool running() const;
  void Stop();  // Does nothing once it has ended.

 private:
  std::weak_ptr<RoutineState> state_;
};

// A coroutine that runs once given to Component::StartRoutine or awaited by another routine, which goes
// on in the same frame as it ends. Take parameters by value, and never make a capturing lambda one.
//
// g++ 12 destroys twice a braced aggregate, or a lambda that owns its captures, written inside a
// co_await expression. Put either in a named local first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Pause {
    bool ready;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct Call {
    Frame callee;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller) const noexcept;
    void await_resume() const;
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Frame caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(const Wait& wait);
    Pause await_transform(const RoutineHandle& other);
    Call await_transform(const Routine& callee) { return {callee.frame_}; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

Wait NextFrame();                 // Never resumes within the frame that asked.
Wait WaitSeconds(float seconds);  // Game time; at least until the next frame.
Wait WaitRealSeconds(float seconds);
Wait NextPhysicsStep();  // After the step's contacts.
Wait EndOfFrame();
Wait WaitUntil(std::function<bool()> condition);  // Does not wait when it already holds.
Wait WaitWhile(std::function<bool()> condition);

}  // namespace engine

/*
 * Implements the waiting side of coroutines. A co_await on a Wait records in the shared
 * RoutineState what to wait for, and one on another Routine makes that routine's frame the current
 * one. Handles hold the state weakly, so they do not keep it alive.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

RoutineHandle::RoutineHandle(const RoutineHandle& source) {
  if (!detail::copyScope) state_ = source.state_;
}

bool RoutineHandle::running() const {
  const auto state = state_.lock();
  // A routine also counts as over once its owner reads as empty.
  return state && !state->ended && state->owner;
}

void RoutineHandle::Stop() {
  // Only marks the routine; its frame is not destroyed here, so a routine may stop itself.
  if (const auto state = state_.lock()) state->ended = true;
}

void Routine::Call::await_suspend(Frame caller) const noexcept {
  callee.promise().caller = caller;
  // The callee joins the caller's state, so stopping the outer routine's handle covers the nested
  // one too.
  callee.promise().state = caller.promise().state;
  callee.promise().state->current = callee;
}

void Routine::Call::await_resume() const {
  // A failure inside the awaited routine surfaces at the caller's co_await.
  if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

Routine::Pause Routine::promise_type::await_transform(const Wait& wait) {
  if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
  const Clock& clock = Shared<Clock>();
  state->wait = wait;
  state->askedInFrame = clock.frame;
  // WaitSeconds(0.5) at game time 10 falls due at 10.5; real time counts from unscaledNow instead.
  state->due = (wait.kind == Wait::Kind::RealTime ? clock.unscaledNow : clock.now) + wait.seconds;
  return {false};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
  // Captures a copy of the handle, as the stored condition outlives this call.
  return await_transform(WaitWhile([other] { return other.running(); }));
}

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait WaitSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace engine

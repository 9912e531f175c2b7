/*
 * Resumes coroutine routines when their wait is over and makes delayed calls when their time
 * comes. A routine runs inside Start up to its first wait; after that RunFrame or ResumeWaitingFor
 * picks it up, depending on the kind of wait. Stopping or finishing only sets a flag that is
 * checked before anything runs, and World::Settle calls Sweep to free the entries.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Runs until the routine waits, stepping into and out of the routines that it awaits.
void Advance(RoutineState& state) {
  while (!state.ended) {
    // Copied, because resuming may make a newly awaited routine the current one.
    const Routine::Frame frame = state.current;
    frame.resume();
    if (!frame.done()) {
      // The same routine is still innermost, so it is waiting. If another has taken its place, the
      // loop goes on and runs that one at once.
      if (state.current == frame) return;
    } else if (frame.promise().caller) {
      state.current = frame.promise().caller;
    } else {
      // Only a routine without a caller rethrows here, and it is marked first so that it is not
      // resumed again.
      state.ended = true;
      if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }
  }
}

// A condition may throw too, which ends the routine like any other failure.
template <class IsDue>
void ResumeIf(RoutineState& state, IsDue isDue) {
  if (state.ended || !state.owner) return;
  try {
    if (isDue(state)) Advance(state);
  } catch (const std::exception&) {
    state.ended = true;
    ReportException(state.owner.get());
  }
}

bool IsDueThisFrame(const RoutineState& state) {
  const Clock& clock = Shared<Clock>();
  // Conditions come before the frame test, so one can be met in the very frame that asked.
  if (state.wait.kind == Wait::Kind::Condition) return state.wait.condition();
  // RunFrame comes after the components' OnFrame, so without this a one-frame wait asked for in
  // frame 7 would end in frame 7 and not in 8.
  if (state.askedInFrame == clock.frame) return false;
  switch (state.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return clock.Reached(state.due);
    case Wait::Kind::RealTime: return clock.unscaledNow + Clock::kTolerance >= state.due;
    // Waits for a physics step or the end of a frame are ended by ResumeWaitingFor.
    default: return false;
  }
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool outlivesDeactivation) {
  // Read before the routine is moved into the state.
  const Routine::Frame frame = routine.frame();
  const auto state =
      std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, outlivesDeactivation, frame});
  frame.promise().state = state.get();
  // Listed before its first run, so that a stop made from inside the routine finds it.
  routines_.push_back(state);
  ResumeIf(*state, [](const RoutineState&) { return true; });
  return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& state : routines_) state->ended |= state->owner.get() == &owner;
}

void Scheduler::StopRoutinesOfInactive() {
  for (const auto& state : routines_) {
    if (state->outlivesDeactivation || !state->owner) continue;
    state->ended |= !state->owner->object().activeInHierarchy();
  }
}

void Scheduler::Schedule(DelayedCall call) {
  calls_.push_back(std::make_unique<DelayedCall>(std::move(call)));
}

void Scheduler::CancelCalls(const std::function<bool(const DelayedCall&)>& matches) {
  for (const auto& call : calls_) call->ended |= matches(*call);
}

bool Scheduler::AnyCall(const std::function<bool(const DelayedCall&)>& matches) const {
  return std::ranges::any_of(calls_, [&](const auto& call) { return !call->ended && matches(*call); });
}

void Scheduler::RunFrame() {
  // A resumed routine may start others, which grows the vector; indexes survive that where
  // iterators would not. The count is fixed first, as the new ones have already run in Start.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) ResumeIf(*routines_[i], IsDueThisFrame);
  RunDueCalls();
}

void Scheduler::ResumeWaitingFor(Wait::Kind kind) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    ResumeIf(*routines_[i], [kind](const RoutineState& state) { return state.wait.kind == kind; });
  }
}

void Scheduler::RunDueCalls() {
  const Clock& clock = Shared<Clock>();
  // Gathered before any call is made, so one scheduled by another waits for a later frame. The
  // pointers hold while calls_ grows, since each entry has its own allocation and only Sweep
  // erases.
  std::vector<DelayedCall*> due;
  for (const auto& call : calls_) {
    if (clock.Reached(call->due)) due.push_back(call.get());
  }
  // Calls due at the same time keep the order in which they were scheduled.
  std::ranges::stable_sort(due, {}, &DelayedCall::due);
  for (DelayedCall* call : due) {
    // An earlier call in this pass may have cancelled this one.
    if (call->ended || !call->owner) continue;
    // Both fields are set before the call, so a cancel made inside it holds. The next time counts
    // from the due time and not from now: due at 1.0 and repeating every 0.5, a call made at 1.1
    // is next due at 1.5.
    call->ended = call->every <= 0;
    call->due += call->every;
    Guarded(call->owner.get(), call->call);
  }
}

void Scheduler::Sweep() {
  const auto isOver = [](const auto& entry) { return entry->ended || !entry->owner; };
  std::erase_if(routines_, isOver);
  std::erase_if(calls_, isOver);
}

}  // namespace engine

/*
 * Passes a component's requests on to shared services: the Hierarchy handles enabling and
 * destruction, the Scheduler routines and delayed calls. Exceptions caught by Guarded are logged
 * here under the component's type and object name.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string Describe(const Object* where) {
  const auto* component = dynamic_cast<const Component*>(where);
  if (!component) return "the engine";
  const char* mangled = typeid(*component).name();
  // The demangled name comes from malloc, so std::free must release it. It is null on failure, and
  // the mangled name then serves.
  const std::unique_ptr<char, void (*)(void*)> type(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return Format("{} on \"{}\"", type ? type.get() : mangled, component->object().name);
}

}  // namespace

void ReportException(const Object* where) {
  try {
    // Throws the current exception again to get at its message, so this may only be called while
    // one is being handled.
    throw;
  } catch (const std::exception& failure) {
    LogFault("In {}: {}", Describe(where), failure.what());
  }
}

void Component::SetEnabled(bool enabled) {
  // The flag is stored before Reconcile runs. An unchanged value, or a component not yet on an
  // object, needs no reconciling.
  if (std::exchange(enabled_, enabled) != enabled && object_) Shared<Hierarchy>().Reconcile(*this);
}

void Component::Destroy() { Shared<Hierarchy>().QueueDestroy(*this, 0); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (object_->activeInHierarchy()) return Shared<Scheduler>().Start(*this, std::move(routine), false);
  LogWarning("{} is inactive and starts no routine", Describe(this));
  return {};
}

RoutineHandle Component::StartTask(Routine routine) {
  return Shared<Scheduler>().Start(*this, std::move(routine), true);
}

void Component::StopAllRoutines() { Shared<Scheduler>().StopRoutines(*this); }

void Component::CallLater(std::string name, float seconds, std::function<void()> call) {
  // A single call is scheduled as a repeating one with an interval of 0.
  CallRepeating(std::move(name), seconds, 0, std::move(call));
}

void Component::CallRepeating(std::string name, float firstSeconds, float everySeconds,
                              std::function<void()> call) {
  // Due times are absolute game time: 0.5 seconds asked for at 12 gives 12.5.
  const double due = Shared<Clock>().now + firstSeconds;
  Shared<Scheduler>().Schedule({this, std::move(name), due, everySeconds, std::move(call)});
}

void Component::CancelCalls(std::string_view name) {
  // The owner is compared too, so components can use the same name without cancelling each other's
  // calls.
  Shared<Scheduler>().CancelCalls(
      [&](const DelayedCall& call) { return call.owner == this && call.name == name; });
}

void Component::CancelAllCalls() {
  Shared<Scheduler>().CancelCalls([&](const DelayedCall& call) { return call.owner == this; });
}

bool Component::IsCallPending(std::string_view name) const {
  return Shared<Scheduler>().AnyCall(
      [&](const DelayedCall& call) { return call.owner.get() == this && call.name == name; });
}

}  // namespace engine

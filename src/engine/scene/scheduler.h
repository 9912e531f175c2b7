#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct RoutineState {
  Routine root;
  Ref<Component> owner;
  bool outlivesDeactivation = false;
  Routine::Frame current;  // The innermost awaited routine.
  Wait wait;
  double due = 0;
  int64_t askedInFrame = 0;
  bool ended = false;
};

struct DelayedCall {
  Ref<Component> owner;
  std::string name;
  double due = 0;
  float every = 0;  // 0 for a single call.
  std::function<void()> call;
  bool ended = false;
};

// Resumes the world's routines and makes its delayed calls. What has ended is only marked, and freed by
// Sweep, so that a routine may end itself.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, bool outlivesDeactivation);
  void StopRoutines(const Component& owner);
  void StopRoutinesOfInactive();

  void Schedule(DelayedCall call);
  void CancelCalls(const std::function<bool(const DelayedCall&)>& matches);
  bool AnyCall(const std::function<bool(const DelayedCall&)>& matches) const;

  void RunFrame();
  void ResumeWaitingFor(Wait::Kind kind);
  void Sweep();

 private:
  void RunDueCalls();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
};

}  // namespace engine

/*
 * Passes engine callbacks on to the character's movement systems. Awake and start calls reach
 * every registered system, while frame and physics calls go through Dispatch, which gives them to
 * the focused system alone or else to the enabled ones in list order. FocusedScript works out the
 * focus from the systems' own flags at each call, so there is no second record of it to keep in
 * step.
 */
#include "game/core/systems/player_controller.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace Kelvo_ThirdPerson {

void PlayerController::OnCreate() {
  player = Get<ICharacter>();
  if (const Ref<Camera> camera = Camera::Main()) cameraObject = camera->object();
  if (player) animator = player->Animator();
  for (const Ref<SystemBase>& script : managedScripts) script->HandleAwake();
}

void PlayerController::OnStart() {
  for (const Ref<SystemBase>& script : managedScripts) script->HandleStart();
}

void PlayerController::Dispatch(void (SystemBase::*handler)()) {
  if (!player || player->PreventAllSystems) return;
  // Focus is looked up once, ahead of the loop, and the focused system is called even when it is
  // not enabled.
  if (const Ref<SystemBase> focused = FocusedScript()) return ((*focused).*handler)();
  // By index: a handler may register another system.
  for (size_t i = 0; i < managedScripts.size(); ++i) {
    if (managedScripts[i]->enabled()) ((*managedScripts[i]).*handler)();
  }
}

bool PlayerController::TakenOverMidRun() {
  if (!player || player->PreventAllSystems || FocusedScript()) return false;
  for (size_t i = 0; i < managedScripts.size(); ++i) {
    if (managedScripts[i]->enabled() && managedScripts[i]->TakesOverMidRun()) return true;
  }
  return FocusedScript() != nullptr;  // A system took focus on the way.
}

void PlayerController::OnAnimatorMove(Animator& moved) {
  if (!player || !player->UseRootMotion) return;
  if (const Ref<SystemBase> focused = FocusedScript()) return focused->HandleOnAnimatorMove(moved);
  ApplyRootMotion(moved, object());
}

Ref<SystemBase> PlayerController::FocusedScript() const {
  for (const Ref<SystemBase>& script : managedScripts) {
    if (script->IsInFocus) return script;
  }
  return nullptr;
}

SystemState PlayerController::FocusedSystemState() const {
  const Ref<SystemBase> focused = FocusedScript();
  return focused ? focused->State() : DefaultSystemState;
}

Ref<SystemBase> PlayerController::FirstSystemIn(SystemState state) const {
  for (const Ref<SystemBase>& script : managedScripts) {
    if (script->State() == state) return script;
  }
  return nullptr;
}

void PlayerController::SetSystemState(SystemState newState) {
  // Going from Locomotion to Parkour leaves Locomotion in PreviousSystemState, then tells the
  // first system of each state, exit before entry. Both fields already hold their new values when
  // the events fire.
  PreviousSystemState = std::exchange(CurrentSystemState, newState);
  if (PreviousSystemState == newState) return;
  if (const Ref<SystemBase> left = FirstSystemIn(PreviousSystemState)) left->OnStateExited();
  if (const Ref<SystemBase> entered = FirstSystemIn(newState)) entered->OnStateEntered();
}

void PlayerController::Register(SystemBase& script, bool reorderScripts) {
  // A system is listed once, however often it registers.
  if (std::ranges::count(managedScripts, Ref(script)) == 0) managedScripts.emplace_back(script);
  if (!reorderScripts) return;
  // Highest priority comes first, and the stable sort leaves equal priorities in the order they
  // already had.
  std::ranges::stable_sort(managedScripts, std::greater{},
                           [](const Ref<SystemBase>& system) { return system->Priority(); });
}

void PlayerController::Unregister(SystemBase& script) {
  const auto found = std::ranges::find(managedScripts, Ref(script));
  if (found != managedScripts.end()) managedScripts.erase(found);
}

void PlayerController::UnfocusAllSystem() {
  // Walks a copy, so that the list may change while OnEndSystem runs.
  for (const Ref<SystemBase>& script : std::vector(managedScripts)) {
    if (script->IsInFocus) player->OnEndSystem(*script);
  }
}

Routine PlayerController::OnStartSystem(Ref<SystemBase> system) {
  player->OnStartSystem(*system);
  while (WaitToStartSystem) co_await NextFrame();
}

}  // namespace Kelvo_ThirdPerson

#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Behaviour attached to a scene object. Copying the object copy-constructs its components: keep links
// to other objects in Refs, assets in shared_ptrs, and state that must not be copied in a Transient.
// An exception that leaves a callback is logged as a fault, and the frame goes on.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& source) : Object(source), order_(source.order_), enabled_(source.enabled_) {}
  Component& operator=(const Component&) = delete;

  virtual void OnCreate() {}  // Once, when the object is first active, even if this is disabled.
  virtual void OnEnable() {}
  virtual void OnStart() {}  // Once, before the first step or frame.
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void AfterFrame() {}  // After the animators.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if OnCreate ran.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // For the engine's own components, while enabled. They must only take note: no reading of poses, no
  // changes to the scene. OnPoseChanged comes once, and again only after the world pose has been read.
  virtual void OnPoseChanged() {}
  virtual void OnParentChanged() {}  // Of this object or one above it.
  virtual void OnLayerChanged() {}

  SceneObject& object() const { return *object_; }
  Vec3 position() const { return object_->position(); }
  Quat rotation() const { return object_->rotation(); }
  Vec3 forward() const { return object_->forward(); }
  Vec3 right() const { return object_->right(); }
  Vec3 up() const { return object_->up(); }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }  // From OnEnable until OnDisable.
  bool created() const { return created_; }
  // Lower numbers get each callback first; ties go by creation. Set it while wiring.
  void SetOrder(int order) { order_ = order; }
  void Destroy();  // This component alone, at the end of the frame.

  // Runs the first step inside the call. The routine ends when the object is deactivated or destroyed,
  // but not when the component is disabled. On an inactive object it logs a warning and runs nothing.
  RoutineHandle StartRoutine(Routine routine);
  // The same, but it outlives deactivation and ends only with the component.
  RoutineHandle StartTask(Routine routine);
  void StopAllRoutines();

  // Delayed calls count game time, outlive deactivation and end with the component.
  void CallLater(std::string name, float seconds, std::function<void()> call);
  void CallRepeating(std::string name, float firstSeconds, float everySeconds, std::function<void()> call);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

 private:
  friend class Hierarchy;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t serial_ = 0;
  int order_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;  // In the frame loop's lists.
};

// Logs the exception being handled as a fault that names the component and its object.
void ReportException(const Object* where);

// Runs one callback of `where` as the frame loop does: an exception is logged and goes no further.
template <class Callback>
void Guarded(const Object* where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception&) {
    ReportException(where);
  }
}

template <class T>
const ComponentType& TypeOfComponent() {
  using Inherited = void (Component::*)();
  // A private override fails the requirement too, and so counts as an override.
  // clang-format off
  static constexpr ComponentType type{
      [](const Component& source) -> Component* { return new T(static_cast<const T&>(source)); },
      !requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; },
      !requires { { &T::OnFrame } -> std::same_as<Inherited>; },
      !requires { { &T::AfterFrame } -> std::same_as<Inherited>; }};
// clang-format on
return type;
}

template <class T>
Ref<T> SceneObject::Get() const {
  for (Component* component : components_) {
    if (T* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Ref<T>> all;
  for (Component* component : components_) {
    if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
  }
  return all;
}

template <class T>
Ref<T> SceneObject::GetInParent() const {
  const Ref<T> own = Get<T>();
  return own || !parent_ ? own : parent_->GetInParent<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
  if (const Ref<T> own = Get<T>()) return own;
  for (const SceneObject* child : children_) {
    if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
    if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(Inactive inactive, std::vector<Ref<T>>& all) const {
  for (Component* component : components_) {
    if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
  }
  for (const SceneObject* child : children_) {
    if (child->activeSelf_ || inactive == Inactive::Include) child->CollectInChildren(inactive, all);
  }
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
  std::vector<Ref<T>> all;
  CollectInChildren(inactive, all);
  return all;
}

// Copies the component's object, with SceneObject::Copy's arguments, and returns the copy's T.
template <class T, class... Args>
T& CopyOf(const T& component, Args&&... args) {
  return *component.object().Copy(std::forward<Args>(args)...).template Get<T>();
}

}  // namespace engine

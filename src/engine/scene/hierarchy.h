/*
 * Declares the owner of the object trees and the queues that components pass through. Flags say
 * what should be, Activate and Reconcile turn changes into callbacks, and RunStarts has to run
 * before a component can get its first physics step or frame. QueueDestroy only records a request,
 * which RunDestroys carries out, while DestroyScene acts at once.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Owns the world's objects, and takes their components through creation, frames and destruction.
class Hierarchy {
 public:
  SceneObject& Create(std::string name, SceneObject* parent, const Pose& localPose, bool isTemplate);
  SceneObject& Copy(const SceneObject& source, SceneObject* parent, const Pose* worldPose);
  void Attach(SceneObject& object, Component* component, const ComponentType& type);
  void Reparent(SceneObject& object, SceneObject* parent);
  std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);

  // Both bring the callbacks in line with the flags.
  void Activate(SceneObject& object);
  void Reconcile(Component& component);
  void Wire(const std::function<void()>& build);

  void RunStarts();
  void RunPhysicsStep() { Run(stepping_, &Component::OnPhysicsStep); }
  void RunFrame() { Run(framing_, &Component::OnFrame); }
  void RunAfterFrame() { Run(afterFraming_, &Component::AfterFrame); }
  void Broadcast(const std::function<void(Component&)>& notify);  // To every created, active component.

  void QueueDestroy(Object& objectOrComponent, float afterSeconds);
  void RunDestroys();
  void DestroyScene(bool keptObjectsToo);

  std::vector<Ref<SceneObject>> SceneRoots() const;
  int objectCount() const { return objectCount_; }

 private:
  struct Doomed {
    // A weak reference, so an entry whose target went with its parent reads as empty.
    Ref<Object> target;
    double due;
  };
  using Components = std::vector<Ref<Component>>;

  static bool RunsBefore(const Component* a, const Component* b);
  static void Sort(Components& components);
  static void UpdateActive(SceneObject& object, Components& changed);
  static void Run(const std::vector<Component*>& list, void (Component::*callback)());
  static Components ComponentsUnder(const std::vector<Ref<SceneObject>>& objects);
  SceneObject* CopyTree(const SceneObject& source, Components& copies);
  void ReconcileAll(Components components);
  void Enlist(Component& component);
  void Destroy(const std::vector<Ref<SceneObject>>& objects);
  void Destroy(Component& component);
  void Free(SceneObject& object);
  void Free(Component& component);

  // Owning, templates included; deeper objects are owned through children_.
  std::vector<SceneObject*> roots_;
  // Started components only, sorted by RunsBefore. The pointers are raw, so Free has to take a
  // component out before deleting it.
  std::vector<Component*> stepping_, framing_, afterFraming_;
  Components unstarted_;
  Components heldBack_;
  std::vector<Doomed> doomed_;
  // Raised before use, so the first serial is 1 and later components sort behind earlier ones of
  // equal order_.
  uint64_t lastSerial_ = 0;
  int objectCount_ = 0;
  // Depth of nested Wire calls; Reconcile holds components back while it is above zero.
  int wiring_ = 0;
};

}  // namespace engine

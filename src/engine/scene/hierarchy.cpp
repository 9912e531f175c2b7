/*
 * Builds, copies and links trees of scene objects and calls their components' callbacks. After an
 * object's flags change, Activate finds the components whose objects turned active or inactive,
 * and Reconcile compares each one's flags with its last state and calls what is due. A component
 * that goes live waits in unstarted_ until RunStarts gives it OnStart and enters it in the lists
 * that Run walks.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/copy_scope.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Gathers the whole subtree before anything is copied, because a component may refer to one that
// is copied later, whose new handle must exist by then.
void CollectOriginals(const SceneObject& object, std::vector<const Object*>& originals) {
  originals.push_back(&object);
  originals.insert(originals.end(), object.components().begin(), object.components().end());
  for (const SceneObject* child : object.children()) CollectOriginals(*child, originals);
}

}  // namespace

// A lower order_ wins and serial_ breaks ties: order 0 with serial 9 runs before order 1 with
// serial 2.
bool Hierarchy::RunsBefore(const Component* a, const Component* b) {
  return std::tie(a->order_, a->serial_) < std::tie(b->order_, b->serial_);
}

void Hierarchy::Sort(Components& components) {
  // References to destroyed components equal nullptr and must go first, as RunsBefore reads
  // through the pointers.
  std::erase(components, nullptr);
  std::ranges::sort(components, RunsBefore, &Ref<Component>::get);
}

std::vector<SceneObject*>& Hierarchy::SiblingsOf(const SceneObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

SceneObject& Hierarchy::Create(std::string name, SceneObject* parent, const Pose& localPose,
                               bool isTemplate) {
  auto* object = new SceneObject(std::move(name));
  ++objectCount_;
  object->parent_ = parent;
  object->local_ = localPose;
  object->isTemplate_ = isTemplate;
  SiblingsOf(*object).push_back(object);
  Activate(*object);
  return *object;
}

SceneObject* Hierarchy::CopyTree(const SceneObject& source, Components& copies) {
  auto* copy = new SceneObject(source);
  ++objectCount_;
  for (const Component* original : source.components_) {
    Component* component = original->type_->copy(*original);
    component->object_ = copy;
    component->type_ = original->type_;
    // Keeps the original's serial for now, so that Copy can sort by it.
    component->serial_ = original->serial_;
    copy->components_.push_back(component);
    copies.emplace_back(component);
  }
  for (const SceneObject* child : source.children_) {
    copy->children_.push_back(CopyTree(*child, copies));
    copy->children_.back()->parent_ = copy;
  }
  return copy;
}

SceneObject& Hierarchy::Copy(const SceneObject& source, SceneObject* parent, const Pose* worldPose) {
  std::vector<const Object*> originals;
  CollectOriginals(source, originals);
  Components components;
  SceneObject* copy = nullptr;
  {
    // The scope must end before Activate, or references copied inside callbacks would be
    // redirected to the copies as well.
    const detail::CopyScope scope(originals);
    copy = CopyTree(source, components);
  }
  // The copies run in the order of their originals.
  Sort(components);
  // Originals with serials 4 and 7 and equal order_, with lastSerial_ at 20, give copies with 21
  // and 22.
  for (const Ref<Component>& component : components) component->serial_ = ++lastSerial_;

  copy->name += "(Clone)";
  copy->parent_ = parent;
  SiblingsOf(*copy).push_back(copy);
  if (worldPose) copy->SetPose(*worldPose);
  Activate(*copy);
  return *copy;
}

void Hierarchy::Attach(SceneObject& object, Component* component, const ComponentType& type) {
  component->object_ = &object;
  component->type_ = &type;
  component->serial_ = ++lastSerial_;
  object.components_.push_back(component);
  Reconcile(*component);
}

void Hierarchy::Reparent(SceneObject& object, SceneObject* parent) {
  // Has to happen while parent_ still names the old parent. The object then goes to the end of its
  // new siblings, with activeInHierarchy_ left as it was.
  std::erase(SiblingsOf(object), &object);
  object.parent_ = parent;
  SiblingsOf(object).push_back(&object);
}

void Hierarchy::UpdateActive(SceneObject& object, Components& changed) {
  const bool active = object.activeSelf_ && !object.isTemplate_ && !object.dying_ &&
                      (!object.parent_ || object.parent_->activeInHierarchy_);
  // Descendants depend on this object only through activeInHierarchy_, so an unchanged value ends
  // the walk here.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  changed.insert(changed.end(), object.components_.begin(), object.components_.end());
  for (SceneObject* child : object.children_) UpdateActive(*child, changed);
}

void Hierarchy::Activate(SceneObject& object) {
  Components changed;
  UpdateActive(object, changed);
  if (changed.empty()) return;
  if (!object.activeInHierarchy_) Shared<Scheduler>().StopRoutinesOfInactive();
  ReconcileAll(std::move(changed));
}

void Hierarchy::ReconcileAll(Components components) {
  Sort(components);
  for (const Ref<Component>& component : components) Reconcile(*component);
}

void Hierarchy::Reconcile(Component& component) {
  if (wiring_ > 0) {
    heldBack_.emplace_back(component);
    return;
  }
  if (component.object_->activeInHierarchy_ && !component.created_) {
    // Set ahead of the callback, so that a nested Reconcile cannot call OnCreate twice.
    component.created_ = true;
    Guarded(&component, [&] { component.OnCreate(); });
  }
  // Worked out after OnCreate, which may have changed enabled_ or the object's activity.
  const bool live = component.object_->activeInHierarchy_ && component.enabled_;
  if (live == component.live_) return;
  component.live_ = live;
  // Switching off and on before the first start queues a component twice; RunStarts skips the
  // second entry by started_.
  if (live && !component.started_) unstarted_.emplace_back(component);
  Guarded(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Hierarchy::Wire(const std::function<void()>& build) {
  ++wiring_;
  Guarded(nullptr, build);
  // Only the outermost of nested calls releases what was held back. The list is emptied first, so
  // callbacks that wire again fill a new one.
  if (--wiring_ == 0) ReconcileAll(std::exchange(heldBack_, {}));
}

void Hierarchy::Enlist(Component& component) {
  const auto insert = [&](std::vector<Component*>& list) {
    list.insert(std::ranges::upper_bound(list, &component, RunsBefore), &component);
    component.listed_ = true;
  };
  if (component.type_->stepsPhysics) insert(stepping_);
  if (component.type_->runsFrame) insert(framing_);
  if (component.type_->runsAfterFrame) insert(afterFraming_);
}

void Hierarchy::RunStarts() {
  while (!unstarted_.empty()) {
    // Taking the batch out lets OnStart add newly live components, which the outer loop starts in
    // the same call.
    Components batch = std::exchange(unstarted_, {});
    Sort(batch);
    for (const Ref<Component>& component : batch) {
      // One that was switched off meanwhile is dropped here, and Reconcile queues it again when it
      // next goes live.
      if (!component->live_ || component->started_) continue;
      component->started_ = true;
      Enlist(*component);
      Guarded(component.get(), [&] { component->OnStart(); });
    }
  }
}

// The lists change only in RunStarts and in destruction, never under a callback.
void Hierarchy::Run(const std::vector<Component*>& list, void (Component::*callback)()) {
  for (Component* component : list) {
    // Checked at each turn, so a component disabled by an earlier callback in this pass is
    // skipped.
    if (component->live_) Guarded(component, [&] { (component->*callback)(); });
  }
}

Hierarchy::Components Hierarchy::ComponentsUnder(const std::vector<Ref<SceneObject>>& objects) {
  Components all;
  for (const Ref<SceneObject>& object : objects) object->CollectInChildren(Inactive::Include, all);
  Sort(all);
  return all;
}

void Hierarchy::Broadcast(const std::function<void(Component&)>& notify) {
  // Walks a snapshot, so components added by notify are not told. Disabled ones are, if created on
  // an active object.
  for (const Ref<Component>& component : ComponentsUnder(SceneRoots())) {
    if (!component->created_ || !component->object_->activeInHierarchy_) continue;
    Guarded(component.get(), [&] { notify(*component); });
  }
}

std::vector<Ref<SceneObject>> Hierarchy::SceneRoots() const {
  std::vector<Ref<SceneObject>> found;
  for (SceneObject* root : roots_) {
    if (!root->isTemplate_) found.emplace_back(root);
  }
  return found;
}

}  // namespace engine

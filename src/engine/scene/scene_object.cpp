/*
 * Stores each object's transform relative to its parent and works out the world one only when it
 * is read. A setter writes the local value and marks the subtree stale; a later read refreshes the
 * object after any stale ancestors. World-space setters convert to local values first and take the
 * same path. Creation, copying, reparenting, activation and destruction go to the current world's
 * one Hierarchy, so a World must exist by then.
 */
#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// An axis scaled to nothing cannot be undone, and gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
  // With v (4, 6, 5) and scale (2, 3, 0) this gives (2, 2, 0).
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

// Reaches the object's own components and not those of its children, so a caller that means a
// subtree has to walk it.
void Notify(const SceneObject& object, void (Component::*note)()) {
  for (Component* component : object.components()) {
    if (component->isActiveAndEnabled()) (component->*note)();
  }
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Takes only the values that belong to the object by itself. Parent, children, components and the
// remaining flags start at their defaults, so the copy is unlinked, and stale_ starts true so that
// the first read computes its world pose.
SceneObject::SceneObject(const SceneObject& source)
    : Object(source),
      name(source.name),
      tag(source.tag),
      local_(source.local_),
      localScale_(source.localScale_),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Vec3 position, Quat rotation) {
  return Shared<Hierarchy>().Create(std::move(name), nullptr, {position, rotation}, false);
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
  return Shared<Hierarchy>().Create(std::move(name), nullptr, {}, true);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  return Shared<Hierarchy>().Create(std::move(name), this, {localPosition, localRotation}, false);
}

SceneObject& SceneObject::Copy(Ref<SceneObject> parent) const {
  return Shared<Hierarchy>().Copy(*this, parent.get(), nullptr);
}

SceneObject& SceneObject::Copy(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
  const Pose pose{position, rotation};
  return Shared<Hierarchy>().Copy(*this, parent.get(), &pose);
}

void SceneObject::Destroy(float afterSeconds) { Shared<Hierarchy>().QueueDestroy(*this, afterSeconds); }

void SceneObject::KeepAcrossScenes() { keptAcrossScenes_ = true; }

void SceneObject::Attach(Component* component, const ComponentType& type) {
  Shared<Hierarchy>().Attach(*this, component, type);
}

void SceneObject::SetLayer(int layer) {
  // The new layer is stored before the callbacks run, so they read the new value. Setting the same
  // layer again notifies nobody.
  if (std::exchange(layer_, layer) != layer) Notify(*this, &Component::OnLayerChanged);
}

void SceneObject::SetLayerInChildren(int layer) {
  SetLayer(layer);
  for (SceneObject* child : children_) child->SetLayerInChildren(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Shared<Hierarchy>().Activate(*this);
}

SceneObject& SceneObject::root() { return parent_ ? parent_->root() : *this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.get() == parent_) return;
  // Also refuses the object itself, as IsWithin is true of it. In a cycle, root() and IsWithin
  // would recurse without end.
  if (parent && parent->IsWithin(*this)) {
    LogFault("\"{}\" cannot become a child of \"{}\", which is within it", name, parent->name);
    return;
  }
  // Both are copied before the move, because pose() returns a reference to world_, which the next
  // refresh overwrites with a value under the new parent.
  const Pose worldPose = pose();
  const Vec3 worldScale = scale();
  Shared<Hierarchy>().Reparent(*this, parent.get());
  // The local pose is the same but its parent is not. This also keeps the rule that everything
  // below a stale object is stale, in case the new parent is.
  MarkStale();
  if (keep == Keep::WorldPose) {
    SetPose(worldPose);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    SetLocalScale(parent_ ? Unscaled(worldScale, parent_->scale()) : worldScale);
  }
  // Subtree gives a list of its own, so a callback that changes children does not disturb the
  // loop. Children that are switched off, and all below them, are not told.
  for (const auto& moved : Subtree()) Notify(*moved, &Component::OnParentChanged);
  Shared<Hierarchy>().Activate(*this);
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Shared<Hierarchy>().SiblingsOf(*this);
  std::erase(siblings, this);
  // The index counts the siblings without this object, which has just been erased. In A, B, C,
  // moving A to 2 gives B, C, A; a larger index does the same, and a negative one puts it first.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Searches all below one child before the next child, so a deep match under the first child wins
// over a direct second child. The object's own name is not tested.
Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name == name) return child;
    if (const auto found = child->FindChild(name)) return found;
  }
  return nullptr;
}

// The starting object is in the result even when it is switched off. Skip drops a switched-off
// child with everything below it, but looks at activeSelf_ alone, so an inactive ancestor above
// the start has no effect.
std::vector<Ref<SceneObject>> SceneObject::Subtree(Inactive inactive) {
  std::vector<Ref<SceneObject>> all;
  const auto visit = [&](const auto& self, SceneObject& object) -> void {
    all.emplace_back(object);
    for (SceneObject* child : object.children_) {
      if (child->activeSelf_ || inactive == Inactive::Include) self(self, *child);
    }
  };
  visit(visit, *this);
  return all;
}

void SceneObject::MarkStale() {
  // Everything below a stale object is stale already, so the walk can stop. Several moves with no
  // read between them thus send OnPoseChanged once.
  if (stale_) return;
  // Set before the callbacks, so that a component reading the pose in OnPoseChanged gets the new
  // one.
  stale_ = true;
  Notify(*this, &Component::OnPoseChanged);
  for (SceneObject* child : children_) child->MarkStale();
}

void SceneObject::Refresh() const {
  if (parent_) {
    // This read refreshes a stale parent first, and so on upward. It has to come before the uses
    // of parent_->worldScale_, which the same refresh fills in.
    const Pose& above = parent_->pose();
    // Under an unrotated parent at x 10 with scale 2, a local x of 3 lands at 16.
    world_ = above * Pose{local_.position * parent_->worldScale_, local_.rotation};
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local_;
    worldScale_ = localScale_;
  }
  // Clears this object only; its children stay stale until they are read themselves.
  stale_ = false;
}

void SceneObject::SetLocalPose(const Pose& pose) {
  local_ = pose;
  // Rotations built up frame by frame drift; one that is already sound is kept to the bit.
  if (std::abs(glm::dot(pose.rotation, pose.rotation) - 1) > 1e-5f)
    local_.rotation = Normalized(pose.rotation);
  MarkStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkStale();
}

Vec3 SceneObject::scale() const {
  if (stale_) Refresh();
  return worldScale_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Pose& pose) {
  if (!parent_) return SetLocalPose(pose);
  SetLocalPose({parent_->InverseTransformPoint(pose.position), Inverse(parent_->rotation()) * pose.rotation});
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction, and the rotation stays as it is.
  if (!IsZero(point - position())) SetRotation(LookRotation(point - position(), up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
  // Undoes TransformPoint in reverse order, the pose first and then the scale: with the object at
  // x 10 and scale 2, 16 becomes 6 and then 3.
  return Unscaled(pose().InverseTransformPoint(point), scale());
}

}  // namespace engine

/*
 * Destroys objects and components, either when their queued time comes or when a scene ends. A
 * subtree is first marked dying so that UpdateActive switches it off, then gets its OnDisable and
 * OnDestroy callbacks, and only then leaves its sibling list and is freed. Memory goes last, so
 * its components can still reach one another in those callbacks.
 */
#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"

namespace engine {

void Hierarchy::QueueDestroy(Object& objectOrComponent, float afterSeconds) {
  // Queued at time 10 with a delay of 5, an entry falls due at 15.
  doomed_.push_back({objectOrComponent, Shared<Clock>().now + afterSeconds});
}

void Hierarchy::RunDestroys() {
  const Clock& clock = Shared<Clock>();
  // Callbacks may add to the list meanwhile.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (!clock.Reached(doomed_[i].due)) continue;
    // Copied, since a callback that queues more may reallocate doomed_.
    const Ref<Object> target = doomed_[i].target;
    if (const auto object = target.As<SceneObject>()) Destroy({object});
    if (const auto component = target.As<Component>()) Destroy(*component);
  }
  // Also drops entries whose target was freed along with a parent.
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.target; });
}

void Hierarchy::DestroyScene(bool keptObjectsToo) {
  // A dying component may create objects, which belong to the old scene too.
  for (;;) {
    std::vector<Ref<SceneObject>> leaving;
    for (SceneObject* root : roots_) {
      if (keptObjectsToo || !root->keptAcrossScenes_) leaving.emplace_back(root);
    }
    if (leaving.empty()) return;
    Destroy(leaving);
  }
}

// Every component is disabled before any is destroyed, and destroyed before any is freed.
void Hierarchy::Destroy(const std::vector<Ref<SceneObject>>& objects) {
  Components leaving;
  for (const Ref<SceneObject>& object : objects) {
    object->dying_ = true;
    UpdateActive(*object, leaving);
  }
  ReconcileAll(std::move(leaving));
  // Collected after OnDisable has run, so components added by it are included. Those never created
  // get no OnDestroy.
  for (const Ref<Component>& component : ComponentsUnder(objects)) {
    if (std::exchange(component->created_, false)) Guarded(component.get(), [&] { component->OnDestroy(); });
  }
  for (const Ref<SceneObject>& object : objects) {
    // Already freed when an ancestor came earlier in the list.
    if (!object) continue;
    std::erase(SiblingsOf(*object), object.get());
    Free(*object);
  }
}

void Hierarchy::Destroy(Component& component) {
  component.SetEnabled(false);
  if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
  std::erase(component.object_->components_, &component);
  Free(component);
}

void Hierarchy::Free(SceneObject& object) {
  for (SceneObject* child : std::exchange(object.children_, {})) Free(*child);
  for (Component* component : std::exchange(object.components_, {})) Free(*component);
  delete &object;
  --objectCount_;
}

void Hierarchy::Free(Component& component) {
  // Components that never started are in none of the lists, which saves the search.
  if (component.listed_) {
    for (auto* list : {&stepping_, &framing_, &afterFraming_}) std::erase(*list, &component);
  }
  delete &component;
}

}  // namespace engine

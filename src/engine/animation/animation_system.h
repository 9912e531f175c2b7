#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

// Steps every enabled T once a frame, in the order in which they were first enabled.
template <class T>
class AnimationSystem final : public System {
 public:
  void Add(T& player) {
    if (std::ranges::find(players_, Ref<T>(player)) == players_.end()) players_.emplace_back(player);
  }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Animate) return;
    std::erase_if(players_, [](const Ref<T>& player) { return !player; });
    for (size_t i = 0; i < players_.size(); ++i) {  // A callback may add to the list.
      T* player = players_[i].get();
      if (player && player->isActiveAndEnabled()) Guarded(player, [&] { player->Step(Time::delta()); });
    }
  }

 private:
  std::vector<Ref<T>> players_;
};

enum class Hear { EnabledOnly, All };

// Calls each of the object's components that is a Listener, and says whether there was one.
template <class Listener, class Call>
bool Notify(const SceneObject& object, Hear hear, const Call& call) {
  bool heard = false;
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* component = object.components()[i];
    auto* listener = hear == Hear::All || component->enabled() ? dynamic_cast<Listener*>(component) : nullptr;
    if (!listener) continue;
    heard = true;
    Guarded(component, [&] { call(*listener); });
  }
  return heard;
}

}  // namespace engine

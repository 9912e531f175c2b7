#pragma once

#include <map>
#include <string>

#include "engine/animation/listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

// Lets a scene bind the events of the clips that play on this object.
class ClipEvents : public Component, public AnimationEventListener {
 public:
  Event<>& On(std::string name) { return events_[std::move(name)]; }

  void OnAnimationEvent(std::string_view name) override {
    if (const auto found = events_.find(name); found != events_.end()) found->second();
  }

 private:
  std::map<std::string, Event<>, std::less<>> events_;
};

}  // namespace engine

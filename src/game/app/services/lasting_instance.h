#pragma once

#include "engine/scene/world.h"
#include "game/component.h"

// The current world's one T, empty until one is stored.
template <class T>
Ref<T>& InstanceOf() {
  struct Slot {
    Ref<T> instance;
  };
  return Shared<Slot>().instance;
}

// Makes `component` the one T and keeps it across scenes. If there is one already, destroys the newcomer's
// object and returns false.
template <class T>
bool BecomeLastingInstance(T& component) {
  Ref<T>& instance = InstanceOf<T>();
  if (instance && instance.get() != &component) {
    component.object().Destroy();
    return false;
  }
  instance = component;
  component.object().KeepAcrossScenes();
  return true;
}

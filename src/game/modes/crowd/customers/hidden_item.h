#pragma once

#include "game/component.h"

namespace Orlesk {

enum class InteractableHideType { Chest, Hands, LeftHand, RightHand, Pockets };

struct BodyHidenInteractable {
  InteractableHideType hideType = InteractableHideType::Chest;
  Ref<SceneObject> interactable;  // It carries a Concealable.
};

// What a customer can carry on the body.
class Concealable {
 public:
  virtual void Conceal(bool underClothes) = 0;
  virtual void FallOut() = 0;

 protected:
  ~Concealable() = default;
};

}  // namespace Orlesk

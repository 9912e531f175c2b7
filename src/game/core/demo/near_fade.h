#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/component.h"

namespace Mirel_ParkourSystem {

// Fades the words on its object out as the camera comes close, before they fill the screen.
class NearFade : public Component {
 public:
  void OnStart() override { text_ = Get<WorldText>(); }
  void AfterFrame() override {
    const float distance = Distance(position(), Camera::Main()->position());
    text_->color.a = text_->outlineColor.a = InverseLerp(gone, whole, distance);
  }

  float gone = 3.5f, whole = 5.5f;  // Metres.

 private:
  Ref<WorldText> text_;
};

}  // namespace Mirel_ParkourSystem

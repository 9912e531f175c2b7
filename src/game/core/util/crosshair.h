#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// A marker in the world that keeps one size on the screen.
class Crosshair : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  float size = 1;  // Metres, at five metres from the camera.

 private:
  float UnscaledHeight() const;

  Ref<Camera> mainCamera;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<MeshRenderer> meshRenderer;
};

class LookAtCamera : public Component {
 public:
  void OnStart() override { cam = Camera::Main()->object(); }
  void OnFrame() override { object().SetRotation(LookRotation(cam->forward())); }

 private:
  Ref<SceneObject> cam;
};

}  // namespace Kelvo_ThirdPerson

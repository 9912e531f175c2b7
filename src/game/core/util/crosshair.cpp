#include "game/core/util/crosshair.h"

namespace Kelvo_ThirdPerson {

void Crosshair::OnStart() {
  mainCamera = Camera::Main();
  spriteRenderer = Get<SpriteRenderer>();
  meshRenderer = Get<MeshRenderer>();
}

void Crosshair::OnFrame() {
  object().SetRotation(LookRotation(mainCamera->forward()));
  // World bounds grow with the scale, which would otherwise feed back and flicker.
  object().SetLocalScale(kOne);
  object().SetLocalScale(Vec3(Distance(position(), mainCamera->position()) / 5 * size / UnscaledHeight()));
}

float Crosshair::UnscaledHeight() const {
  const float height = spriteRenderer ? spriteRenderer->size.y
                       : meshRenderer ? meshRenderer->bounds().size().y
                                      : 0;
  return height > 0 ? height : 1;
}

}  // namespace Kelvo_ThirdPerson

/*
 * Builds small filmed sets and switches them on and off with the images that show them. AddPicture
 * makes a set with its camera, sky and render target and leaves it inactive; AfterFrame then
 * compares IsShown with the set's state and toggles it when they differ. The images searched are
 * those gathered once in OnStart, so one added later cannot wake its set.
 */
#include "content/scenes/menu/gallery.h"

#include <algorithm>

#include "content/art/mesh_builder.h"
#include "content/art/painter.h"
#include "content/art/props.h"
#include "content/art/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

constexpr float kFieldOfView = 32;
constexpr float kSkyDistance = 70;

void AddSky(SceneObject& camera, const Gallery::View& view) {
  // The view is 2 * 70 * tan(16°), about 40.1 units high at this distance; the factor 2.05 makes
  // the panel about 41.1, so its edges stay out of the picture.
  const float height = 2.05f * kSkyDistance * std::tan(kFieldOfView / 2 * kDegToRad);
  const MaterialPtr paint =
      Material::Unlit("Sky", kWhite, Painter("Sky", 2, 64).Gradient(view.skyLow, view.skyHigh).Finish());
  paint->fogged = false;
  const Vec2 size{height * view.pixels.x / view.pixels.y, height};
  AddModel(camera, "Sky", MeshBuilder().Panel(kZero, size, kWhite).Build(), kForward * kSkyDistance,
           kIdentity, paint);
}

}  // namespace

Gallery::Picture Gallery::AddPicture(const std::string& name, const View& view) {
  // Behind the scene's own camera, and out of each other's sight.
  SceneObject& set = object().AddChild(name, {200.0f * pictures_.size(), 0, -300});
  set.SetActive(false);
  Camera& camera = set.AddChild("Camera", view.eye, LookRotation(view.focus - view.eye)).Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClip = 0.5f;
  // Just beyond the sky panel at 70, and well short of the 200 units between neighbouring sets.
  camera.farClip = kSkyDistance + 5;
  camera.depth = -1;
  camera.background = Camera::Background::Color;
  camera.target = Texture::RenderTarget(name, view.pixels.x, view.pixels.y);
  AddSky(camera.object(), view);
  return pictures_.emplace_back(set, theme::SpriteOf(camera.target));
}

std::vector<Ref<Image>> Gallery::AllImages() { return FindAll<Image>(Inactive::Include); }

bool Gallery::IsShown(const SpritePtr& sprite) const {
  return std::ranges::any_of(images_, [&](const Ref<Image>& image) {
    // An image can stay active under a disabled canvas, as the story's images do, so the canvas is
    // checked too. Any image with a matching sprite must have a canvas above it.
    return image && image->sprite == sprite && image->isActiveAndEnabled() &&
           image->object().GetInParent<Canvas>()->enabled();
  });
}

void Gallery::AfterFrame() {
  for (const auto& [set, sprite] : pictures_) {
    if (IsShown(sprite) == set->activeSelf()) continue;
    set->SetActive(!set->activeSelf());
    if (!set->activeSelf()) continue;
    for (const auto& animator : set->GetAllInChildren<Animator>())
      animator->Step(0);  // This frame's turn has passed.
  }
}

}  // namespace content

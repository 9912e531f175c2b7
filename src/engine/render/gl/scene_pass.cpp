/*
 * Draws every camera's view of the scene. Draw orders the cameras and skips those that would be
 * painted over; DrawView then collects items, draws shadows, sorts what is visible and runs the
 * passes. Gather fills items_ for one view, and the sorted lists only point into it, so it must
 * not change until that view is done. shadowed_ is set just while a view has shadows, and decides
 * both what is gathered and which items are drawn shadowed.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/device/screen.h"
#include "engine/render/gl/effect_passes.h"

namespace engine::gl {
namespace {

constexpr int kShadowSizes[] = {0, 1024, 2048};  // By quality level.

int ShadowSize() { return kShadowSizes[std::clamp(Screen().qualityLevel, 0, 2)]; }

bool DrawnLate(const DrawItem& item) { return item.material->transparent() || item.material->throughWalls; }

auto BackToFront(const DrawItem* item) {
  // Items seen through walls come last, then higher orders. Within one order the distance is
  // negated, so -20 sorts before -5 and the farther item is drawn first.
  return std::tuple(item->material->throughWalls, item->material->order, -item->distance);
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void ScenePass::Draw(FrameBuffer& screen) {
  atmosphere_ = Environment::Current();
  loose_ = batches_.Update(Renderer::All());
  std::vector<Camera*> cameras = Camera::All();
  // False sorts first, so cameras with a target texture draw before those on the screen, which may
  // show that texture.
  std::ranges::stable_sort(cameras, {},
                           [](Camera* camera) { return std::pair(!camera->target, camera->depth); });

  // A camera that fills the screen hides all that drew there before it.
  const Camera* base = nullptr;
  for (const Camera* camera : cameras) {
    if (!camera->target && camera->background != Camera::Background::Keep) base = camera;
  }
  // Cameras that keep the background would otherwise draw over the previous frame.
  if (!base) {
    screen.Bind();
    ClearTo(kBlack);
  }
  // With screen cameras of depth 0 (Sky), 1 (Color) and 2 (Keep), the second is the base: the
  // first is skipped, the other two draw.
  bool hidden = base != nullptr;
  for (const Camera* camera : cameras) {
    if (camera == base) hidden = false;
    if (hidden && !camera->target) continue;
    const View view(*camera, camera->target ? painter_.assets.TargetOf(camera->target) : screen);
    DrawView(view, camera == base && camera->shadows && ShadowSize() > 0);
  }
  items_.clear();
}

void ScenePass::DrawView(const View& view, bool withShadows) {
  ViewUniforms uniforms(view.viewProjection, view.eye, atmosphere_);
  shadowed_.reset();
  // Comes before Gather, which also keeps casters outside the view if the light's frustum touches
  // them.
  if (withShadows) AimShadows(view);
  Gather(view);
  if (withShadows) {
    DrawShadows(view);
    // Adds to the uniforms before SetView uploads them below.
    shadowMap_->Apply(uniforms);
  }

  Items solid, late;
  for (DrawItem& item : items_) {
    if (!view.frustum.Touches(item.bounds)) continue;
    item.distance = Distance(item.bounds.center, view.eye.position);
    (DrawnLate(item) ? late : solid).push_back(&item);
  }
  // Nearest first, so that solid things behind them fail the depth test before they are shaded.
  std::ranges::stable_sort(solid, {}, &DrawItem::distance);
  std::ranges::stable_sort(late, {}, BackToFront);

  // Drawing the shadow map may have bound another buffer and view, so both are set after it.
  view.buffer.Bind();
  painter_.SetView(uniforms);
  Clear(view.camera);
  DrawItems(solid);
  // After the solid items, so it need only fill the gaps, and before the late ones, which blend
  // over it.
  if (view.camera.background == Camera::Background::Sky) DrawSky(painter_, view, atmosphere_);
  DrawDecals(painter_, view);
  DrawItems(late);
  DrawOutlines(painter_, view);
  if (&view.camera == Camera::Main().get()) DrawDebugLines(painter_, view);
}

void ScenePass::AimShadows(const View& view) {
  if (!shadowMap_ || shadowMap_->size() != ShadowSize()) shadowMap_.emplace(ShadowSize());
  shadowMap_->Aim(view.eye, atmosphere_);
  shadowed_.emplace(shadowMap_->viewProjection());
}

void ScenePass::Gather(const View& view) {
  const auto matters = [&](int layer, const Bounds& box, bool castsShadows) {
    return view.Includes(layer, box) &&
           (view.frustum.Touches(box) || (castsShadows && shadowed_ && shadowed_->Touches(box)));
  };
  items_.clear();
  for (Renderer* renderer : loose_) {
    if (matters(renderer->object().layer(), renderer->bounds(), renderer->castsShadows)) {
      AddItemsOf(*renderer, view.eye, items_);
    }
  }
  batches_.ForEach([&](const DrawItem& item) {
    if (matters(item.layer, item.bounds, item.castsShadows)) items_.push_back(item);
  });
}

void ScenePass::DrawShadows(const View& view) {
  constexpr float kLongestShadow = 30;
  // Moving the box by half the longest shadow and growing it by as much covers its whole path.
  // With the sun straight down, a box from y 9 to 11 becomes -21 to 11. If the view misses that,
  // the shadow cannot be seen.
  const Vec3 sweep = Normalized(atmosphere_.sunDirection) * (kLongestShadow / 2);
  Items casters;
  for (const DrawItem& item : items_) {
    if (!item.castsShadows || item.material->blend != Blend::Opaque || !shadowed_->Touches(item.bounds))
      continue;
    if (view.frustum.Touches({item.bounds.center + sweep, item.bounds.extents + Abs(sweep)}))
      casters.push_back(&item);
  }
  shadowMap_->Draw(painter_, casters);
}

void ScenePass::Clear(const Camera& camera) const {
  // glClear obeys the depth mask, which a transparent item or the overlay may have left off.
  Painter::SetDepth(true, true);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (camera.background == Camera::Background::Color) ClearTo(camera.backgroundColor);
  if (camera.background == Camera::Background::Sky) ClearTo(atmosphere_.skyHorizon);
}

void ScenePass::DrawItems(const Items& items) {
  for (const DrawItem* item : items) {
    // Items beyond the shadow map's reach use the variant without shadows.
    painter_.DrawShaded(*item, item->receivesShadows && shadowed_ && shadowed_->Touches(item->bounds));
  }
}

}  // namespace engine::gl

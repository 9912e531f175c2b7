/*
 * Bends a line of points from the player to currentTarget and rebuilds it on each frame while it
 * is shown. Show keeps the renderer and isActive in step, and SetTarget both changes the goal and
 * shows the line.
 */
#include "game/modes/crowd/body/guide_line_controller.h"

namespace {

constexpr int kPointCount = 20;

}  // namespace

void GuideLineController::OnCreate() {
  if (!ins) ins = this;
  lineRenderer = Get<LineRenderer>();
  // OnFrame writes the points by index, so they must all exist beforehand.
  lineRenderer->points.assign(kPointCount, kZero);
  lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
  lineRenderer->startColor = startColor;
  lineRenderer->endColor = endColor;
  lineRenderer->SetMaterial(LR_Mat);
  lineRenderer->tiled = true;
  Show(activeOnStart);
}

void GuideLineController::OnFrame() {
  if (!isActive || !player || !currentTarget) return;
  ScrollTexture();
  const Vec3 start = player->position() + kUp * playerHeightOffset;
  const Vec3 end = currentTarget->position() + kUp * targetHeightOffset;
  const float length = Distance(start, end);
  // This also clears isActive, so the line stays hidden until ShowLine or SetTarget is called.
  if (hideWhenClose && length < hideDistance) return HideLine();
  for (int i = 0; i < kPointCount; ++i) {
    // Runs from 0 to 19/19 = 1, so both ends are met exactly.
    const float t = i / (kPointCount - 1.0f);
    lineRenderer->points[i] = Lerp(start, end, t) + kUp * (heightCurve.Evaluate(t) * length * 0.2f);
  }
}

void GuideLineController::ScrollTexture() {
  const MaterialPtr material = lineRenderer->ownMaterial();
  if (!material) return;
  material->textureOffset = {Time::now() * -2, 0};
  material->textureScale = {1, 1};
  material->SetColor("_Color", Lerp(startColor, endColor, 0.5f).WithAlpha(1));
}

void GuideLineController::SetTarget(Ref<SceneObject> newTarget) {
  currentTarget = newTarget;
  ShowLine();
}

void GuideLineController::Show(bool shown) {
  lineRenderer->SetEnabled(shown);
  isActive = shown;
}

#pragma once

#include "engine/animation/curve.h"
#include "engine/render/line_renderer.h"
#include "game/component.h"

// Draws the line on its object from the player to where they should go next.
class GuideLineController : public Component {
 public:
  static inline Ref<GuideLineController> ins;

  void OnCreate() override;
  void OnFrame() override;

  void SetTarget(Ref<SceneObject> newTarget);
  void Final_Target() { SetTarget(FinalTarget); }
  void ShowLine() { Show(true); }
  void HideLine() { Show(false); }

  Ref<SceneObject> player, currentTarget, FinalTarget;
  Color startColor{1, 0.92156863f, 0.015686275f};
  Color endColor = kRed;
  float lineWidth = 1;
  float playerHeightOffset = 1.5f;
  float targetHeightOffset = 0.5f;
  Curve heightCurve{{{0, 0}, {1, 0}}, Ease::Linear};  // At 1 a point rises by a fifth of the line's length.
  bool activeOnStart = false;
  bool hideWhenClose = true;
  float hideDistance = 1.5f;
  Ref<LineRenderer> lineRenderer;
  bool isActive = false;
  MaterialPtr LR_Mat;

 private:
  void Show(bool shown);
  void ScrollTexture();
};

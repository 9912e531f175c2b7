#pragma once

#include "engine/animation/clip.h"

namespace content::customer_clips {

constexpr float kWalkSpeed = 2.2f;
constexpr float kSeatHeight = 0.82f;  // Of the top of a missile.

engine::ClipPtr Talk();
engine::ClipPtr Cheer();
engine::ClipPtr Sulk();
engine::ClipPtr Turn();
engine::ClipPtr Stroll();
engine::ClipPtr Sashay();
engine::ClipPtr Strut();
engine::ClipPtr Trudge();
engine::ClipPtr Guard();
engine::ClipPtr Jab();
engine::ClipPtr RubCheek();
engine::ClipPtr GetUpFront();  // From lying with the front up and the head behind.
engine::ClipPtr GetUpBack();   // From lying with the back up and the head ahead.
engine::ClipPtr DustOff();
engine::ClipPtr Spin();
engine::ClipPtr Agony();
engine::ClipPtr SitAstride();

}  // namespace content::customer_clips

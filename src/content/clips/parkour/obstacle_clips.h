#pragma once

#include "content/clips/bake.h"

namespace content {

// A move over or onto an obstacle. At the fraction `contactAt`, `contact` is exactly on the near top edge of
// the obstacle that the clip was made for, which is what an action record matches.
struct ObstacleClip {
  ClipPtr clip;
  AvatarTarget contact;
  float contactAt;
};

// The heights that the clips were made for. A vault over ends level with its start only at its own height.
constexpr float kStepHeight = 0.5f;
constexpr float kVaultHeight = 1.0f;
constexpr float kChestHeight = 1.5f;
constexpr float kHeadHeight = 2.0f;

ObstacleClip StepUpClip();
ObstacleClip VaultOverClip();
ObstacleClip VaultOnClip();
ObstacleClip ClimbBlockClip();
ObstacleClip ClimbWallClip();

ClipPtr WallRunClip();

}  // namespace content

#pragma once

#include "content/art/figure/look.h"
#include "game/parkour_ai/ai_controller.h"

namespace content {

using Kelvo_ParkourAI::AIController;
using Kelvo_ParkourAI::FollowType;

// A root object that stands still until it is given a mode and what that mode needs. Add it while the
// scene is being wired.
AIController& AddRunner(std::string name, const Look& look, Vec3 position, float yaw = 0, float speed = 4.5f);

// In all that follows, positions are local to `parent`.

constexpr float kLinkClearance = 0.6f;  // From an edge or a wall to a link's end.

Kelvo_ParkourAI::WayPointsNetwork& AddWayPoints(SceneObject& parent, const std::vector<Vec3>& points);

// Ends less than 1.7 m apart are vaulted when the far one is no lower; all others are jumped.
Kelvo_ParkourAI::CustomNavmeshLink& AddJumpLink(SceneObject& parent, Vec3 from, Vec3 to,
                                                bool bothWays = false);
NavMeshLink& AddGapLink(SceneObject& parent, Vec3 from, Vec3 to);  // Both ways.
NavMeshLink& AddDropLink(SceneObject& parent, Vec3 from, Vec3 to);
// A ledge that is left out is looked for above its end of the link.
Kelvo_ParkourAI::CustomNavmeshLink& AddClimbLink(SceneObject& parent, Vec3 from, Vec3 to,
                                                 Ref<SceneObject> startLedge = nullptr,
                                                 Ref<SceneObject> endLedge = nullptr);

// The mesh of all that lies between two corners, which are in the world. Its floor counts as `area`.
Kelvo_ParkourAI::CustomNavMeshSurface& AddRunnerGround(SceneObject& parent, Vec3 low, Vec3 high,
                                                       int area = kWalkableArea);
// A zone that gives the runner `mode` when its player walks in.
void AddFollowSwitch(SceneObject& parent, Vec3 center, Vec3 size, AIController& runner, FollowType mode);

}  // namespace content

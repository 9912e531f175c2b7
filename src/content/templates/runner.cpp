/*
 * Builds runners and the way-finding they use in a level. AddRunner puts the figure, collider,
 * navigation agent and parkour components on one root object and hands back its AIController,
 * which AddFollowSwitch can take to change the mode later. The link builders join two places that
 * a runner may cross between, and AddRunnerGround marks out the volume whose ground is meshed.
 */
#include "content/templates/runner.h"

#include "content/art/figure/figure.h"
#include "content/art/layers.h"
#include "content/art/props.h"
#include "content/controllers/parkour_states.h"
#include "content/controllers/runner_controller.h"
#include "content/templates/move_sounds.h"
#include "game/core/camera/see_through.h"
#include "game/parkour_ai/ai_manager.h"
#include "game/parkour_ai/follow_switch.h"

namespace content {
namespace {

using namespace Kelvo_ParkourAI;

// Shared by a runner's obstacle checks and the ground mesh, so that both count the same layers as
// solid.
constexpr LayerMask kSolid = LayerBit(kDefaultLayer) | LayerBit(kLedgeLayer);

// The link's object sits at `from`, so its end is kept as an offset: from (1, 0, 0) to (4, 0, 2)
// gives (3, 0, 2).
template <class Link>
Link& AddLink(SceneObject& parent, Vec3 from, Vec3 to, LinkKind kind, bool bothWays) {
  Link& link = parent.AddChild("Link", from).Add<Link>();
  link.endPoint = to - from;
  link.kind = kind;
  link.bidirectional = bothWays;
  return link;
}

}  // namespace

AIController& AddRunner(std::string name, const Look& look, Vec3 position, float yaw, float speed) {
  SceneObject& body = SceneObject::Create(std::move(name), position, Yaw(yaw));
  body.SetLayer(kCharacterLayer);
  body.Add<Kelvo_ThirdPerson::SeeThrough>(AddFigure(body, "Figure", look).Get<Renderer>());
  body.Add<Animator>(RunnerAnimations());
  body.Add<AIRootmotionController>();
  AddMoveSounds(body);
  // Other runners see it, but it never shoves the player off a roof.
  body.Add<CapsuleCollider>(0.25f, 1.75f, kUp * 0.9f).SetTrigger();

  NavMeshAgent& agent = body.Add<NavMeshAgent>();
  agent.speed = speed;
  // At the default 4.5, full speed takes about 0.2 s at this acceleration (4.5 / 22).
  agent.acceleration = 22;
  agent.stoppingDistance = 0.4f;

  body.Add<AIManager>();
  ParkourAI& parkour = body.Add<ParkourAI>();
  parkour.parkourActions = ObstacleActions();
  parkour.ObstacleLayer = kSolid;
  parkour.enableBalanceWalk = true;
  body.Add<ClimbAI>();
  AIController& brain = body.Add<AIController>();
  brain.followType = FollowType::Stop;
  return brain;
}

WayPointsNetwork& AddWayPoints(SceneObject& parent, const std::vector<Vec3>& points) {
  SceneObject& network = parent.AddChild("Way points");
  for (const Vec3 point : points) network.AddChild("Way point", point);
  // The component goes on last, when the points are already children of the network, in the order
  // of the list.
  return network.Add<WayPointsNetwork>();
}

CustomNavmeshLink& AddJumpLink(SceneObject& parent, Vec3 from, Vec3 to, bool bothWays) {
  return AddLink<CustomNavmeshLink>(parent, from, to, LinkKind::Manual, bothWays);
}

NavMeshLink& AddGapLink(SceneObject& parent, Vec3 from, Vec3 to) {
  return AddLink<NavMeshLink>(parent, from, to, LinkKind::JumpAcross, true);
}

// One way only, so `from` has to be the upper end.
NavMeshLink& AddDropLink(SceneObject& parent, Vec3 from, Vec3 to) {
  return AddLink<NavMeshLink>(parent, from, to, LinkKind::DropDown, false);
}

CustomNavmeshLink& AddClimbLink(SceneObject& parent, Vec3 from, Vec3 to, Ref<SceneObject> startLedge,
                                Ref<SceneObject> endLedge) {
  CustomNavmeshLink& link = AddJumpLink(parent, from, to);
  link.area = kClimbableArea;
  if (startLedge) link.startLedge = startLedge->Get<Collider>();
  if (endLedge) link.endLedge = endLedge->Get<Collider>();
  // One given ledge is enough to set this; it is off when both are left out.
  link.manualLedge = startLedge || endLedge;
  return link;
}

CustomNavMeshSurface& AddRunnerGround(SceneObject& parent, Vec3 low, Vec3 high, int area) {
  CustomNavMeshSurface& surface = parent.AddChild("Runners' ground").Add<CustomNavMeshSurface>();
  surface.volume = Bounds::Between(low, high);
  surface.area = area;
  surface.layers = kSolid;
  surface.stepHeight = 0.3f;
  surface.object().Add<NavMeshLinkGenerator>();
  return surface;
}

void AddFollowSwitch(SceneObject& parent, Vec3 center, Vec3 size, AIController& runner, FollowType mode) {
  AddZone(parent, "Follow switch", center, size).Add<FollowSwitch>(runner, mode);
}

}  // namespace content

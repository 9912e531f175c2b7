#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/scenes/yard/lane_links.h"
#include "content/scenes/yard/runner_course.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/runner.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

constexpr Vec3 kMeadowLow{-4, -1, -33}, kMeadowHigh{18, 3, -14};

// A ring on the ground that switches a runner's mode.
void AddPad(SceneObject& yard, Vec3 at, Color color, AIController& runner, FollowType mode) {
  MeshBuilder pad;
  pad.Cylinder(kZero, kUp * 0.02f, 1.1f, Lerp(color, kWhite, 0.6f), 20)
      .Ring(kUp * 0.02f, kUp, 1.1f, 0.06f, color, 20);
  AddUnshadowed(yard, "Pad", pad.Build("Pad"), at);
  AddFollowSwitch(yard, at + kUp, {1.6f, 2, 1.6f}, runner, mode);
}

void AddLappers(SceneObject& yard, Kelvo_ParkourAI::WayPointsNetwork& route) {
  for (const int i : {0, 1}) {
    const Vec3 start = kRunnerCourse.TransformPoint({0, 0, -3.0f * i});
    AIController& runner = AddRunner(Format("Lapper {}", i + 1), RunnerLook(i), start, 90, 4.5f + 0.5f * i);
    runner.followType = FollowType::FollowWayPoints;
    runner.followWayPoints = route;
    runner.Get<NavMeshAgent>()->autoBraking = false;
  }
  AddYardLabel(yard, kRunnerCourse.TransformPoint({0, 3.2f, 7}), "Runners' course",
               "Watch them, or race them");
}

void AddChaser(SceneObject& yard, SceneObject& player) {
  AIController& chaser = AddRunner("Chaser", PoliceLook(0), {29, 0, -16}, -50, 5.5f);
  chaser.player = player;
  chaser.Get<NavMeshAgent>()->stoppingDistance = 1.2f;
  AddPad(yard, {27, 0, -14}, palette::kVelvet, chaser, FollowType::FollowPlayer);
  AddYardLabel(yard, {27, 2.6f, -14}, "Chase me", "Step on the ring");
  AddPad(yard, {27, 0, -29}, palette::kSlate, chaser, FollowType::Stop);
  AddYardLabel(yard, {27, 2.6f, -29}, "Safe", "The chaser stops");
}

// Behind the start, on a floor of their own that the chaser's overlaps, so that they stay in sight.
void AddMeadow(SceneObject& yard, SceneObject& player) {
  AddRunnerGround(yard, kMeadowLow, kMeadowHigh, kMeadowArea);
  AIController& wanderer = AddRunner("Wanderer", RunnerLook(2), {8, 0, -28}, 0, 2);
  wanderer.followType = FollowType::RandomWanderer;

  AIController& shadow = AddRunner("Shadow", RobotLook(), {14, 0, -30}, 0, 2.6f);
  shadow.followType = FollowType::FollowTarget;
  shadow.target = wanderer.object();
  shadow.Get<NavMeshAgent>()->stoppingDistance = 1.5f;

  AIController& shy = AddRunner("Shy", RunnerLook(3), {10, 0, -20}, 0, 5.5f);
  shy.followType = FollowType::RunFromPlayer;
  shy.player = player;

  // She comes to the ring when called, and walks on to where the player was once he has left it.
  AIController& friendly = AddRunner("Friend", PoliceLook(1), {-2, 0, -31}, 30, 2);
  friendly.player = player;
  friendly.Get<NavMeshAgent>()->stoppingDistance = 1.2f;
  AddPad(yard, {15, 0, -16}, palette::kVelvet, friendly, FollowType::FollowPlayer);
  AddYardLabel(yard, {15, 2.6f, -16}, "Call her");
  AddPad(yard, {7, 0, -16}, palette::kSlate, friendly, FollowType::None);
  AddYardLabel(yard, {7, 2.6f, -16}, "Meet here", "She stops following");
  AddYardLabel(yard, {10, 3.4f, -24}, "The meadow", "One wanders, one shadows, one flees");
  for (AIController* runner : {&wanderer, &shadow, &shy, &friendly})
    runner->Get<NavMeshAgent>()->areas = 1 << kMeadowArea;
}

}  // namespace

void AddYardRunners(SceneObject& yard, SceneObject& player) {
  const Vec3 half{kYardSize.x / 2, 0, kYardSize.y / 2};
  // All of the yard, so that a chaser follows the player anywhere, up to the diving tower's top 12 m up.
  // The beams and the roof lane's parapet too: the narrowest top that a player balances on is 0.3 m wide.
  AddRunnerGround(yard, kYardCenter - half + kDown, kYardCenter + half + kUp * 14.5f).narrowestTop = 0.3f;
  AddLaneLinks(yard);
  AddLappers(yard, AddRunnerCourse(yard));
  AddChaser(yard, player);
  AddMeadow(yard, player);
}

}  // namespace content

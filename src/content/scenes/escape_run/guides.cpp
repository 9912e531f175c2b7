/*
 * Sends robot guides through two sections of the course. WayPoints turns a section's cues into a
 * trail of points, AddGuide sets a physical figure at the first of them, and ParkourAI gets the
 * trail together with its speed and reach. The trail is spaced by the same kReach that the runner
 * is given, so the two have to change together.
 */
#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/clips/bake.h"
#include "content/clips/gaits.h"
#include "content/clips/poses.h"
#include "content/scenes/escape_run/escape_run.h"
#include "engine/animation/controller.h"
#include "engine/physics/collider.h"
#include "game/modes/escape_run/extras/parkour_ai.h"

namespace content {
namespace {

// Indices into course.sections, used unchecked, so the course needs at least three sections.
constexpr int kGuidedSections[] = {0, 2};
constexpr float kSpeed = 4, kArc = 1.5f;
constexpr float kReach = 1.4f;   // Wide enough that it counts the point it aims at as reached in the air.
constexpr float kStride = 3.8f;  // What it covers by running on through a flight.

ControllerPtr GuideAnimations() {
  const KeyPose tuck = Airborne().Pelvis(14).Leg(kL, 95, 110).Leg(kR, 60, 120).Arms(70, 35, 40);
  const ClipPtr jump = Bake("Jump", 1.05f, {{0, Stride(kL)}, {0.35f, tuck}, {0.6f, tuck}, {1, Stride(kR)}});
  AnimatorController controller{.states = {{"Idle", IdleClip(), {{"Run", {IfAbove("Speed", 0.5f)}}}},
                                           {"Run", RunClip()},
                                           {"Jump", jump, {ExitTo("Run", 0.92f, 0.12f)}}},
                                .fromAnyState = {{"Jump", {If("Jump")}, 0.08f}}};
  controller.Declare(ParameterType::Float, {"Speed"});
  controller.Declare(ParameterType::Trigger, {"Jump"});
  return MakeController(std::move(controller));
}

// Over each hurdle and gap. It keeps running in the air, so it aims that much short of where it is to land.
std::vector<Ref<SceneObject>> WayPoints(SceneObject& way, const Section& section) {
  std::vector<Ref<SceneObject>> points{
      way.AddChild("Start", section.plaza->TransformPoint({0, 0, 3}), section.plaza->rotation())};
  for (const Cue& cue : section.cues) {
    if (cue.move == Cue::Move::Pass) {
      points.emplace_back(way.AddChild("Point", cue.at));
      continue;
    }
    // With the cue at 10 and the landing at 12, the distance of 2 gives 3.2, so the minimum of 4.2
    // wins. Centred on 11, the flight goes from 8.9 to 13.1.
    const float span = std::max(Distance(cue.at, cue.landing) + 1.2f, kStride + 0.4f);
    const Vec3 takeOff = (cue.at + cue.landing - cue.direction * span) / 2.0f;
    // Being one reach past the take-off, at 10.3 in that example, it counts as reached just as the
    // guide gets to 8.9.
    points.emplace_back(way.AddChild("Run-up", takeOff + cue.direction * kReach));
    points.emplace_back(way.AddChild("Take-off", takeOff))->tag = "JumpPoint";
    // The aim is then at 9.3, and 3.8 of running on from there ends at 13.1.
    points.emplace_back(way.AddChild("Aim", takeOff + cue.direction * (span - kStride)));
  }
  return points;
}

void AddGuide(const Section& section, const ControllerPtr& animations) {
  SceneObject& way = SceneObject::Create("Way");
  const auto points = WayPoints(way, section);
  SceneObject& guide = way.AddChild("Guide", points.front()->position(), points.front()->rotation());
  AddFigure(guide, "Figure", RobotLook());
  // Comes after AddFigure, so that the figure is on the detail layer too.
  guide.SetLayerInChildren(kDetailLayer);
  guide.Add<Animator>(animations);
  guide.Add<RigidBody>();
  // Centred 0.8 up, the 1.6 tall capsule has its foot at the guide's origin.
  guide.Add<CapsuleCollider>(0.25f, 1.6f, kUp * 0.8f).friction = 4;
  ParkourAI& runner = guide.Add<ParkourAI>();
  runner.points = points;
  runner.moveSpeed = kSpeed;
  runner.jumpArcHeight = kArc;
  runner.reachDistance = kReach;
  runner.groundLayer = LayerBit(kDefaultLayer);
}

}  // namespace

void AddGuides(const Course& course) {
  const ControllerPtr animations = GuideAnimations();
  for (const int section : kGuidedSections) AddGuide(course.sections[section], animations);
}

}  // namespace content

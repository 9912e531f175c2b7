/*
 * Lays a straight line of obstacles along local +z under one course object, pairing each crossing
 * with navigation links, and returns a closed route over them. The sections are built in order of
 * z and rely on each other's numbers: AddRooftops leaps from z = 24, where AddWayUp's house ends,
 * and its swing lands at 38.2, on the house that AddWayDown builds. Move a house, and the links
 * and way points that touch it must move too.
 */
#include "content/scenes/yard/runner_course.h"

#include "content/art/props.h"
#include "content/templates/ledges.h"
#include "content/templates/obstacles.h"
#include "content/templates/runner.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

constexpr float kHalf = 2;  // Of the course's width.
constexpr float kRoof = 4;  // Of the three tall houses.
constexpr float kInReach = 2.6f;

// `from` and `to` are z along the course; the house stands on y = 0 and fills the width, x from -2
// to 2.
void AddCourseHouse(SceneObject& course, float from, float to, float height, Color walls, Facade facade) {
  AddHouse(course, {-kHalf, 0, from}, {kHalf, height, to}, walls, facade);
}

void AddVaults(SceneObject& course) {
  AddObstacle(course, Obstacle::Hurdle, {0, 0, 5}, 2 * kHalf);
  AddJumpLink(course, {0, 0, 4.4f}, {0, 0, 5.95f}, true);

  // Taken from the obstacle itself, so that both links stay on its top if its height changes. The
  // box is 3 deep, from z = 10 to 13, which is why the drop starts just short of 13.
  const float top = HeightOf(Obstacle::Box);
  AddObstacle(course, Obstacle::Box, {0, 0, 10}, 2 * kHalf, 3);
  AddJumpLink(course, {0, 0, 9.2f}, {0, top, 10.45f});
  AddDropLink(course, {0, top, 13 - kLinkClearance}, {0, 0, 14});
}

// Along the low ledge to where the top one begins.
void AddWayUp(SceneObject& course) {
  constexpr float kFace = 19;
  AddCourseHouse(course, kFace, 24, kRoof, Rgb(0xE8A0B4), Facade::Masonry);
  AddLedge(course, {-kHalf, kInReach, kFace}, {kHalf, kInReach, kFace});
  // This ledge spans only x = 0.8 to 2, while the low one spans the whole face. The link starts at
  // x = -1.6 and ends at 1.3, so the climber has to travel sideways on the low one.
  SceneObject& top = AddLedge(course, {0.8f, kRoof, kFace}, {kHalf, kRoof, kFace});
  AddClimbLink(course, {-1.6f, 0, kFace - 0.9f}, {1.3f, kRoof, kFace + kLinkClearance}, nullptr, top);
}

void AddRooftops(SceneObject& course) {
  AddCourseHouse(course, 27, 32, kRoof, Rgb(0x8FB8E8), Facade::Windows);
  AddGapLink(course, {0, kRoof, 24 - kLinkClearance}, {0, kRoof, 27 + kLinkClearance});

  // The bar hangs in the 5.2 m gap between the roofs, 2.8 m past the edge at 32 and 2.4 m short of
  // the one at 37.2. The closing 0 is the floor that its posts reach down to.
  SceneObject& bar = AddSwingBar(course, {-1.5f, kRoof + 1.9f, 34.8f}, {1.5f, kRoof + 1.9f, 34.8f}, 0);
  AddClimbLink(course, {0, kRoof, 32 - kLinkClearance}, {0, kRoof, 38.2f}, bar, bar);
  // For whoever has to turn back.
  AddDropLink(course, {kHalf - kLinkClearance, kRoof, 22}, {kHalf + 1.2f, 0, 22});
  AddDropLink(course, {kHalf - kLinkClearance, kRoof, 29.5f}, {kHalf + 1.2f, 0, 29.5f});
}

void AddWayDown(SceneObject& course) {
  constexpr float kRear = 42;
  AddCourseHouse(course, 37.2f, kRear, kRoof, Rgb(0xB9A3E3), Facade::Masonry);
  // Left and right are swapped against the front ledges: a hold faces Cross(up, right - left), so
  // running from +x to -x turns it to +z, away from the house.
  SceneObject& top = AddLedge(course, {0.9f, kRoof, kRear}, {-0.9f, kRoof, kRear});
  SceneObject& low = AddLedge(course, {0.9f, kInReach, kRear}, {-0.9f, kInReach, kRear});
  AddClimbLink(course, {0, kRoof, kRear - kLinkClearance}, {0, 0, kRear + 0.9f}, top, low);
}

// Up one side, and off the other by a leap from the hang.
void AddShed(SceneObject& course) {
  // The way point on the shed's roof in AddRunnerCourse repeats this height as 2.8, so change both
  // together.
  constexpr float kFace = 48, kRear = 52, kHeight = 2.8f;
  AddCourseHouse(course, kFace, kRear, kHeight, Rgb(0x9AD1C0), Facade::Masonry);
  AddLedge(course, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
  AddClimbLink(course, {0, 0, kFace - 0.75f}, {0, kHeight, kFace + kLinkClearance});
  SceneObject& rear = AddLedge(course, {1.5f, kHeight, kRear}, {-1.5f, kHeight, kRear});
  AddClimbLink(course, {0, kHeight, kRear - kLinkClearance}, {0, 0, kRear + 3.5f}, rear, rear);
}

}  // namespace

Kelvo_ParkourAI::WayPointsNetwork& AddRunnerCourse(SceneObject& yard) {
  constexpr Color kCinder = Rgb(0xD9C6EE);
  SceneObject& course = yard.AddChild("Runners' course", kRunnerCourse.position, kRunnerCourse.rotation);
  // Covers x from -4 to 6 and z from -2 to 60, enough for the way back at x = 4.8 as well. It lies
  // 6 mm up, so that it does not flicker against the ground.
  const MeshPtr paving =
      MeshBuilder().Tiles({1, 0.006f, 29}, {10, 62}, 2, kCinder, kCinder.Shaded(0.95f)).Build("Paving");
  AddUnshadowed(course, "Paving", paving);
  AddVaults(course);
  AddWayUp(course);
  AddRooftops(course);
  AddWayDown(course);
  AddShed(course);
  // Points on top of the box and roofs lead the route over them, so their heights must match. The
  // way back at x = 4.8 clears the houses, which end at x = 2, and the last point repeats the
  // first to close the lap.
  return AddWayPoints(course, {{0, 0, 1},
                               {0, 0, 7.5f},
                               {0, HeightOf(Obstacle::Box), 11.5f},
                               {0, kRoof, 22},
                               {0, kRoof, 30},
                               {0, kRoof, 40},
                               {0, 0, 45},
                               {0, 2.8f, 50},
                               {0, 0, 58},
                               {4.8f, 0, 57},
                               {4.8f, 0, 2},
                               {0, 0, 1}});
}

}  // namespace content

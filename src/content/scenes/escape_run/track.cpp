/*
 * Lays floors, walls and climbing holds one after another from a pose on the middle line of the
 * way. A piece is built in a frame at that pose, the bounds of its piers and walls join the
 * course's footprints, and the moves it asks of the player are noted as cues in the section begun
 * last. The pose then moves on, so the order of calls is the shape of the course. BeginSection has
 * to come first, because cues and piers both read the last section.
 */
#include "content/scenes/escape_run/track.h"

#include "content/art/palette.h"
#include "content/art/prison/prison_props.h"
#include "content/templates/footsteps.h"
#include "content/templates/ledges.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

using enum Cue::Move;
using namespace prison;

constexpr float kPaint = 0.008f;  // Above the floor.
constexpr float kHelipadSize = 18;

void AddPaint(SceneObject& piece, MeshBuilder& mesh) { AddUnshadowed(piece, "Paint", mesh.Build()); }

// Two slanted bands that meet on the middle line. They lie at twice the paint height, above the
// tiles that AddPier puts at one, or the two would flicker through each other.
void DrawArrow(MeshBuilder& mesh, float z, Color color) {
  const Vec3 tip{0, 2 * kPaint, z}, band = kForward * 0.4f;
  const Vec3 left = tip + Vec3{-0.6f, 0, -0.6f}, right = tip + Vec3{0.6f, 0, -0.6f};
  mesh.Quad(left, left + band, tip + band, tip, color).Quad(tip, tip + band, right + band, right, color);
}

// The end wall of a row of cells, with a barred window.
void DrawGable(MeshBuilder& mesh, float width) {
  mesh.Panel(kUp * 0.5f, {width, 1}, kRoof).Panel(kUp * 3.1f, {width, 0.4f}, kRoof);
  // The pane, the light and the bars are 0.04, 0.06 and 0.14 m thick about the same plane, so each
  // stands out from the one behind it.
  mesh.Box(kUp * 2.05f, {1.5f, 1.1f, 0.04f}, kPaleStone).Box(kUp * 2.05f, {1.3f, 0.9f, 0.06f}, kLampLight);
  for (const float x : {-0.36f, 0.0f, 0.36f}) mesh.Box({x, 2.05f, 0}, {0.07f, 0.9f, 0.14f}, kIron);
}

}  // namespace

// The frame's origin is wherever the pose stands at the call: Deck calls this first and has its
// origin at the near edge, while Corner advances first and has it in the middle.
SceneObject& Track::Piece(const char* name) {
  return course_.object().AddChild(name, pose_.position, pose_.rotation);
}

// Both points are local to the pose and are stored in course space, so a landing left at zero
// means the pose itself. The direction is the heading at the time of the call, even for a sideways
// move.
void Track::Note(Cue::Move move, Vec3 at, Vec3 landing, Ref<SceneObject> hazard) {
  course_.sections.back().cues.push_back(
      {move, pose_.TransformPoint(at), pose_.rotation * kForward, pose_.TransformPoint(landing), hazard});
}

void Track::AddWall(SceneObject& piece, Vec3 low, Vec3 high) {
  course_.footprints.push_back(AddHouse(piece, low, high, walls_, Facade::Masonry).Get<Collider>()->bounds());
}

void Track::AddPier(SceneObject& piece, Vec2 low, Vec2 high, float top) {
  const bool roof = course_.sections.back().district == District::Roofs;
  // Cancels the piece's own height, so that the pier's foot is half a metre below height zero
  // however high the floor is. A piece at 2.6 m gets a foot at -3.1 in its own frame.
  const Vec3 foot{low.x, -piece.position().y - 0.5f, low.y};
  SceneObject& pier =
      AddHouse(piece, foot, {high.x, top, high.y}, walls_, roof ? Facade::Windows : Facade::Masonry);
  course_.footprints.push_back(pier.Get<Collider>()->bounds());
  const Vec2 middle = (low + high) / 2.0f, size = high - low;
  const Color floor = Lerp(walls_, kPaleStone, 0.45f).Shaded(0.9f);
  MeshBuilder mesh;
  AddPaint(piece,
           mesh.Tiles({middle.x, top + kPaint, middle.y}, size - 0.6f, 1.5f, floor, floor.Shaded(0.94f)));
}

void Track::BeginSection(Section section, float turn, Color walls) {
  constexpr float kHalf = kPlazaSize / 2;
  Advance(kForward * kHalf);
  // The new section is not in the list yet, so this cue closes the one before. The first section
  // has none to close, and back() on an empty list would be undefined.
  if (!course_.sections.empty()) Note(Pass);
  pose_.rotation = pose_.rotation * Yaw(turn);
  walls_ = walls;
  section.plaza = Piece("Plaza");
  // The section is appended before AddPier runs, which reads the district of the last one to pick
  // the facade. The turn is made in the middle of the plaza, so the way leaves by the side that
  // the turn points to.
  AddPier(*course_.sections.emplace_back(std::move(section)).plaza, Vec2(-kHalf), Vec2(kHalf));
  Advance(kForward * kHalf);
}

Track& Track::Deck(float length, float width) {
  SceneObject& piece = Piece("Deck");
  // Kept for MarkEdge, which paints the edge of this floor when a gap or a row of bars follows.
  lastWidth_ = width;
  AddPier(piece, {-width / 2, 0}, {width / 2, length});
  if (length >= 4) {
    MeshBuilder mesh;
    DrawArrow(mesh, 1.8f, kWhite);
    AddPaint(piece, mesh);
  }
  Advance(kForward * length);
  return *this;
}

Track& Track::Pillar(float length) { return Deck(length, 3.2f); }

Track& Track::Corner(float turn) {
  Advance(kForward * (kWidth / 2));
  // Noted before the turn, so the cue still points the way the runner arrives.
  Note(Pass);
  pose_.rotation = pose_.rotation * Yaw(turn);
  SceneObject& piece = Piece("Corner");
  lastWidth_ = kWidth;
  AddPier(piece, Vec2(-kWidth / 2), Vec2(kWidth / 2));
  MeshBuilder mesh;
  DrawArrow(mesh, 0.3f, kWhite);
  AddPaint(piece, mesh);
  Advance(kForward * (kWidth / 2));
  return *this;
}

Track& Track::Ramp(float rise) {
  const float length = std::abs(rise) * 2.6f;
  SceneObject& piece = Piece("Ramp");
  // The pier's top is level with the ramp's lower end: for a rise of 2 it stays at 0 with the
  // slope on it, for -2 it drops to -2 and the slope block is turned about to descend. Either way
  // the ramp is 5.2 m long.
  AddPier(piece, {-kWidth / 2, 0}, {kWidth / 2, length}, std::min(rise, 0.0f));
  SceneObject& slope = AddRamp(piece, "Slope", {0, rise / 2, length / 2}, {kWidth, std::abs(rise), length},
                               palette::kWood, Yaw(rise < 0 ? 180 : 0));
  slope.Get<Renderer>()->SetMaterial(SurfaceMaterial(kWoodSurface));
  MeshBuilder planks;
  for (float z = 0.6f; z < length; z += 0.8f)
    planks.Box({0, rise * z / length, z}, {kWidth - 0.3f, 0.03f, 0.1f}, palette::kBark,
               Euler(-std::atan(rise / length) * kRadToDeg, 0, 0));
  AddPaint(piece, planks);
  Advance({0, rise, length});
  return *this;
}

Track& Track::Cells(float length) {
  constexpr float kCellWidth = 4, kCellDepth = 3, kHeight = 3.4f, kFront = kWidth / 2;
  constexpr Color kBlankets[] = {palette::kVelvet, kRoof, palette::kLeaves};
  SceneObject& piece = Piece("Cells");
  MeshBuilder mesh;
  for (const float side : {-1.0f, 1.0f}) {
    const float near = side * kFront, far = side * (kFront + kCellDepth), middle = (near + far) / 2;
    // On the left side far is -5.5 and near is -2.5, so the two are sorted to keep low below high.
    AddPier(piece, {std::min(near, far), 0}, {std::max(near, far), length});
    AddWall(piece, {far, -piece.position().y, 0}, {far + side * 0.4f, kHeight, length});
    AddBarrier(piece, "Cell fronts", {middle, 3, length / 2}, {kCellDepth, 6, length});
    mesh.At().Box({near + side * 0.15f, kHeight - 0.25f, length / 2}, {0.4f, 0.5f, length + 0.3f}, kRoof);
    DrawGable(mesh.At({middle, 0, -0.21f}), kCellDepth);
    // There is one partition more than there are cells. A length of 12 gives walls at 0, 4, 8 and
    // 12 and three furnished cells; a length of 10 gives walls at 0, 4 and 8 and leaves the last 2
    // m bare.
    for (int cell = 0; cell * kCellWidth <= length; ++cell) {
      const float z = cell * kCellWidth;
      mesh.At().Box({middle, kHeight / 2 - 0.05f, z}, {kCellDepth, kHeight - 0.1f, 0.4f}, walls_);
      if (z + kCellWidth > length) break;
      DrawBars(mesh.At({near + side * 0.1f, 0, z + kCellWidth / 2}, Yaw(90)), kCellWidth - 0.4f,
               kHeight - 0.5f);
      DrawBunk(mesh.At({far - side * 0.6f, 0, z + kCellWidth / 2}), kBlankets[cell % 3]);
    }
  }
  AddScenery(piece, "Cells", mesh.Build());
  return *this;
}

Track& Track::Helipad() {
  Deck(4);
  // The pose stops in the middle of the pad and not at its far side, so a piece laid after this
  // would start on top of it.
  Advance(kForward * (kHelipadSize / 2));
  SceneObject& pad = *(course_.helipad = Piece("Helipad"));
  AddPier(pad, Vec2(-kHelipadSize / 2), Vec2(kHelipadSize / 2));
  MeshBuilder mesh;
  mesh.Cylinder(kZero, kUp * 0.02f, 7, palette::kGold, 32).Cylinder(kZero, kUp * 0.03f, 6.5f, kIron, 32);
  for (const float x : {-1.8f, 1.8f}) mesh.Box({x, 0.02f, 0}, {0.8f, 0.05f, 6}, kWhite);
  AddPaint(pad, mesh.Box({0, 0.02f, 0}, {2.8f, 0.05f, 0.8f}, kWhite));
  Note(Pass);
  return *this;
}

Track& Track::Hurdle() {
  AddObstacle(Piece("Hurdle"), Obstacle::Hurdle, kForward * 4.0f, kWidth);
  // The hurdle and its cue are placed from the deck's near edge, so both must come before Deck
  // moves the pose 8 m on.
  Note(Vault, kForward * 4.0f, kForward * 4.3f);
  return Deck(8);
}

Track& Track::Up(Obstacle kind) {
  constexpr float kDepth = 2.5f;
  SceneObject& piece = Piece("Climb");
  AddPier(piece, {-kWidth / 2, 0}, {kWidth / 2, kDepth});
  AddObstacle(piece, kind, kZero, kWidth, kDepth);
  Note(Vault, kZero, kUp * HeightOf(kind));
  Advance({0, HeightOf(kind), kDepth});
  return *this;
}

// Seen from behind the runner, one floor would otherwise run on into the next. The edge is unguarded
// across the whole width of its paint: the guard keeps a runner 0.5 m in from a floor's side, so a
// narrower stretch would end just where a runner sliding along that side comes to the edge.
void Track::MarkEdge() {
  constexpr int kStripes = 8;
  constexpr float kReach = 1.2f;  // Before and beyond the edge, in metres: more than a frame's run.
  const float paint = lastWidth_ - 0.1f;
  // The box is given by its half sizes along the world's axes. A yaw of 90 turns {2.45, 1, 1.2}
  // into {1.2, 1, -2.45}, hence Abs. This fits the floor only while the course turns by right
  // angles.
  course_.takeOffs.push_back({pose_.position, Abs(pose_.rotation * Vec3{paint / 2, 1, kReach})});
  MeshBuilder mesh;
  AddPaint(Piece("Edge"), mesh.Tiles({0, 3 * kPaint, -0.36f}, {paint, lastWidth_ / kStripes},
                                     lastWidth_ / kStripes, palette::kInk, kWhite));
}

Track& Track::Gap(float length, float rise) {
  if (lastWidth_ > 0) MarkEdge();
  Note(Leap, kZero, {0, rise, length});
  Advance({0, rise, length});
  return *this;
}

Track& Track::Beam(float length, float sideways) {
  Advance(kRight * sideways);
  SceneObject& beam =
      AddBlock(Piece("Beam"), "Beam", {0, -0.12f, length / 2}, {0.5f, 0.24f, length}, palette::kBalance);
  beam.tag = "NarrowBeam";
  beam.Get<Renderer>()->SetMaterial(SurfaceMaterial(kWoodSurface));
  Note(Stand, kBack * 2.4f);
  Note(Pass, kForward * 0.8f);
  Note(Pass, kForward * (length + 1));
  // Undoes the step aside taken at the start, so the next floor is back on the middle line.
  Advance({-sideways, 0, length});
  return *this;
}

Track& Track::Swing(int bars) {
  MarkEdge();
  SceneObject& piece = Piece("Bars");
  // Starts one step short, because the loop steps before it hangs a bar: the first is 2 m up and
  // 2.8 m out. The landing is measured from the last bar, so at least one is needed.
  Vec3 middle = Vec3{0, 2, 2.8f} - kSwingBarStep;
  for (int i = 0; i < bars; ++i) {
    middle += kSwingBarStep;
    AddSwingBar(piece, middle + kLeft * 1.5f, middle + kRight * 1.5f, -pose_.position.y);
  }
  const Vec3 landing = middle + Vec3{0, -2, 1.2f};
  Note(Cue::Move::Swing, kZero, landing);
  Advance(landing);
  return *this;
}

// The face is that of whatever is laid next.
Track& Track::LedgeWall(float height, std::initializer_list<float> holds) {
  SceneObject& piece = Piece("Ledges");
  // The holds on the way up cannot be climbed out of, which leaves the ledge at full height as the
  // only way off the wall.
  for (const float y : holds) AllowClimbingUp(AddLedge(piece, {-1.5f, y, 0}, {1.5f, y, 0}), false);
  AddLedge(piece, {-kWidth / 2 + 0.1f, height, 0}, {kWidth / 2 - 0.1f, height, 0});
  Note(ClimbOut);
  Advance(kUp * height);
  return *this;
}

Track& Track::Ledge() {
  Note(Vault);
  return LedgeWall(2.6f, {});
}

Track& Track::LeapToLedge() { return Gap(2.6f).LedgeWall(1.8f, {}); }

Track& Track::Tower() {
  // One cue for each grip: a vault to 2.6 m, a reach of 0.7 to 3.3, then jumps of 1.25 to 4.55 and
  // to the top at 5.8. LedgeWall adds the climb out.
  for (const Cue::Move move : {Vault, ReachUp, JumpUp, JumpUp}) Note(move);
  return LedgeWall(5.8f, {2.6f, 3.3f, 4.55f});
}

// A wall too tall to climb, but for its far right end.
Track& Track::Traverse() {
  // The exit is half a floor's width past the wall's end, at 7.3, so the left side of the next
  // floor begins where the tall wall stops.
  constexpr float kGrip = 2.6f, kTallEnd = 4.8f, kExit = kTallEnd + kWidth / 2;
  SceneObject& piece = Piece("Traverse");
  AddWall(piece, {-kWidth / 2, -pose_.position.y, 0}, {kTallEnd, 7, 3});
  AllowClimbingUp(AddLedge(piece, {-1.8f, kGrip, 0}, {3.6f, kGrip, 0}), false);
  // The first hold ends at 3.6 and this one begins at 4.5, which is the jump to the right. It
  // straddles the wall's end and allows no climbing, so the runner has to shimmy on past 5.1 to
  // get up.
  AllowClimbingUp(AddLedge(piece, {kTallEnd - 0.3f, kGrip, 0}, {kTallEnd + 0.3f, kGrip, 0}), false);
  AddLedge(piece, {kTallEnd + 0.3f, kGrip, 0}, {kTallEnd + 4.5f, kGrip, 0});
  Note(Vault);
  Note(Shimmy, kRight * 3.3f);
  Note(JumpRight);
  Note(Shimmy, kRight * 6.6f);
  Note(ClimbOut);
  Advance({kExit, kGrip, 0});
  return *this;
}

}  // namespace content

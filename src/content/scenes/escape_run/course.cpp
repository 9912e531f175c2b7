/*
 * Holds the plan of the whole escape as a table and lays it out as a course. Each row names a
 * section and carries a small function that strings pieces onto the Track. AddCourse runs through
 * the rows in order, and since each section carries on from where the track has got to, moving a
 * row shifts everything after it. The island is added last, once the footprints of all the pieces
 * are known.
 */
#include "content/scenes/escape_run/course.h"

#include "content/scenes/escape_run/island.h"
#include "content/scenes/escape_run/track.h"

namespace content {
namespace {

using enum District;
using enum Obstacle;

// Half a plaza south of the origin, and 4.5 up, which is 3.6 above the acid.
constexpr Vec3 kStart{0, 4.5f, -kPlazaSize / 2};
// Degrees, added to the heading so far; left is negative.
constexpr float kLeftTurn = -90, kRightTurn = 90;

// One row of the table. The lambdas capture nothing, so they convert to plain function pointers
// and the table can be constexpr. Headings add up over the rows, with each Corner inside a section
// counted too, and the sum has to stay between -90 and 90. The moat turns to 90, for example, and
// the corner on the plank walk brings the way back to 0. Two right turns in a row would send it
// south.
struct Plan {
  const char *name, *hint;
  District district;
  float turn;  // On its plaza. The way never heads back south, so it cannot cross itself.
  uint32_t walls;
  void (*lay)(Track&);
};

// clang-format off
constexpr Plan kPlans[] = {
    {"Cell block", "Follow Bolt, and hold Jump at anything orange", Cells, 0, 0xB9B3D9,
     [](Track& t) { t.Cells(40).Deck(8).Hurdle().Hurdle().Deck(8).Hurdle().Deck(4); }},
    {"Canteen stairs", "Jump climbs whatever is orange, however tall", Cells, 0, 0xF0B98C,
     [](Track& t) { t.Deck(5).Up(Step).Deck(4).Up(Box).Deck(4).Up(Block).Hurdle().Up(Wall).Deck(4).Ramp(-4).Deck(3); }},
    {"Acid moat", "Hold Jump as you run at a chequered edge", Works, kRightTurn, 0x9FB7E8,
     [](Track& t) { t.Deck(5).Gap(2).Deck(7).Gap(2.5f).Deck(7).Gap(3).Deck(7).Gap(3).Deck(7).Gap(3.5f).Deck(5); }},
    {"Plank walk", "Line up with a teal beam and walk across", Works, 0, 0xD9A5D0,
     [](Track& t) { t.Deck(3).Beam(6).Deck(4).Beam(7, 1.5f).Corner(kLeftTurn).Beam(7, -1.5f).Deck(4).Beam(8, 1.2f).Deck(3); }},
    {"Bowling alley", "Let each ball go by, then run", Cells, 0, 0xC9B8E8,
     [](Track& t) { t.CrossingBall(1, 4).CrossingBall(-1, 5).Hurdle().CrossingBall(1, 6).CrossingBall(-1, 7); }},
    {"Laundry wall", "Jump grabs a yellow ledge, forward climbs up", Roofs, kLeftTurn, 0x8FCFD9,
     [](Track& t) { t.Deck(6).Ledge().Deck(7).Ledge().Deck(6).Gap(2.5f, -0.7f).Deck(6).Ledge().Deck(4).Ramp(-4).Deck(3); }},
    {"Rotten boards", "They give way soon after you land. Keep going!", Works, 0, 0xA9C4A0,
     [](Track& t) { t.Deck(5).Gap(2).RottenBoards(3).Gap(2).Deck(6).Gap(2.5f).RottenBoards(2.6f).Gap(2.5f).RottenBoards(2.6f)
                     .Gap(2.5f).RottenBoards(2.6f).Gap(2.5f).Deck(4).Ramp(-3).Deck(2); }},
    {"Gatehouse", "Step on the blue buttons to open the way", Walls, kRightTurn, 0xE3C9A0,
     [](Track& t) { t.Deck(3).Gate(1).Hurdle().Drawbridge(-1).Deck(4); }},
    {"Rooftops", "Leap up, down and over", Roofs, 0, 0xE89F9F,
     [](Track& t) { t.Deck(4).Up(Box).Deck(4).Gap(2.5f, 0.8f).Deck(5).Gap(2.5f, 0.8f).Hurdle().Gap(3, -0.7f).Deck(3)
                     .Corner(kRightTurn).Gap(3).Pillar(4).Gap(2.5f, 0.8f).Deck(4).Up(Block).Deck(2); }},
    {"Monkey bars", "Leap at the yellow bars and keep Jump held", Roofs, 0, 0xB9A3E3,
     [](Track& t) { t.Deck(6).Swing(2).Deck(8).Swing(3).Deck(5).Up(Box).Deck(6).Swing(4).Deck(6); }},
    {"The mixers", "Slip in right behind each spiked arm", Works, kLeftTurn, 0x9FC2D9,
     [](Track& t) { t.Deck(4).Sweeper(55).Deck(6).Sweeper(65).Deck(4).Gap(3).Deck(6).Sweeper(75).Deck(3).Ramp(-2).Deck(2); }},
    {"Long ledge", "Edge to the right, and add Jump at the break", Walls, kLeftTurn, 0xD9B3A6,
     [](Track& t) { t.Deck(7).Traverse().Deck(8).LeapToLedge().Deck(6).Ramp(-4.4f).Deck(3); }},
    {"Boulder run", "Dash from bay to bay between the balls", Walls, 0, 0xB3BEDB,
     [](Track& t) { t.BoulderRun().Deck(3); }},
    {"Pipe works", "Beams, boards and leaps, one after another", Works, kRightTurn, 0xE0B0C8,
     [](Track& t) { t.Deck(3).Beam(6, -1).Deck(5).Gap(2.5f).RottenBoards(2.3f).Gap(2.5f).Pillar().Gap(3).Pillar().Gap(2.5f)
                     .RottenBoards(2.3f).Gap(2.5f).Deck(4).Beam(7, 1).Deck(3); }},
    {"Bell tower", "Forward reaches up. Add Jump for far holds", Roofs, 0, 0xF0C987,
     [](Track& t) { t.Deck(4).Up(Block).Deck(6).Tower().Deck(7).Gap(3, -0.7f).Deck(6).LeapToLedge().Deck(5); }},
    {"Sea wall", "Swing high, then mind the balls", Walls, kRightTurn, 0xA6B8E8,
     [](Track& t) { t.Deck(5).Swing(3).Deck(4).CrossingBall(-1, 7).Ramp(-3).Hurdle().Swing(4).Deck(3).CrossingBall(1, 8); }},
    {"Last dash", "All you have learnt. The helicopter is near!", Works, kLeftTurn, 0xC7A6E8,
     [](Track& t) { t.Hurdle().Gap(2.5f).RottenBoards(2).Gap(2.5f).RottenBoards(2).Gap(3).Deck(6).Sweeper(75).Deck(3).Beam(6).Deck(6)
                     .Swing(3).Deck(6).LeapToLedge().Deck(4); }},
    {"Helipad", "Climb aboard!", Walls, 0, 0xB9B3D9, [](Track& t) { t.Helipad(); }},
};
// clang-format on

}  // namespace

Course& AddCourse(bool night) {
  // The track writes into this component, so it is made first.
  Course& course = SceneObject::Create("Course").Add<Course>();
  Track track(course, kStart);
  // For each section, the index of its first footprint. A section's pieces run from there up to
  // the next entry, or to the end of the list for the last one.
  std::vector<size_t> firstPieces;
  for (const Plan& plan : kPlans) {
    // Noted before BeginSection, so that whatever this call lays is counted with the new section
    // and not with the one before.
    firstPieces.push_back(course.footprints.size());
    // Has to come before the row's own function, which builds onto the section opened here.
    track.BeginSection({plan.name, plan.hint, plan.district}, plan.turn, Rgb(plan.walls));
    plan.lay(track);
  }
  // Needs the complete list of footprints, so it cannot move into the loop.
  AddIsland(course, firstPieces, night);
  return course;
}

}  // namespace content

/*
 * Plays the yard with its computer-driven runners: first it observes those in the meadow and on
 * the lapping course, then it leads the chaser over one obstacle after another and waits for it at
 * each. A per-frame hook in Watch keeps a record for each runner and checks progress, way points
 * and holds throughout, while the scripted parts read the same records for their own checks. The
 * parts share one player and begin where the part before left it, so their order matters. Watch
 * must be made after the scene is launched, because it collects the runners once, in its
 * constructor.
 */
#include "content/scenes/yard/parkour_stations.h"
#include "content/scenes/yard/runner_course.h"
#include "game/core/camera/see_through.h"
#include "game/parkour_ai/ai_controller.h"
#include "playtest/body_watch.h"
#include "playtest/parkour_pilot.h"
#include "playtest/yard_stations.h"

namespace playtest {
namespace {

using enum KeyCode;
using namespace content;
using namespace Kelvo_ParkourAI;

// The play walks to kCallPad to scare the shy runner and to kMeetPad to draw the friend. It goes
// to kChasePad before it leads the chaser, and to kSafePad before it expects the chaser to stay
// behind.
constexpr Vec3 kChasePad{27, 0, -14}, kSafePad{27, 0, -29}, kCallPad{15, 0, -16}, kMeetPad{7, 0, -16};
constexpr float kProgress = 0.3f;    // Nearer to its goal than ever, by this much, in metres.
constexpr float kNewGoal = 1;        // A goal that has moved this far is a new one.
constexpr float kLongestStall = 5;   // Seconds without progress, with nobody in the way.
constexpr float kLongestBlock = 12;  // The same, with somebody in the way.

// What one runner has been seen to do.
struct Record {
  bool hanging() const { return brain->Get<ParkourAI>()->IsHanging; }
  bool busy() const { return brain->Get<ParkourAI>()->ControlledByParkour() || brain->isFalling; }
  Ref<ClimbPoint> hold() const { return brain->Get<ClimbAI>()->currentPoint(); }
  Vec3 position() const { return brain->position(); }

  Ref<AIController> brain;
  // Grows for the whole life of the Watch, so ExpectDid asks whether a state was seen at some time
  // so far, not whether it was seen in the latest part.
  std::set<std::string> states;
  std::set<const SceneObject*> ledges;
  // `lastPlace` is where `travelled` was last added to, and `goal` is the destination at the last
  // reset of the timers; neither is simply last frame's value.
  Vec3 lastPlace, goal;
  // -1 stands for no way point seen yet. At the end of the play `laps` + 1 must exceed the minutes
  // played: after 250 s that is 4.17, so four laps are needed.
  int wayPoint = -1, laps = 0;
  // `stalled` and `blocked` are seconds since the last progress, split by whether somebody was
  // near. They are reset together.
  float travelled = 0, nearest = 0, stalled = 0, blocked = 0;  // `nearest` to the goal so far.
  bool shimmied = false;
};

class Watch {
 public:
  // Records are keyed by object name, so two runners of one name would share a record. `lastPlace`
  // starts at the runner's position, so that the first frame adds no travel.
  explicit Watch(ParkourPilot& pilot) : pilot(pilot), play(pilot.play) {
    play.Limit("longest_stall_s", {.most = kLongestStall});
    play.Limit("longest_block_s", {.most = kLongestBlock});
    for (const Ref<AIController>& brain : FindAll<AIController>())
      records_[brain->object().name] = {.brain = brain, .lastPlace = brain->position()};
    // The hook holds `this`, so a Watch has to stay where it was made for as long as the hook is
    // in the list.
    play.eachFrame.push_back([this] {
      for (auto& [name, record] : records_) Note(name, record);
    });
  }
  // Empties the whole list, hooks added by others included, so per-frame checks end when the Watch
  // does.
  ~Watch() { play.eachFrame.clear(); }

  // An unknown name throws instead of adding an empty record with no brain, which the next frame's
  // hook would then try to read.
  Record& operator[](const std::string& name) { return records_.at(name); }
  void ExpectDid(const std::string& name, std::initializer_list<const char*> states) {
    for (const char* state : states)
      play.Expect(records_.at(name).states.contains(state), "{} plays \"{}\"", name, state);
  }

  ParkourPilot& pilot;
  Playtest& play;

 private:
  void Note(const std::string& name, Record& record) {
    NoteMoves(name, record);
    // The index is compared with the last one seen, so the arrival check runs only on the frame in
    // which it changes.
    if (record.brain->currentWayPoint != record.wayPoint) NoteWayPoint(name, record);
    if (record.hold()) NoteHold(name, record);
  }

  void NoteMoves(const std::string& name, Record& record) {
    const Animator& animator = *record.brain->Get<Animator>();
    // Takes the state being entered, gathered each frame, so that a move too short to be caught by
    // a scripted check still leaves its name.
    record.states.emplace(animator.nextState().name);
    record.shimmied |= record.brain->Get<ClimbAI>()->ikEnabled;
    // Measured from `lastPlace`, which stays put until the runner is more than 0.3 m away.
    // Trembling on the spot adds nothing, yet slow walking counts: at 0.2 m a frame, the first
    // frame adds nothing and the second adds 0.4.
    const float moved = Distance(record.position(), record.lastPlace);
    if (moved > 0.3f) {
      record.travelled += moved;
      record.lastPlace = record.position();
    }
    NoteProgress(name, record);
  }

  // Moving counts only where it brings the runner nearer to where it is going, so shuffling does not.
  void NoteProgress(const std::string& name, Record& record) {
    const Vec3 goal = record.brain->Get<NavMeshAgent>()->destination();
    const float toGo = Distance(record.position(), goal);
    // `nearest` changes only on a reset, so small gains add up: from 5 m, reaching 4.8 keeps the
    // clocks running and reaching 4.6 restarts them. Having no wish to move, or a goal more than 1
    // m from the old one, restarts them too.
    if (!WantsToMove(record) || Distance(goal, record.goal) > kNewGoal || toGo < record.nearest - kProgress) {
      record.goal = goal;
      record.nearest = toGo;
      record.stalled = record.blocked = 0;
    } else {
      (IsBlocked(record) ? record.blocked : record.stalled) += Time::delta();
    }
    play.WorstFigure("longest_stall_s", record.stalled);
    play.WorstFigure("longest_block_s", record.blocked);
    // The two clocks do not reset each other. A runner stalled for 4 s, blocked for 3 s and
    // stalled for 2 s more has stalled for 6 s and fails, unless it made progress in between.
    play.Expect(record.stalled <= kLongestStall && record.blocked <= kLongestBlock,
                "{} gets on toward ({:.1f}, {:.1f}, {:.1f}), not stuck at ({:.1f}, {:.1f}, {:.1f})", name,
                goal.x, goal.y, goal.z, record.position().x, record.position().y, record.position().z);
  }

  // A runner with no way on also takes its next way point, from wherever it has got to.
  void NoteWayPoint(const std::string& name, Record& record) {
    const auto& stops = record.brain->followWayPoints->object().children();
    // Stores the new index and keeps the old one, the stop that the runner should be standing at
    // now.
    const int left = std::exchange(record.wayPoint, record.brain->currentWayPoint);
    // Nothing is checked on the first sight of an index, nor on the way back from the end, where
    // the index equals the number of stops and there is no stop to measure from.
    if (left < 0 || left == std::ssize(stops)) return;
    play.Expect(record.wayPoint == left + 1 && Distance(record.position(), stops[left]->position()) < 1,
                "{} gets to way point {}, and takes the next", name, left);
    // A lap counts when the index reaches the number of stops. With eight stops, going from 7 to 8
    // adds one, and the later change from 8 returns above.
    record.laps += record.wayPoint == std::ssize(stops);
  }

  void NoteHold(const std::string& name, Record& record) {
    // The point's parent is kept, not the point, so shimmying between points of one ledge adds a
    // single entry.
    record.ledges.insert(record.hold()->object().parent().get());
    play.Expect(record.hold()->hasOwner && record.hold() != pilot.climbing->currentPoint(),
                "{} has its point to itself", name);
    // Holds are read live from the other brains, so it does not matter which runners have been
    // noted this frame. One that holds nothing differs from this hold and passes.
    for (const auto& [otherName, other] : records_)
      play.Expect(&other == &record || other.hold() != record.hold(), "{} and {} hold different points", name,
                  otherName);
  }

  // A runner in the middle of a move or a fall counts even when told to stop, so getting stuck on
  // a wall is timed as well. The extra 0.1 m keeps one that has arrived at its stopping distance
  // from being timed.
  static bool WantsToMove(const Record& record) {
    const NavMeshAgent& agent = *record.brain->Get<NavMeshAgent>();
    return record.busy() || (record.brain->followType != FollowType::Stop &&
                             agent.remainingDistance() > agent.stoppingDistance + 0.1f);
  }

  // Somebody is within a climbing move of it.
  bool IsBlocked(const Record& record) const {
    const auto near = [&](Vec3 place) { return Distance(place, record.position()) < 2; };
    // The record itself is left out, since its distance to itself is 0 and would make each runner
    // look blocked.
    return near(pilot.position()) || std::ranges::any_of(records_, [&](const auto& other) {
             return &other.second != &record && near(other.second.position());
           });
  }

  std::map<std::string, Record> records_;
};

// Runs before the chase, with the player still where the scene put it, because the first checks
// need nobody near the shy runner.
void VisitTheMeadow(Watch& watch) {
  Pilot& pilot = watch.pilot;
  Playtest& play = watch.play;
  const Record &shy = watch["Shy"], &friendly = watch["Friend"], &wanderer = watch["Wanderer"],
               &shadow = watch["Shadow"];
  play.Wait(6);
  play.Expect(friendly.travelled < 1 && shy.travelled < 1,
              "the stopped runner stands, and so does the shy one with nobody near");
  play.Expect(wanderer.travelled > 6, "the wanderer wanders");
  play.Until(
      "the shadow catches up with the wanderer",
      [&] { return Distance(shadow.position(), wanderer.position()) < 2; }, 15);

  pilot.GoTo(kCallPad);
  play.Until(
      "the shy one backs off",
      [&] { return shy.travelled > 1 && Distance(shy.position(), pilot.position()) > 7; }, 3);
  pilot.Look(friendly.position() - pilot.position());
  play.Shot("meadow");
  pilot.GoTo(kMeetPad);
  // Kept as a copy before the player walks off, so the last check shows the friend finishing the
  // trip she began and not following the player to the new place.
  const Vec3 meeting = friendly.brain->Get<NavMeshAgent>()->destination();
  play.Expect(friendly.travelled > 2 && Distance(meeting, kMeetPad) < 1.5f, "the friend is on her way");
  pilot.GoTo({20, 0, -13});
  play.Until(
      "the friend goes on to her last destination",
      [&] { return Distance(friendly.position(), meeting) < 1.3f; }, 15);
}

void WatchTheLappers(Watch& watch) {
  Playtest& play = watch.play;
  watch.pilot.GoVia({{30, 0, -9}, {47, 0, -15}});
  watch.pilot.Look({1, 0, -1.6f});
  const Record &first = watch["Lapper 1"], &second = watch["Lapper 2"];
  // Way point 3 is the one they are heading for while on that wall. Hanging alone would also be
  // true on other walls, so both conditions are needed for each lapper.
  const auto onFirstWall = [](const Record& record) {
    return record.hanging() && record.brain->currentWayPoint == 3;
  };
  play.Until(
      "the lappers climb one wall together", [&] { return onFirstWall(first) && onFirstWall(second); }, 70);
  play.Shot("two on a wall");
  // The lappers are waited for in turn, each until it rests at the end, and only then are its
  // states checked: by that time it has been over the whole course.
  for (const char* name : {"Lapper 1", "Lapper 2"}) {
    play.Until(
        "a lap ends", [&] { return watch[name].brain->isWaitingAtEnd; }, 70);
    watch.ExpectDid(name, {"VaultOver", "VaultOn", "Predictive Jump", "Predictive JumpM", "IdleToBracedHang",
                           "ClimbTree", "BracedHangClimb", "PredictiveToFreehang",
                           "predictiveJumpBackFreeHang", "DropToHang", "JumpFromHang", "predictiveJumpBack"});
    play.Expect(watch[name].shimmied, "{} shimmies", name);
  }
}

constexpr float kCaughtUp = 1.5f;  // Metres from the player, standing at the player's level.

// Time for a run at half the chaser's pace, and for the climbs, leaps and drops on the way.
double ChaseLimit(const Record& chaser, Vec3 player) {
  constexpr double kMoves = 10;
  // Half the agent's speed, over the straight distance. At speed 4 and 20 m away the pace is 2,
  // which gives 10 + 10 = 20 s.
  const float pace = chaser.brain->Get<NavMeshAgent>()->speed / 2;
  return kMoves + Distance(chaser.position(), player) / pace;
}

// The player makes room at `spot` and looks back.
void AwaitChaser(Watch& watch, Vec3 spot, const std::string& where) {
  Pilot& pilot = watch.pilot;
  Playtest& play = watch.play;
  const Record& chaser = watch["Chaser"];
  pilot.GoTo(spot);
  // Being near is not enough: a chaser still climbing, or one standing on the ground just below
  // the player, has not caught up. The height may differ by less than 0.2 m.
  const auto caughtUp = [&] {
    return !chaser.busy() && Distance(chaser.position(), pilot.position()) < kCaughtUp &&
           std::abs(chaser.position().y - pilot.position().y) < 0.2f;
  };
  // The clock starts once the player has reached the spot, and the limit is worked out from where
  // the chaser is at that moment.
  const double start = play.seconds(), limit = ChaseLimit(chaser, pilot.position());
  for (; !caughtUp(); play.Frames()) {
    play.Expect(play.seconds() - start < limit,
                "the chaser gets within {} m of the player at {} in {:.0f} s, but it is at ({:.2f}, {:.2f}, "
                "{:.2f}), {:.2f} m away",
                kCaughtUp, where, limit, chaser.position().x, chaser.position().y, chaser.position().z,
                Distance(chaser.position(), pilot.position()));
    // Aimed afresh each frame, as the chaser keeps moving.
    pilot.Steer(chaser.position() - pilot.position());
  }
  const double took = play.seconds() - start;
  // Limits differ from catch to catch, so the reported one must belong to the slowest. After 8 s
  // of an allowed 18, a catch of 6 s leaves the limit alone, and one of 9 s of an allowed 25 makes
  // it 25.
  if (took >= play.figure("slowest_catch_s")) play.Limit("slowest_catch_s", {.most = limit});  // Its own.
  play.WorstFigure("slowest_catch_s", took);
  play.Shot(where);
  play.Frames();
}

// Whether the player's body fits, standing at `spot`: a corner behind a post is no place to wait.
bool HasRoomAt(const Pilot& pilot, Vec3 spot) {
  const auto body = pilot.body->Get<CharacterController>();
  const float radius = body->radius();
  // The lower ball is raised 0.05 m so that the floor underfoot does not count as an obstacle.
  // With radius 0.2 and height 1.7 the centres lie at 0.25 and 1.5, and the capsule spans 0.05 to
  // 1.7 above `spot`.
  return !Physics::AnyInCapsule(spot + kUp * (radius + 0.05f), spot + kUp * (body->height() - radius), radius,
                                LayerBit(0));
}

// In the corner of what the player stands on that lies farthest from the chaser, out of its way, where the
// player fits.
void AwaitChaserOnTop(Watch& watch, const std::string& where) {
  watch.pilot.Stop();
  // Needs a collider within reach under the player, hence the stop first: the cast starts 1 m
  // above the feet and its hit is used unchecked.
  const Bounds top =
      Physics::SphereCast(watch.pilot.position() + kUp, 0.2f, kDown, 2, LayerBit(0)).collider->bounds();
  // On a top narrower than that, such as the parapet, along its middle.
  const Vec3 inset = Max(top.extents - 0.6f, kZero), chaser = watch["Chaser"].position();
  // The middle stays the choice when no corner both has room and lies farther from the chaser. Its
  // height is that of the block's centre, which is why the distances are compared flat.
  Vec3 corner = top.center;
  for (const float x : {-1, 1})
    for (const float z : {-1, 1}) {
      // Raised to the top surface, because HasRoomAt tests the body at the spot's real height.
      const Vec3 other = WithY(top.center + Vec3{x * inset.x, 0, z * inset.z}, top.max().y);
      if (HasRoomAt(watch.pilot, other) && Length(Flat(other - chaser)) > Length(Flat(corner - chaser)))
        corner = other;
    }
  AwaitChaser(watch, corner, where);
  // Back to the middle, so the next move starts from the same place whichever corner was chosen.
  watch.pilot.GoTo(top.center);
}

// Where the ledge guard stops the player.
void AwaitChaserAtTheEdge(Watch& watch, Vec3 direction, const std::string& where) {
  ParkourPilot& pilot = watch.pilot;
  pilot.RunAlong(direction, "the edge stops it", [&] { return pilot.locomotion->isOnLedge; });
  pilot.Stop();
  AwaitChaser(watch, pilot.position(), where);
}

// Leaves at the player's present x to the line z = -4, and comes to the lane from 4 m behind its
// start, so the last leg already runs forward along it.
void GoToLane(Pilot& pilot, Vec3 lane) {
  pilot.GoVia({{pilot.position().x, 0, -4}, lane + kBack * 4.0f, lane});
}

// Call it with the chaser standing beside the player, as after AwaitChaser: the direction is taken
// once and used for both looks.
void ExpectToSeeThroughTheChaser(Watch& watch) {
  const Record& chaser = watch["Chaser"];
  const auto dissolveLooking = [&](Vec3 direction, const char* shot) {
    watch.pilot.Look(direction);
    // Gives the camera time to come round and the chaser's material time to change before it is
    // read.
    watch.play.Wait(0.5f);
    watch.play.Shot(shot);
    watch.play.Frames();
    return chaser.brain->Get<Kelvo_ThirdPerson::SeeThrough>()->figure->sharedMaterial()->dissolve;
  };
  const Vec3 toChaser = chaser.position() - watch.pilot.position();
  // Looking away from the chaser puts it between the camera and the player, where it must fade;
  // looking toward it puts it behind the player, where it must not.
  watch.play.Expect(dissolveLooking(-toChaser, "through the chaser") > 0.5f,
                    "the chaser does not hide the player");
  watch.play.Expect(dissolveLooking(toChaser, "at the chaser") == 0, "the chaser is solid beyond the player");
}

void LeadOverTheVaults(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  GoToLane(pilot, kVaultLane);
  AwaitChaser(watch, kVaultLane, "the lanes");
  ExpectToSeeThroughTheChaser(watch);
  pilot.Vault(kForward, "StepUp");
  AwaitChaserOnTop(watch, "the step");
  pilot.Vault(kForward, "VaultOver");
  AwaitChaser(watch, kVaultLane + kForward * 15.5f, "the hurdle");
  pilot.Vault(kForward, "VaultOn");
  AwaitChaserOnTop(watch, "the box");
  // Two climbs with no wait between them, so the chaser has to find its way over both to reach the
  // player.
  pilot.Vault(kForward, "ClimbBlock");
  pilot.Vault(kForward, "ClimbWall");
  AwaitChaserOnTop(watch, "the wall");
  pilot.Leap(kForward, "FallingToRoll");
  AwaitChaser(watch, kVaultLane + Vec3{4, 0, 42}, "the lawn");
  watch.ExpectDid("Chaser", {"StepUp", "VaultOver", "VaultOn", "ClimbBlock", "ClimbWall"});
}

void LeadOverTheRoofs(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  GoToLane(pilot, kRoofLane);
  pilot.Pass(kRoofLane + kForward * 10.0f);
  AwaitChaserOnTop(watch, "roof 1");
  // Six leaps, from roof 1 to roof 7. The narrow parapet comes next and has its own landing state,
  // so it stands outside the loop.
  for (int roof = 2; roof <= 7; ++roof) {
    pilot.Leap(kForward, "LandAndStepForward");
    AwaitChaserOnTop(watch, Format("roof {}", roof));
  }
  pilot.Leap(kForward, "LandOnSpot");
  AwaitChaserOnTop(watch, "the parapet");
  pilot.Leap(kForward, "LandAndStepForward");
  AwaitChaserOnTop(watch, "the last roof");
  pilot.Leap(kForward, "LandFromFall");
  AwaitChaser(watch, {kRoofLane.x + 5, 0, pilot.position().z}, "the end of the roofs");
}

// The player may already hang lower down when this is called, so hanging is not enough: with
// `height` 6 the hold must be above 5.9.
void JumpUpTo(ParkourPilot& pilot, float height) {
  pilot.Begin({W, Space});
  pilot.play.Until(
      "the catch of the ledge above", [&] { return pilot.hanging() && pilot.hold().y > height - 0.1f; }, 3);
  pilot.Finish();
}

void LeadUpTheTower(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  Playtest& play = watch.play;
  const Record& chaser = watch["Chaser"];
  GoToLane(pilot, kTowerLane);
  pilot.GoTo(kTowerLane + Vec3{0.9f, 0, 3});
  pilot.Vault(kForward, "IdleToBracedHang");
  pilot.Move({W}, "ClimbTree");
  pilot.Move({W, D, Space}, "ClimbTree");
  JumpUpTo(pilot, 6);
  // `hanging()` comes first so that the chaser's hold is read only when it has one. A move still
  // in progress does not count as hanging beside the player.
  const auto hangsBeside = [&] {
    return chaser.hanging() && !chaser.brain->Get<ParkourAI>()->InAction &&
           Distance(chaser.hold()->position(), pilot.hold()) < 1.6f;
  };
  play.Until("the chaser climbs after the player", hangsBeside, 15);
  // The chaser's place before the player shimmies. Without it the next wait could pass at once,
  // with the chaser still where it was and the player not yet far enough away.
  const Vec3 waited = chaser.position();
  for (int i = 0; i < 2; ++i) pilot.Move({D}, "ClimbTree");
  play.Until(
      "the chaser follows along the ledges",
      [&] { return hangsBeside() && Distance(chaser.position(), waited) > 0.5f; }, 8);
  play.Shot("followed along a ledge");
  pilot.Move({W}, "BracedHangClimb");
  AwaitChaser(watch, kTowerLane + Vec3{4.5f, 0, 11.5f}, "the tower's top");
  AwaitChaser(watch, kTowerLane + Vec3{5.5f, 0, 15.5f}, "the high balcony");
  pilot.GoVia({kTowerLane + Vec3{5.5f, 0, 11.5f}, kTowerLane + Vec3{2, 0, 11}});
  AwaitChaserAtTheEdge(watch, kBack, "the roof edge");
  pilot.GoTo(kTowerLane + Vec3{4.5f, 0, 11.5f});
  pilot.Leap(kRight, "FallingToRoll");
  AwaitChaser(watch, kTowerLane + Vec3{14, 0, 4}, "the tower's foot");
  pilot.GoTo(kTowerLane + Vec3{7.5f, 0, 15});
  pilot.Look(kLeft);
  pilot.Move({Space}, "IdleToFreeHang");
  pilot.Move({W}, "FreeHangClimb");
  AwaitChaserOnTop(watch, "the low balcony");
  pilot.Leap(kRight, "LandAndStepForward");
}

void LeadOverTheSwings(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  GoToLane(pilot, kSwingLane);
  // Forgets the tower's ledges, so that the count after the swing covers only the bars. That count
  // must also come before the last wall, whose ledge would add to it.
  watch["Chaser"].ledges.clear();
  pilot.Pass(kSwingLane + kForward * 10.0f);
  AwaitChaserOnTop(watch, "the roof before the bars");
  pilot.Swing(kForward);
  AwaitChaserOnTop(watch, "the roof beyond the bars");
  watch.play.Expect(watch["Chaser"].ledges.size() == 3, "the chaser takes the three bars");
  AwaitChaserAtTheEdge(watch, kForward, "the edge of the roof beyond the bars");
  pilot.Leap(kForward, "PredictiveToBracedhang");
  pilot.Move({W}, "BracedHangClimb");
  AwaitChaserOnTop(watch, "the last wall");
  pilot.Leap(kRight, "FallingToRoll");
  pilot.Stop();
}

// Up the runners' own wall, and over their bar, which a chaser takes in one swing.
void LeadOverTheCourse(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  // Turns the course's own x and z into yard coordinates, so the stops below keep to the course
  // wherever it is placed.
  const auto at = [](float x, float z) { return kRunnerCourse.TransformPoint({x, 0, z}); };
  const auto wayIsClear = [&] {
    // The one farther behind must be at 6: way points 6 and 7 pass, 5 and 7 do not. The player
    // then does not meet the lappers on their wall.
    return std::min(watch["Lapper 1"].brain->currentWayPoint, watch["Lapper 2"].brain->currentWayPoint) == 6;
  };
  pilot.GoVia({{pilot.position().x, 0, -8}, at(-6, 16.5f)});
  watch.play.Until("the lappers have passed", wayIsClear, 60);
  pilot.GoTo(at(1.3f, 16.5f));
  pilot.Vault(kRight, "IdleToBracedHang");
  JumpUpTo(pilot, 4);
  pilot.Move({W}, "BracedHangClimb");
  AwaitChaserOnTop(watch, "the course's first house");
  pilot.GoTo(at(0, 21));
  pilot.Leap(kRight, "LandAndStepForward");
  AwaitChaserOnTop(watch, "the course's second house");
  pilot.Swing(kRight);
  AwaitChaser(watch, at(-1.3f, 41), "the end of the course");
  watch.ExpectDid("Chaser", {"Freehang Forward Jump"});
  // A hold kept after the climb would go on being compared with the others' holds in NoteHold.
  watch.play.Expect(!watch["Chaser"].hold(), "the chaser holds no point on a roof");
  pilot.Leap(kBack, "FallingToRoll");
  pilot.GoVia({at(-4, 46), at(0, 46.5f)});
  pilot.Vault(kRight, "IdleToBracedHang");
  pilot.Move({W}, "BracedHangClimb");
  AwaitChaserOnTop(watch, "the shed");
  pilot.Leap(kBack, "LandAndStepForward");
}

// Up the steps, over the narrow beam, and up the diving tower to jump off its board.
void LeadOverTheStations(Watch& watch) {
  ParkourPilot& pilot = watch.pilot;
  pilot.GoVia({{77, 0, pilot.position().z}, {77, 0, -8}, {17, 0, -2}, {8, 0, 2}, {8, 0, 11}});
  AwaitChaserOnTop(watch, "the deck");
  pilot.GoVia({{9.5f, 0, 14}, {9.5f, 0, 16}});
  AwaitChaser(watch, {9.5f, 0, 18}, "the narrow beam");
  pilot.GoTo({9.5f, 0, 22.5f});
  AwaitChaserOnTop(watch, "the far deck");
  pilot.GoVia({{8, 0, 32}, {2, 0, 30}, {2, 0, 4}});
  // The route up is the station registered as "tower" by the walking play, so renaming that
  // station breaks this lead.
  YardStation::All().at("tower")(pilot);
  AwaitChaserOnTop(watch, "the diving tower");
  pilot.GoTo({-18, 0, 23.5f});
  // With E held the player steps off the edge; without it the ledge guard would stop it there.
  watch.play.Hold(E);
  pilot.RunAlong(kBack, "it steps off the board", [&] { return pilot.state() == "Jump Down"; });
  watch.play.ReleaseAll();
  pilot.Stop();
  AwaitChaser(watch, pilot.position() + kLeft * 2.0f, "the sand pit");
}

void StopTheChaser(Watch& watch) {
  watch.pilot.GoVia({{watch.pilot.position().x, 0, -30}, kSafePad});
  // The chaser gets a second to come to rest before its place is noted; after that, walking away
  // must not draw it more than 0.5 m.
  watch.play.Wait(1);
  const Vec3 stopped = watch["Chaser"].position();
  watch.pilot.GoTo({20, 0, -25});
  watch.play.Expect(Distance(watch["Chaser"].position(), stopped) < 0.5f, "the chaser stays behind");
}

void PlayYardRunners(Playtest& play) {
  play.Launch({.scene = "Yard"});
  ParkourPilot pilot(play);
  BodyWatch bodies(play, "worst_penetration_m");
  bodies.AddPlayer();
  BodyWatch runners(play, "worst_runner_penetration_m");
  // The animator may sit on the runner's own object or below it, and the body watch needs the one
  // that moves its bones.
  for (const Ref<AIController>& brain : FindAll<AIController>())
    runners.Add(Ref<SceneObject>(brain->object()), brain->object().Get<Animator>()
                                                       ? brain->object().Get<Animator>()
                                                       : brain->object().GetInChildren<Animator>());
  // Declared last, so it is destroyed first and empties the hook list while the pilot and the body
  // watches still exist.
  Watch watch(pilot);
  VisitTheMeadow(watch);
  WatchTheLappers(watch);
  pilot.GoTo(kChasePad);
  LeadOverTheVaults(watch);
  LeadOverTheRoofs(watch);
  LeadUpTheTower(watch);
  LeadOverTheSwings(watch);
  LeadOverTheCourse(watch);
  LeadOverTheStations(watch);
  StopTheChaser(watch);
  // Two who wait for each other are no stall, so this is what would show it.
  for (const char* name : {"Lapper 1", "Lapper 2"})
    play.Expect(watch[name].laps + 1 > play.seconds() / 60, "{} keeps lapping, not only {} times", name,
                watch[name].laps);
}

void StartChased(Pilot& pilot) { pilot.GoVia({kChasePad, kRunnerCourse.TransformPoint({-4, 0, 15})}); }

const Play kYardRunners("yard-runners", PlayYardRunners);
const YardStation kChased("chased", StartChased);

}  // namespace

}  // namespace playtest

/*
 * Builds animator controllers from code: one for the customers, one for a first-person hand, and a
 * wrapper that plays a lone clip. The customer's states follow its Bool and Trigger parameters,
 * with a mood laid over many of the clips. The hand's clips are made here from keyed poses,
 * written for the right hand and mirrored by `side`. The customer controller is built once and
 * shared, while each call for a hand builds a new one.
 */
#include "content/controllers/club_controllers.h"

#include "content/clips/customer_clips.h"
#include "content/clips/gaits.h"
#include "content/clips/moods.h"

namespace content {
namespace {

constexpr Mood kChatty{.surprise = 30, .jaw = 80, .speaks = true};
constexpr Mood kDelighted{.surprise = 90, .jaw = 100, .speaks = true};
constexpr Mood kGlum{.frown = 135, .worry = 100, .jaw = -30};
constexpr Mood kComplaining{.frown = 135, .worry = 100, .jaw = 50, .speaks = true};
constexpr Mood kFurious{.frown = 125, .anger = 130};
constexpr Mood kTerrified{.frown = 80, .worry = 100, .surprise = 80, .jaw = 110};

Motion WalkByMood() {
  using namespace customer_clips;
  const Motion plain = Blend1D("IsMale", {{0, Sashay()}, {1, Stroll()}});
  // Happy outranks Sad, and Sad outranks IsMale: with Happy at 1 it is Strut whatever the rest,
  // with Happy at 0 and Sad at 1 it is Trudge, and with both at 0 IsMale picks Sashay or Stroll.
  return Blend1D("Happy", {{0, Blend1D("Sad", {{0, plain}, {1, InMood(Trudge(), kGlum)}})}, {1, Strut()}});
}

// What every standing state gives way to, before its own ways out.
std::vector<Transition> Standing(std::vector<Transition> own) {
  own.insert(own.begin(),
             {{"Walk", {If("Walking")}}, {"Turn", {If("IsTurning")}, 0.1f}, {"Guard", {If("CombatState")}}});
  return own;
}

AnimatorController MakeCustomer() {
  using namespace customer_clips;
  const Transition hushed{"Idle", {IfNot("Talking")}};
  // Both need Talking and a mood. In Idle they stand before the plain Talk, whose one condition a
  // happy talker meets too.
  const Transition cheered{"Cheer", {If("Talking"), If("Happy")}},
      snubbed{"Sulk", {If("Talking"), If("Sad")}};
  AnimatorController controller;
  controller.Declare(ParameterType::Bool,
                     {"Talking", "Sad", "Happy", "IsMale", "IsTurning", "Walking", "CombatState", "Hit"});
  controller.Declare(ParameterType::Trigger, {"HitTrigger", "PunchTrigger", "MissileSit"});
  // Cheer and Sulk have no way to Walk: a walker who starts to talk happily stops to cheer, goes
  // to Idle once Talking clears, and walks on from there if Walking is still set.
  controller.states = {
      {"Idle", IdleClip(), Standing({cheered, snubbed, {"Talk", {If("Talking")}}})},
      {"Talk", InMood(Talk(), kChatty), Standing({cheered, snubbed, hushed})},
      {"Cheer", InMood(Cheer(), kDelighted), {hushed}},
      {"Sulk", InMood(Sulk(), kComplaining), {hushed}},
      {"Turn", Turn(), {{"Idle", {IfNot("IsTurning")}, 0.1f}}},
      {"Walk", WalkByMood(), {cheered, snubbed, {"Idle", {IfNot("Walking")}}}},
      {"Guard",
       InMood(Guard(), kFurious),
       {{"Idle", {IfNot("CombatState")}}, {"Jab", {If("PunchTrigger")}, 0.1f}}},
      {"Jab", InMood(Jab(), kFurious), {ExitTo("Guard")}},
      {"Rub Cheek", InMood(RubCheek(), kComplaining), Standing({ExitTo("Idle")})},
      {"Getting Up Front", InMood(GetUpFront(), kGlum), {ExitTo("Dust Off")}},
      {"Getting Up Back", InMood(GetUpBack(), kGlum), {ExitTo("Dust Off")}},
      {"Dust Off", InMood(DustOff(), kComplaining), {hushed}},
      {"Spin In Place", InMood(Spin(), kTerrified), {ExitTo("Idle")}},
      {"Agony", InMood(Agony(), kTerrified), {ExitTo("Idle")}},
      {"Sit Astride", InMood(SitAstride(), kTerrified)},
  };
  // Sit Astride has no transitions of its own, so the controller keeps a customer there once
  // seated.
  controller.fromAnyState = {{"Sit Astride", {If("MissileSit")}, 0.35f}};
  // Only from these: a trigger that was set just before a fall must not cut the get-up short.
  for (const char* state : {"Idle", "Talk", "Guard"}) {
    // The names must match states in the list above, as the result of the lookup is used at once.
    controller.FindState(state)->transitions.push_back({"Rub Cheek", {If("HitTrigger")}});
  }
  return controller;
}

// The right hand, in the camera's frame. Unturned, its thumb is up.
struct HandPose {
  Vec3 position;
  Vec3 angles;
  // From 0, open, to 1, a fist. HandClip bends by 85 degrees times this, so 0.2 gives 17.
  float curl;
};

struct HandKey {
  float at;  // A fraction of the clip.
  HandPose pose;
};

// A named event makes the clip play once; without one it loops.
ClipPtr HandClip(float side, std::string name, float seconds, const std::vector<HandKey>& keys,
                 ClipEvent event = {}) {
  CurveOf<Vec3> position, angles, curl;
  for (const auto& [at, pose] : keys) {
    // A mirror image flips x of the position but y and z of the angles: for side -1 the rest pose
    // goes from x 0.23 to -0.23, and from angles (-22, -14, 55) to (-22, 14, -55).
    position.keys.push_back({at * seconds, pose.position * Vec3{side, 1, 1}});
    angles.keys.push_back({at * seconds, pose.angles * Vec3{1, side, side}});
    curl.keys.push_back({at * seconds, {0, -85 * side * pose.curl, 0}});
  }
  AnimationClip clip{std::move(name),
                     seconds,
                     event.name.empty(),
                     {PositionTrack("Wrist", position), RotationTrack("Wrist", angles),
                      RotationTrack("Fingers", curl), RotationTrack("Tips", curl)}};
  if (!clip.loop) clip.events = {std::move(event)};
  return MakeClip(std::move(clip));
}

// The clips start and end in shared poses so that the states join: Slap In ends in `across`, where
// Slap Out begins, and Stamp, Scan and Bat leave `hold` and return to it.
AnimatorController MakeHand(float side) {
  const HandPose rest{{0.23f, -0.22f, 0.42f}, {-22, -14, 55}, 0.2f},
      fist{{0.18f, -0.17f, 0.38f}, {-42, -16, 35}, 1};
  const HandPose hold{{0.21f, -0.17f, 0.44f}, {0, -4, 0}, 0.85f},
      jab{{0.05f, -0.08f, 0.72f}, {-8, -12, 80}, 1};
  const HandPose wide{{0.4f, -0.08f, 0.45f}, {-35, 35, 0}, 0},
      across{{-0.16f, -0.1f, 0.55f}, {-30, -50, 0}, 0};
  const HandPose press{{0.06f, -0.1f, 0.66f}, {-55, -6, 0}, 0.85f},
      cocked{{0.36f, -0.12f, 0.36f}, {-25, 30, -25}, 0.85f};
  const HandPose swung{{-0.12f, -0.16f, 0.58f}, {12, -45, 62}, 0.85f};
  const HandPose high{{0.08f, -0.06f, 0.55f}, {10, -10, 70}, 0.85f},
      low{{0.08f, -0.26f, 0.6f}, {20, -10, 70}, 0.85f};
  const auto sway = [side](const char* name, HandPose pose, float seconds, float metres) {
    // The first and last key are the same pose, so the loop closes without a jump.
    const HandPose dipped{pose.position + kDown * metres, pose.angles, pose.curl};
    return HandClip(side, name, seconds, {{0, pose}, {0.5f, dipped}, {1, pose}});
  };
  const auto ready = [](std::vector<Transition> own) {
    own.insert(own.begin(), {{"Slap In", {If("SlapBool")}, 0.08f}, {"Punch", {If("PunchTrigger")}, 0.05f}});
    return own;
  };
  const Transition equipped{"Hold", {If("Equip")}, 0.12f}, raised{"Fist", {If("PunchBool")}, 0.1f};
  // Hold and Fist come before Rest, so a hand that is still equipped goes back to Hold after a
  // stamp.
  const std::vector<Transition> done{
      {"Hold", {If("Equip")}, 0.1f, 1}, {"Fist", {If("PunchBool")}, 0.1f, 1}, ExitTo("Rest")};

  AnimatorController controller;
  controller.Declare(ParameterType::Bool, {"PunchBool", "Equip", "SlapBool", "walk"});
  controller.Declare(ParameterType::Trigger, {"PunchTrigger", "Stamp", "Scan", "BatTrigger"});
  // Event times are fractions of the clip, like the key times: Stamp fires at 0.42, as the hand
  // reaches `press`, which is 0.21 s into its 0.5 s.
  controller.states = {
      {"Rest", Blend1D("walk", {{0, sway("Rest", rest, 3, 0.008f)}, {1, sway("Swing", rest, 0.6f, 0.03f)}}),
       ready({equipped, raised})},
      {"Fist", sway("Fist", fist, 0.7f, 0.012f), ready({equipped, {"Rest", {IfNot("PunchBool")}}})},
      {"Hold", sway("Hold", hold, 3, 0.005f),
       ready({{"Rest", {IfNot("Equip")}},
              {"Stamp", {If("Stamp")}, 0.05f},
              {"Scan", {If("Scan")}, 0.1f},
              {"Bat", {If("BatTrigger")}, 0.05f}})},
      {"Punch", HandClip(side, "Punch", 0.42f, {{0, fist}, {0.4f, jab}, {1, fist}}, {0.38f, "Punch"}), done},
      {"Slap In",
       HandClip(side, "Slap In", 0.36f, {{0, rest}, {0.4f, wide}, {1, across}}, {0.75f, "Slap_In"}),
       {{"Slap Out", {IfNot("SlapBool")}, 0.03f, 1}}},
      {"Slap Out",
       HandClip(side, "Slap Out", 0.4f, {{0, across}, {0.55f, wide}, {1, rest}}, {0.25f, "Slap_Out"}), done},
      {"Stamp",
       HandClip(side, "Stamp", 0.5f, {{0, hold}, {0.42f, press}, {0.55f, press}, {1, hold}},
                {0.42f, "Stamp"}),
       done},
      {"Scan", HandClip(side, "Scan", 1.5f, {{0, hold}, {0.2f, high}, {0.5f, low}, {0.8f, high}, {1, hold}}),
       done},
      {"Bat",
       HandClip(side, "Bat", 0.65f, {{0, hold}, {0.3f, cocked}, {0.55f, swung}, {1, hold}},
                {0.46f, "HitWithObject"}),
       done},
  };
  return controller;
}

}  // namespace

ControllerPtr CustomerController() {
  static const ControllerPtr controller = MakeController(MakeCustomer());
  return controller;
}

// `side` is baked into the clips, so the two hands cannot share a controller.
ControllerPtr HandController(float side) { return MakeController(MakeHand(side)); }

ControllerPtr SingleClipController(ClipPtr clip) { return MakeController({.states = {{clip->name, clip}}}); }

}  // namespace content

/*
 * Sets up the end of the run on the helipad: the waiting helicopter, the zone that marks the goal,
 * the flight out and the victory panel. AddEnding stores the helicopter, the cutscene and the
 * panel in the run's triggers. The cutscene stays off until it is enabled; then its clip starts,
 * the player's figure moves to the skid, and the player's camera and HUD go dark. The course must
 * be laid and the player, looks and HUD must exist beforehand.
 */
#include "content/art/prison/prison_props.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/widgets.h"
#include "content/scenes/escape_run/escape_run.h"
#include "content/templates/actor.h"
#include "content/templates/every_frame.h"
#include "content/templates/on_switched.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using namespace ui;

// The helicopter waits side-on, so the player runs at its right skid.
constexpr float kParkedYaw = 90;

// The helicopter stands still for 1.2 s, then lifts, and begins to turn and tip only after 3 s.
// Positions are relative to the helipad. The eye has no rotation track, because AddCutscene aims
// it anew each frame.
ClipPtr Flight() {
  return MakeClip(
      {"Flight",
       30,
       false,
       {PositionTrack("Flight", {{0, kZero},
                                 {1.2f, kZero},
                                 {4, {1, 5, 0}},
                                 {7, {12, 9, 3}},
                                 {10, {38, 15, 16}},
                                 {30, {120, 40, 90}}}),
        RotationTrack(
            "Flight",
            {{0, {0, kParkedYaw, 0}}, {3, {0, kParkedYaw, 0}}, {6, {12, 80, 5}}, {10, {14, 55, 8}}}),
        PositionTrack("Eye", {{0, {-2.5f, 1.7f, -7.5f}},
                              {4, {3, 5.5f, -8}},
                              {7, {16, 11, -7}},
                              {10, {36, 18, -4}},
                              {30, {100, 42, 55}}})}});
}

void AddRotorNoise(SceneObject& helicopter) {
  AudioSource& rotor = AddLoop(helicopter, sounds::RotorLoop(), mix::Bus::Effects, 0.8f);
  rotor.spatial = true;
  rotor.minDistance = 9;
}

void AddFilmFrame(SceneObject& cutscene) {
  SceneObject& canvas = cutscene.AddChild("Film frame").Add<Canvas>().object();
  AddImage(canvas, "Bar", {kBottomLeft, kBottomRight, kBottom, {}, {0, 84}, true}, nullptr, theme::kInk);
  // Added after the bar, so it is drawn over it. At 52 high and 16 up it sits in the middle of the
  // bar's 84.
  AddTitle(canvas, Box::At(kBottom, {0, 16}, {1100, 52}), "So long, Gull Rock! Next stop: the Velvet.", 32);
}

SceneObject& AddCutscene(const EscapeRun& run) {
  SceneObject& cutscene = run.course.helipad->AddChild("Cutscene");
  cutscene.SetActive(false);
  // Starts at the same yaw as the clip's first key, so nothing jumps when the clip takes over.
  const Ref<SceneObject> flight = cutscene.AddChild("Flight", kZero, Yaw(kParkedYaw));
  AddRotorNoise(prison::AddHelicopter(*flight, kZero, kIdentity));
  const Ref<Animator> rider =
      flight->AddChild("Rider", {1.2f, 0.16f, 0.2f}, Yaw(90)).Add<Animator>(ActController(Act::Wave));
  cutscene.Add<ClipPlayer>(std::vector{Flight()}).playOnEnable = true;

  const Ref<SceneObject> eye = cutscene.AddChild("Eye");
  eye->tag = "MainCamera";
  eye->Add<Camera>().farClip = 124;
  eye->Add<AudioListener>();
  // The references are captured by value, since the callback outlives this function. It aims 1.5
  // above the flight's origin.
  eye->Add<EveryFrame>([eye, flight] { eye->LookAt(flight->position() + kUp * 1.5f); });
  AddFilmFrame(cutscene);

  // Whoever the player is by now rides the skid.
  cutscene.Add<OnSwitched>([rider, figures = run.player.body.FindChild("Root"),
                            animator = run.looks.targetAnimator, camera = Ref(run.player.camera.object()),
                            hud = Ref(run.hud)](bool) {
    // Keeping the local pose puts the figures at the rider's own origin, as they were placed under
    // the player's body, instead of leaving them where they stood in the world.
    figures->SetParent(rider->object(), Keep::LocalPose);
    // The avatar is read at the moment of the switch and not while building, so a change of looks
    // during the run is carried over.
    rider->SetAvatar(animator->avatar());
    camera->SetActive(false);
    hud->SetActive(false);
  });
  return cutscene;
}

SceneObject& AddVictoryPanel(GameMangr& looks) {
  const Panel panel =
      AddPanel(AddCanvas("Victory", 1), "Victory panel", "You escaped!", {760, 440}, theme::kGo);
  AddSoundOnEnable(panel.root, sounds::Fanfare(), mix::Bus::Interface);
  // The middle star is larger and sits higher: 130 wide at 100, against 100 at 84 for its
  // neighbours.
  for (const float x : {-120.0f, 0.0f, 120.0f})
    AddIcon(panel.card, Box::Centered({x, x == 0 ? 100 : 84}, Vec2(x == 0 ? 130 : 100)), Icon::Star,
            theme::kGold);
  // The number is written out, so it has to be changed by hand if sections are added to the
  // course.
  AddLabel(panel.card, Box::Centered({0, -18}, {660, 70}),
           "All 17 sections are behind you.\nStarting afresh clears everything saved, coins too.", 24);
  SceneObject& row = AddRow(panel.card, Box::At(kBottom, {0, 40}, {0, 92}), 24);
  AddButton(row, "Start afresh", Box::Centered({}, {340, 92}),
            {"Start afresh", Icon::Restart, theme::kOrange, KeyCode::R},
            Bind(looks, &GameMangr::ResetGameToStart));
  AddButton(row, "Home", Box::Centered({}, {260, 92}), {"Home", Icon::Home, theme::kGo, KeyCode::Enter},
            Bind(looks, &GameMangr::home));
  return panel.root;
}

}  // namespace

void AddEnding(const EscapeRun& run) {
  SceneObject& pad = *run.course.helipad;
  // Shares its place and yaw with the start of the cutscene's own helicopter, so one can stand in
  // for the other without a visible jump.
  run.triggers.heli = prison::AddHelicopter(pad, kZero, Yaw(kParkedYaw));
  AddRotorNoise(*run.triggers.heli);
  // Reaches from x -6 to 3 and from the floor to 3, so it lies mostly on the side of the right
  // skid.
  AddZone(pad, "End", {-1.5f, 1.5f, 0}, {9, 3, 5}).tag = "End";
  run.triggers.cutscene = AddCutscene(run);
  run.triggers.victorypnal = AddVictoryPanel(run.looks);
}

}  // namespace content

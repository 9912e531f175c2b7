/*
 * Builds the opening: a camera flight through the club with three captions, ending at the player's
 * own eye. One clip drives the camera and the captions by object name. It ends through its "End"
 * event or the Skip button; each switches the intro off and then tells the GameManager, through a
 * different method. The player must be built first, since the flight's last key is read from its
 * camera.
 */
#include "content/art/layers.h"
#include "content/art/ui/widgets.h"
#include "content/scenes/club_door/club_door.h"
#include "content/scenes/club_door/player.h"
#include "engine/animation/clip_events.h"
#include "engine/render/camera.h"

namespace content::club_door {

using namespace ui;

namespace {

// Three captions of 3 s each. The loops count to 3 by themselves, so another caption means
// changing them too.
constexpr float kLength = 9;
constexpr const char* kCaptions[] = {"Friday night at the Vault & Velvet, and you have the door.",
                                     "Your stamps and gadgets are locked in the cage. Take the key.",
                                     "Look each guest over, then stamp them in or out."};

ClipPtr Flight(const SceneObject& eye) {
  AnimationClip clip{"Intro", kLength};
  clip.tracks = {
      PositionTrack(
          "Camera",
          {{0, {-8, 5, -6}}, {3, {-2, 3, -2.5f}}, {6, {-0.6f, 1.8f, 3}}, {kLength, eye.position()}}),
      RotationTrack("Camera",
                    {{0, {0, 32, 0}}, {3, {-4, 14, 0}}, {6, {5, 72, 0}}, {kLength, eye.eulerAngles()}})};
  for (int i = 0; i < 3; ++i) {
    // With Hold, each value lasts until the next key. Caption 1 is off from -1, on at 3 and off at
    // 6.01; the extra 0.01 overlaps the next caption so no frame is left blank. Caption 2 would go
    // off at 9.01, after the clip's end, so it stays to the last.
    const Curve shown{{{-1, 0}, {3.0f * i, 1}, {3.0f * i + 3.01f, 0}}, Ease::Hold};
    clip.tracks.push_back(ActiveTrack(Format("Caption {}", i), shown));
  }
  clip.events = {{0.999f, "End"}};
  return MakeClip(std::move(clip));
}

}  // namespace

void AddIntro(GameManager& hub) {
  SceneObject& intro = SceneObject::Create("Intro");
  Camera& camera = intro.AddChild("Camera").Add<Camera>();
  camera.layers = kSeenByEye;
  camera.object().tag = "MainCamera";

  SceneObject& canvas = intro.AddChild("Titles").Add<Canvas>().object();
  SceneObject& band = AddPlate(canvas, "Band", Box::At(kBottom, {-110, 30}, {860, 84})).object();
  for (int i = 0; i < 3; ++i)
    AddLabel(band, Box::Fill(20, 6), kCaptions[i], 29).object().name = Format("Caption {}", i);

  // Whichever way it ends, it is switched off first, so it ends once.
  const auto switchOff = Bind(intro, &SceneObject::SetActive, false);
  Button& skip = AddButton(canvas, "Skip", Box::At(kBottom, {440, 30}, {200, 84}),
                           {"Skip", Icon::Skip, theme::kGo, KeyCode::Enter}, switchOff);
  skip.onClick.Add(Bind(hub, &GameManager::SkipCutscene));
  Event<>& end = intro.Add<ClipEvents>().On("End");
  end.Add(switchOff);
  end.Add(Bind(hub, &GameManager::OnCutSceneComplete));
  intro.Add<ClipPlayer>(std::vector{Flight(hub.playerBody().playerCamera->object())}).playOnEnable = true;
}

}  // namespace content::club_door

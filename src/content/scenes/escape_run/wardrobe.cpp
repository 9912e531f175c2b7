/*
 * Puts dummies in the corners of plazas, and walking into one changes the player's character or
 * costume. AddWardrobe goes through a table, and AddDummy builds the plinth, the trigger zone and,
 * inside the zone, the figure and its name. An entry with videos also gets a cage. Whether that
 * cage is active stands for the lock: the PremiumCharacter holds it as its info panel, the offer
 * button follows it, and coins sound when it goes.
 */
#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/art/prison/prison_props.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/widgets.h"
#include "content/scenes/escape_run/escape_run.h"
#include "content/templates/actor.h"
#include "content/templates/every_frame.h"
#include "content/templates/on_switched.h"
#include "content/templates/services/services.h"
#include "engine/physics/collider.h"
#include "game/modes/escape_run/avatars/look_triggers.h"
#include "game/modes/escape_run/avatars/premium_character.h"
#include "game/modes/escape_run/extras/scene_props.h"

namespace content {
namespace {

using namespace ui;

// The order matters: AddTrigger uses the value as an index into its list of boy, girl and robot
// bodies.
enum class Who { Boy, Girl, Robot };

// A dummy in the corner of a plaza, whose look the player takes by walking into it.
struct Dummy {
  int section;
  float side;
  const char* name;
  Who who;
  int costume;     // -1 switches the character alone.
  int videos = 0;  // Above 0 it is caged until they have been watched, or its minutes have passed.
  float minutes = 0;
};

// The first number is used unchecked as an index into the course's sections, so the course needs
// at least 16 of them. A side of 1 is to the right of the plaza's middle and -1 to the left.
constexpr Dummy kDummies[] = {
    {0, 1, "Bolt", Who::Robot, -1, 2, 10},    {1, -1, "Raider", Who::Boy, 1},
    {1, 1, "Cowgirl", Who::Girl, 2, 3, 1.5f}, {3, 1, "Vee", Who::Girl, 0},
    {5, 1, "Alley cat", Who::Girl, 1},        {7, -1, "Showman", Who::Boy, 2},
    {9, 1, "Courier", Who::Boy, 0},           {11, 1, "Vee", Who::Girl, -1},
    {13, -1, "Bolt", Who::Robot, -1},         {15, -1, "Kit", Who::Boy, -1},
};

// The cage's bars are 0.95 m from the middle and the trigger reaches only 0.45, so a caged dummy
// cannot be touched from outside.
constexpr float kCage = 1.9f, kCageHeight = 2.1f, kOfferDistance = 3.2f;

Look LookOf(const Dummy& dummy) {
  if (dummy.who == Who::Robot) return RobotLook();
  // A character offered without a costume has -1 here and is shown in the first one.
  return Wearing((dummy.who == Who::Boy ? BoyCostumes() : GirlCostumes())[std::max(dummy.costume, 0)]);
}

// Its parent turns its forward to the camera, from which side words read backwards.
WorldText& AddWords(SceneObject& sign, float y, std::string words, float size, Color color) {
  SceneObject& line = sign.AddChild("Words", kUp * y, Yaw(180));
  line.SetLayer(kLabelLayer);
  return line.Add<WorldText>(Lettering{std::move(words), size, color, kMiddle, 0.1f, theme::kInk});
}

void AddTrigger(SceneObject& zone, const Dummy& dummy, const GameMangr& looks) {
  // Below zero the whole body is switched and the costume trigger is not added, so a zone has one
  // of the two, never both.
  if (dummy.costume < 0) {
    const Ref<SceneObject> bodies[] = {looks.boyPlayer, looks.girlPlayer, looks.newplayer};
    zone.Add<CharacterSwitchTrigger>().characterToActivate = bodies[static_cast<int>(dummy.who)];
    return;
  }
  CostumeTrigger& costume = zone.Add<CostumeTrigger>();
  costume.costumeIndexToApply = dummy.costume;
  // Anyone but the boy counts as a girl here. The robots in the table have -1 and have returned
  // above; one with a costume would need a case of its own.
  costume.forceAvatarType = dummy.who == Who::Boy ? "Boy" : "Girl";
}

// A costume trigger goes by the stored avatar, which a character switch leaves as it was: the costume may
// have gone on a body that is not shown.
void ShowWearer(GameMangr& looks, const Dummy& dummy) {
  // The body comes first and the costume after it. When the right body is already showing, nothing
  // is done, and the costume trigger's own work stands.
  if (dummy.who == Who::Boy && !looks.boyPlayer->activeSelf()) {
    looks.ActivateBoy();
    looks.ChangeCostume(dummy.costume);
  } else if (dummy.who == Who::Girl && !looks.girlPlayer->activeSelf()) {
    looks.ActivateGirl();
    looks.ChangeCostumegirl(dummy.costume);
  }
}

void AddDummy(SceneObject& stand, const Dummy& dummy, const EscapeRun& run) {
  MeshBuilder mesh;
  AddScenery(stand, "Plinth",
             mesh.Cylinder(kZero, kUp * 0.05f, 0.85f, theme::kGold, 16)
                 .Cylinder(kZero, kUp * 0.06f, 0.72f, theme::kRose, 16)
                 .Build());
  SceneObject& zone = AddZone(stand, dummy.name, kUp, {0.9f, 2, 0.9f});
  AddTrigger(zone, dummy, run.looks);
  zone.Add<OnSwitched>([looks = Ref(run.looks), dummy](bool on) {
    // The dummy counts as taken when its zone goes off, so coming on is ignored. The figure and
    // the name are children of the zone and vanish with it.
    if (on) return;
    PlayClip(sounds::Whoosh(), mix::Group(mix::Bus::Interface));
    if (dummy.costume >= 0) ShowWearer(*looks, dummy);
  });
  // The zone's centre is 1 m up, so 0.94 down sets the feet at 0.06, on top of the plinth.
  SceneObject& figure =
      AddActor(zone, LookOf(dummy), dummy.videos ? Act::Wave : Act::Guard, kDown * 0.94f, 180);
  figure.SetLayerInChildren(kLabelLayer);
  if (dummy.videos) {
    LookAtPlayerOptimized& gaze = figure.Add<LookAtPlayerOptimized>();
    gaze.player = run.player.body;
    gaze.updateInterval = 0;
  } else {
    figure.Add<RotateObject>().rotationAxis = kUp * 0.25f;
  }
  SceneObject& sign = zone.AddChild("Name", kUp * 1.4f).Add<FaceCamera>().object();
  AddWords(sign, 0, Format("{} {}", dummy.costume < 0 ? "Play as" : "Wear:", dummy.name), 0.26f,
           theme::kGold);
}

void AddOfferButton(SceneObject& hud, PremiumCharacter& stand, SceneObject& player) {
  const Ref<Button> button =
      AddButton(hud, "Unlock " + stand.characterName, Box::At(kBottom, {0, 90}, {360, 88}),
                {"Unlock " + stand.characterName, Icon::Video, theme::kOrange, KeyCode::V},
                Bind(stand, &PremiumCharacter::WatchVideo));
  ExplainMissingVideo(*button);
  // The check runs on the stand and not on the button that it hides and shows. The offer needs
  // both a cage still standing and a player within 3.2 m.
  stand.object().Add<EveryFrame>([button, stand = Ref(stand), player = Ref(player)] {
    button->object().SetActive(stand->infoPanel->activeSelf() &&
                               Distance(player->position(), stand->position()) < kOfferDistance);
  });
}

void AddCage(SceneObject& stand, const Dummy& dummy, const EscapeRun& run, int index) {
  MeshBuilder mesh;
  for (int side = 0; side < 4; ++side)
    prison::DrawBars(mesh.At(Yaw(90 * side) * kForward * (kCage / 2), Yaw(90 * side)), kCage, kCageHeight);
  SceneObject& cage =
      AddModel(stand, "Cage",
               mesh.At()
                   .BevelBox(kUp * kCageHeight, {kCage + 0.2f, 0.16f, kCage + 0.2f}, 0.04f, theme::kGold)
                   .Build());
  cage.SetLayer(kCharacterLayer);  // Solid, but nothing to climb.
  cage.Add<BoxCollider>(Vec3{kCage, kCageHeight, kCage}, kUp * (kCageHeight / 2));
  cage.Add<OnSwitched>([](bool on) {
    // A cage that goes within the first second of the scene stays silent, so one removed during
    // the start does not sound like a fresh unlock.
    if (!on && Time::sinceSceneLoad() > 1) PlayClip(sounds::Coins(), mix::Group(mix::Bus::Interface));
  });

  PremiumCharacter& premium = stand.Add<PremiumCharacter>();
  premium.characterIndex = index;
  premium.characterName = dummy.name;
  premium.videosRequired = dummy.videos;
  premium.unlockTimeMinutes = dummy.minutes;
  // The cage doubles as the info panel, so the sign built on it below disappears together with the
  // bars.
  premium.infoPanel = cage;
  // A board that swings round the cage to the camera's side.
  SceneObject& sign =
      cage.AddChild("Pivot").Add<CameraFacing>().object().AddChild("Board", {0, 0.5f, kCage * 0.75f});
  // The board hangs 1.425 m from the pivot, while a corner of the cage is about 1.34 m out, so it
  // clears the bars as it swings round.
  AddModel(sign, "Plate", mesh.BevelBox(kZero, {1.8f, 0.58f, 0.06f}, 0.025f, theme::kPlum).Build(),
           kBack * 0.05f)
      .SetLayer(kLabelLayer);
  premium.timeText = AddWords(sign, 0.12f, "", 0.17f, kWhite);
  const Ref<WorldText> videos = AddWords(sign, -0.12f, "", 0.17f, theme::kGold);
  sign.Add<EveryFrame>([videos, premium = Ref(premium)] {
    videos->text = Format("or by videos: {} of {}", premium->videosWatched, premium->videosRequired);
  });
  AddOfferButton(*run.hud.FindChild("Offers"), premium, run.player.body);
}

}  // namespace

void AddWardrobe(const EscapeRun& run) {
  int premiums = 0;
  for (const Dummy& dummy : kDummies) {
    SceneObject& stand = SceneObject::Create("Stand");
    // The offset is in the plaza's own frame, 3.3 m to the side and 2.2 m forward, so the stand
    // turns with the plaza.
    stand.SetPose(run.course.sections[dummy.section].plaza->pose() * Pose{{dummy.side * 3.3f, 0, 2.2f}});
    AddDummy(stand, dummy, run);
    // Caged dummies are numbered from 1 in table order, and adding one earlier in the table shifts
    // the numbers of those after it.
    if (dummy.videos) AddCage(stand, dummy, run, ++premiums);
  }
}

}  // namespace content

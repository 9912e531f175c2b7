/*
 * Builds the on-screen part of the run: progress plate, corner buttons, instructions and fail
 * panel. The percentage text and the gauge are handed to the manager, while the section's name and
 * hint are refreshed here each frame. Both failure fields of the triggers get the same panel.
 * Showing that panel takes the character out of play, and the manager's onPlayerPlaced closes it
 * again, so a restart has to end in that event.
 */
#include <algorithm>

#include "content/art/palette.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/touch_widgets.h"
#include "content/scenes/escape_run/escape_run.h"
#include "content/templates/every_frame.h"
#include "content/templates/on_switched.h"
#include "content/templates/services/services.h"
#include "engine/render/particle_system.h"
#include "game/app/ads/ads_manager.h"
#include "game/modes/escape_run/extras/player.h"

namespace content {
namespace {

using namespace ui;

// One row of help, with a name for the control on a keyboard and another for it on a touch screen.
struct Instruction {
  const char *keys, *touch, *action;
};

constexpr Instruction kInstructions[] = {
    {"W A S D", "Stick", "Run, and move along ledges"}, {"Mouse", "Drag", "Look around"},
    {"Space", "Jump", "Hold to vault, leap and grab"},  {"Shift", "Sprint", "Sprint"},
    {"E", "Drop", "Let go, or drop off an edge"},
};

void AddProgress(const EscapeRun& run) {
  SceneObject& plate =
      AddPlate(run.hud, "Progress", Box::At(kTopLeft, {20, -16}, {430, 116}), theme::kShade.WithAlpha(0.88f))
          .object();
  const Ref<Text> name = AddTitle(plate, Box::At(kTopLeft, {18, -8}, {310, 38}), "", 27, kWhite, kMiddleLeft);
  const Ref<Text> hint =
      AddLabel(plate, Box::At(kBottomLeft, {18, 4}, {400, 40}), "", 18, theme::kCream, kMiddleLeft);
  run.manager.progressText =
      AddTitle(plate, Box::At(kTopRight, {-18, -8}, {90, 38}), "0%", 27, theme::kGold, kMiddleRight);
  run.manager.progressBar = AddGauge(plate, "Progress bar", Box::Centered({0, 0}, {398, 24}));
  // Relies on the gauge having a child called Track.
  plate.FindChild("Track")->Get<Image>()->color = theme::kPlum;
  plate.Add<EveryFrame>([course = Ref(run.course), manager = Ref(run.manager), name, hint] {
    // The upper bound is included: with totalLevels at 10 the index can be 10, so the course needs
    // eleven sections.
    const Section& section =
        course->sections[std::clamp(manager->currentLevelIndex, 0, manager->totalLevels)];
    name->text = section.name;
    hint->text = section.hint;
  });
}

// `control` picks the column, so the same rows serve both layers. Five lines from 122 down in
// steps of 40 end at -38, above the legend at -104.
void AddInstructionRows(SceneObject& layer, const char* Instruction::*control) {
  float y = 122;
  for (const Instruction& line : kInstructions) {
    AddLabel(layer, Box::Centered({-225, y}, {160, 36}), line.*control, 26, theme::kGold, kMiddleRight);
    AddLabel(layer, Box::Centered({105, y}, {440, 36}), line.action, 26, theme::kCream, kMiddleLeft);
    y -= 40;
  }
}

SceneObject& AddInstructions(SceneObject& hud) {
  const Panel panel = AddPanel(hud, "Instructions", "Break out of Gull Rock", {760, 540}, theme::kSky);
  AddLabel(panel.card, Box::At(kTop, {0, -62}, {680, 40}),
           "Reach the helicopter. Every green circle saves your run.", 24, theme::kMist);
  AddInstructionRows(AddKeyboardLayer(panel.card), &Instruction::keys);
  AddInstructionRows(AddTouchLayer(panel.card), &Instruction::touch);
  const std::pair<const char*, Color> legend[] = {{"Vault", palette::kVaultable},
                                                  {"Climb", palette::kClimbable},
                                                  {"Balance", palette::kBalance},
                                                  {"Danger", palette::kDeadly}};
  SceneObject& row = AddRow(panel.card, Box::Centered({0, -104}, {0, 46}), 14);
  for (const auto& [word, color] : legend)
    AddTitle(AddPlate(row, word, Box::Centered({}, {150, 46}), color).object(), Box::Fill(), word, 24);
  // Closing only deactivates the panel, which lets the Help button bring the same one back.
  AddButton(panel.card, "Go", Box::At(kBottom, {0, 32}, {280, 88}),
            {"Go!", Icon::Run, theme::kGo, KeyCode::Enter}, Bind(panel.root, &SceneObject::SetActive, false));
  return panel.root;
}

// While the panel is up the character is out of play, gone in a puff.
void TakeOutOfPlay(const EscapeRun& run, SceneObject& panel) {
  // The puff is a child of the body and not of Root, so it stays visible when the figures are
  // hidden.
  const Ref<ParticleSystem> puff =
      run.player.body.AddChild("Puff", kUp * 0.6f)
          .Add<ParticleSystem>(ParticleSettings{
              .life = {0.6f, 1.2f}, .speed = {2, 6}, .size = {0.08f, 0.22f}, .spread = 50, .gravity = 0.8f});
  panel.Add<OnSwitched>([body = Ref(run.player.body), camera = Ref(run.player.camera),
                         figures = run.player.body.FindChild("Root"), puff](bool out) {
    if (out) puff->Emit(50);
    // Runs on both switches: moves are cancelled before the controller is turned off, and again
    // before it is turned back on.
    SettleCharacter(*body, *camera);
    body->Get<Kelvo_ThirdPerson::PlayerController>()->SetEnabled(!out);
    figures->SetActive(!out);
  });
}

// A saved section that the course does not have gives the manager nowhere to put the player.
void Restart(GameMangr& looks) {
  looks.restart();
  const PrisonGameManager& manager = *PrisonGameManager::Instance();
  // With 8 levels, 0 to 7 are left to restart(), while -1 or 8 goes on to the fallback.
  if (manager.currentLevelIndex >= 0 && manager.currentLevelIndex < std::ssize(manager.levels)) return;
  Player::instance()->BackHouse();
  // Raised by hand, because its listeners settle the character and close the fail panel, which
  // would otherwise stay up.
  manager.onPlayerPlaced();
}

SceneObject& AddFailPanel(const EscapeRun& run) {
  const Panel panel = AddPanel(run.hud, "Fail panel", "Caught out!", {800, 330});
  AddSoundOnEnable(panel.root, sounds::Failure(), mix::Bus::Interface);
  AddLabel(panel.card, Box::Centered({0, 52}, {700, 50}),
           "That was not the way. The last checkpoint is close.", 28);
  SceneObject& row = AddRow(panel.card, Box::At(kBottom, {0, 44}, {0, 92}), 20);
  AddButton(row, "Give up", Box::Centered({}, {200, 92}), {"Home", Icon::Home, theme::kPlum, KeyCode::M},
            Bind(run.looks, &GameMangr::home));
  Button& skip =
      AddButton(row, "Skip", Box::Centered({}, {220, 92}), {"Skip", Icon::Video, theme::kOrange, KeyCode::K},
                Bind(run.looks, &GameMangr::skipad));
  // Decided once, when the panel is built: without an ads manager at that moment the button starts
  // out hidden.
  skip.object().SetActive(static_cast<bool>(Ads_Manager::instance()));
  ExplainMissingVideo(skip);
  AddButton(row, "Restart", Box::Centered({}, {260, 92}),
            {"Restart", Icon::Restart, theme::kGo, KeyCode::Enter},
            [looks = Ref(run.looks)] { Restart(*looks); });
  TakeOutOfPlay(run, panel.root);
  // No button above is bound to closing the panel; it goes when the player is placed.
  run.manager.onPlayerPlaced.Add(Bind(panel.root, &SceneObject::SetActive, false));
  return panel.root;
}

}  // namespace

void AddEscapeHud(const EscapeRun& run) {
  AddCharacterTouchControls(run.hud, run.player);
  AddProgress(run);
  AddBox(run.hud, "Offers");
  // Places count from the right: 0, 1 and 2 give -20, -120 and -220, which leaves 12 between
  // buttons 88 wide.
  const auto corner = [](int place) { return Box::At(kTopRight, {-20 - 100.0f * place, -16}, {88, 88}); };
  AddButton(run.hud, "Home", corner(0), {.icon = Icon::Home, .hotkey = KeyCode::M},
            Bind(run.looks, &GameMangr::home));
  AddButton(run.hud, "Back to checkpoint", corner(1), {.icon = Icon::Restart, .hotkey = KeyCode::R},
            [looks = Ref(run.looks)] { Restart(*looks); });
  Button& help = AddButton(run.hud, "Help", corner(2), {.icon = Icon::Help, .hotkey = KeyCode::H});
  SceneObject& instructions = AddInstructions(run.hud);
  help.onClick.Add(Bind(instructions, &SceneObject::SetActive, true));
  run.player.body.Get<Player>()->isnstructionPanel = instructions;
  run.triggers.failedpanal = run.triggers.failedchasepnl = AddFailPanel(run);
}

}  // namespace content

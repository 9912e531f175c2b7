/*
 * Builds the club door's HUD on one canvas and hands its parts to the managers that run them.
 * AddHud puts a UIManager on the canvas, then helpers create widgets, bind clicks to manager
 * methods and store references in manager fields. What is used during play hangs under one box
 * that stays off until hub.onStartCrowd fires; the ammo, fail, pause and loading panels hang on
 * the canvas itself, so they can show whatever state that box is in. hub.soundManager and its
 * looping source must exist before the call, and AddPlayer, which copies hub.uIManager, has to
 * come after it.
 */
#include "content/art/painter.h"
#include "content/art/ui/theme.h"
#include "content/art/ui/touch_widgets.h"
#include "content/art/ui/widgets.h"
#include "content/scenes/club_door/club_door.h"
#include "content/templates/services/services.h"

namespace content::club_door {

using namespace ui;

namespace {

// Counts the hearts and the stars alike, since one loop makes both. The warning text in
// AddMessages spells out "Three", so it has to change along with this number.
constexpr int kHealth = 3;
constexpr Color kPlate = theme::kShade.WithAlpha(0.86f);  // The posters behind have words of their own.

ButtonStyle Quiet(std::string label, Icon icon, Color color, KeyCode hotkey = KeyCode::None) {
  return {std::move(label), icon, color, hotkey, false};  // The HUD plays its own click.
}

void AddHitFlash(UIManager& ui, SceneObject& parent) {
  SceneObject& flash = AddImage(parent, "Hit flash", Box::FullScreen(), nullptr, theme::kRose).object();
  // Both keys hold the same rose, so only the alpha moves, from 0.6 down to 0. The last key sits
  // at the clip's full 0.6 s, which leaves the screen clear when it ends.
  const Track fade =
      ColorTrack<Image>("", {{0, theme::kRose.WithAlpha(0.6f)}, {0.6f, theme::kRose.WithAlpha(0)}});
  ui.hitPanelAnim = flash.Add<ClipPlayer>(std::vector{MakeClip({"hitAnim", 0.6f, false, {fade}})});
}

void AddStatus(GameManager& hub, UIManager& ui, SceneObject& parent) {
  SceneObject& plate = AddPlate(parent, "Status", Box::At(kTopLeft, {16, -16}, {250, 96}), kPlate).object();
  ui.levelNumberText = AddTitle(plate, Box::At(kTopLeft, {14, -6}, {130, 40}), "", 28, kWhite, kMiddleLeft);
  hub.adDurationText =
      AddLabel(plate, Box::At(kTopRight, {-10, -14}, {100, 24}), "", 15, theme::kMist, kMiddleRight);
  // The loop below appends, so the list has to start empty for hub.stars[i] to be the gold star in
  // column i, counted from the left.
  hub.stars.clear();
  for (int i = 0; i < kHealth; ++i) {
    // Slots are 36 apart and 34 wide. Hearts start at 12, 48 and 84 and end at 118; stars start at
    // 134, 170 and 206 and end at 240, just inside the 250-wide plate. A fourth heart would start
    // at 120 and run into the first star.
    SceneObject& heart = AddBox(plate, "Heart", Box::At(kBottomLeft, {12 + 36 * i, 12}, {34, 34}));
    ui.healthBarImages.push_back(heart.Add<Image>(theme::SpriteOf(
        Painter("Heart", 64, 64)
            .Disc({0.3f, 0.64f}, 0.24f, theme::kRose)
            .Disc({0.7f, 0.64f}, 0.24f, theme::kRose)
            .Polygon({{0.11f, 0.49f}, {0.5f, 0.7f}, {0.89f, 0.49f}, {0.5f, 0.08f}}, theme::kRose)
            .Finish())));
    const Box star = Box::At(kBottomLeft, {134 + 36 * i, 12}, {34, 34});
    // A faint star stays behind each gold one in the same box. Only the gold one goes into
    // hub.stars, so switching that off still leaves its slot marked.
    AddIcon(plate, star, Icon::Star, theme::kMist.WithAlpha(0.3f));
    hub.stars.push_back(AddIcon(plate, star, Icon::Star, theme::kGold).object());
  }
  plate.Add<Button>().onClick.Add(Bind(ui, &UIManager::ShowWarningMessage));
}

void AddMessages(UIManager& ui, SceneObject& parent) {
  SceneObject& task = AddPlate(parent, "Task", Box::At(kTop, {0, -16}, {560, 56}), kPlate).object();
  ui.taskText = AddLabel(task, Box::Fill(16, 4), "", 28, theme::kGold);

  ui.messagePanel = AddPlate(parent, "Warning", Box::At(kTop, {0, -84}, {560, 48}), theme::kRose).object();
  AddLabel(*ui.messagePanel, Box::Fill(12, 4), "Three knock-downs bring the police!");
  ui.messagePanel->SetActive(false);

  ui.subtitlePanel = AddPlate(parent, "Subtitle", Box::At(kBottom, {-60, 24}, {500, 72}), kPlate).object();
  ui.subtitleTypingText = AddLabel(*ui.subtitlePanel, Box::Fill(16, 4), "", 25).object().Add<TypingText>();
  ui.subtitleTypingText->atStart = false;  // Its label starts empty: only the guests' lines bring words.
  ui.subtitlePanel->SetActive(false);
}

void AddPriceTag(UIManager& ui, SceneObject& parent) {
  SceneObject& tag = AddCard(parent, "Price", Box::Centered({0, 90}, {170, 70}), theme::kGo).object();
  ui.playerSellCashText = AddTitle(tag, Box::Fill(10, 8), "", 38);
  ui.playerSellCashPanel = tag;
  // Scaled to nothing rather than switched off, so the tag is unseen but its ClipPlayer stays
  // active. The two clips meet end to end: the first grows from 0 past full size to 1.15 and
  // settles at 1, and the second starts at 1 and returns to 0.
  tag.SetLocalScale(kZero);
  tag.Add<ClipPlayer>(std::vector{
      MakeClip({"PopUpSellText",
                0.25f,
                false,
                {ScaleTrack("", {{0, kZero}, {0.17f, Vec3(1.15f)}, {0.25f, kOne}})}}),
      MakeClip({"PopDownSellText", 0.15f, false, {ScaleTrack("", {{0, kOne}, {0.15f, kZero}})}})});
}

void AddActions(UIManager& ui, SceneObject& parent) {
  const auto action = [&](const char* label, int column, int row, KeyCode key, Icon icon,
                          Color color) -> TouchButton& {
    // Columns count leftwards and rows upwards from the bottom right corner. The step of 116 is a
    // 104 button plus a gap of 12: Grab at (0, 0) sits at {-20, 20}, and Slap at (1, 1) at {-136,
    // 136}.
    const Vec2 offset{-20 - 116 * column, 20 + 116 * row};
    return AddTouchButton(parent, label, Box::At(kBottomRight, offset, {104, 104}), key, icon, color);
  };
  ui.grabButton = action("Grab", 0, 0, KeyCode::F, Icon::Hand, theme::kGo);
  // Use, Wear and Sell share one cell and the key C, so they are meant to be shown one at a time;
  // two active together would overlap and answer the same key.
  ui.useButton = action("Use", 1, 0, KeyCode::C, Icon::Bolt, theme::kSky);
  ui.wearButton = action("Wear", 1, 0, KeyCode::C, Icon::Shirt, theme::kGo);
  ui.sellButton = action("Sell", 1, 0, KeyCode::C, Icon::Coin, theme::kGo);
  ui.throwButton = action("Throw", 2, 0, KeyCode::V, Icon::Throw, theme::kPlum);
  ui.punchButton = action("Punch", 0, 1, KeyCode::G, Icon::Fist, theme::kRose);
  ui.slapButton = action("Slap", 1, 1, KeyCode::H, Icon::Hand, theme::kOrange);
}

void AddTouchControls(SceneObject& parent) {
  SceneObject& layer = AddTouchLayer(parent);
  AddLookArea(layer);
  AddStick(layer);
  // The touch buttons carry the same key codes that the keyboard hint below names, so a change of
  // keys has to be made in both places.
  AddTouchButton(layer, "Up", Box::At(kBottomLeft, {24, 330}, {84, 84}), KeyCode::Space, Icon::Up);
  AddTouchButton(layer, "Down", Box::At(kBottomLeft, {120, 330}, {84, 84}), KeyCode::LeftControl, Icon::Down);
  SceneObject& keys =
      AddPlate(AddKeyboardLayer(parent), "Keys", Box::At(kBottomLeft, {16, 24}, {230, 72})).object();
  AddLabel(keys, Box::Fill(10, 6), "WASD move, mouse looks\nSpace up, Ctrl down", 17);
}

// The order is the index: 0 is the duck, 1 the doughnut, 2 the dice. AddBulletChoice takes entry 0
// as the first picture of its opener and its template.
std::vector<SpritePtr> BulletSprites() {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  Painter duck("Duck", 112, 112), doughnut("Doughnut", 112, 112), dice("Dice", 112, 112);
  duck.Oval({0.45f, 0.35f}, {0.36f, 0.25f}, theme::kGold)
      .Oval({0.84f, 0.66f}, {0.13f, 0.06f}, theme::kOrange);
  // Painted after the body and beak, with the eye last, because later shapes cover earlier ones.
  duck.Disc({0.6f, 0.68f}, 0.2f, theme::kGold).Disc({0.66f, 0.73f}, 0.035f, theme::kInk);
  doughnut.Ring(kCentre, 0.28f, 0.3f, theme::kOrange).Ring(kCentre, 0.27f, 0.2f, Rgb(0xFF9FD0));
  dice.Rect(kCentre, {0.76f, 0.76f}, theme::kCream, 0.14f);
  for (const float at : {0.3f, 0.5f, 0.7f}) dice.Disc({at, at}, 0.075f, theme::kInk);
  return {theme::SpriteOf(duck.Finish()), theme::SpriteOf(doughnut.Finish()), theme::SpriteOf(dice.Finish())};
}

Button& AddBulletButton(SceneObject& parent, std::string name, const Box& box, SpritePtr bullet) {
  Button& button = AddButton(parent, std::move(name), box, Quiet("", Icon::None, theme::kSky));
  // The sprite is copied, not moved: its size is read in the same argument list, and C++ does not
  // fix which argument is evaluated first, so a move could empty the pointer before the read.
  AddImage(button.object(), "Bullet", Box::Centered({0, 3}, bullet->size), bullet);
  return button;
}

void AddBulletChoice(UIManager& ui, SceneObject& play) {
  // Filled first, because the opener and the template button below both read entry 0.
  ui.bulletsSprites = BulletSprites();
  ui.bulletSelectSprite = theme::RaisedSprite();
  ui.bulletNormalSprite = theme::FrameSprite();
  Button& opener =
      AddBulletButton(play, "Bullets", Box::At(kBottomRight, {-260, 144}, {88, 88}), ui.bulletsSprites[0]);
  // B is also the hotkey of the panel's Close button, so the key that opens the panel can close it
  // too.
  opener.hotkey = KeyCode::B;
  opener.onClick.Add(Bind(ui, &UIManager::OnClick_ShowButtonSelection));
  AddKeyHint(opener.object(), KeyCode::B, kTopRight, {-8, -8});
  ui.bulletSelectionButton = opener;
  // A pattern for the list's buttons, kept apart from the panel, whose row is left empty here. At
  // 110 wide, three of them take 330 of the row's 362, leaving 32 for gaps.
  ui.bulletSelectButton = AddBulletButton(SceneObject::CreateTemplate("Buttons"), "Bullet",
                                          Box::Centered({}, {110, 110}), ui.bulletsSprites[0]);

  const Panel panel = AddPanel(ui.object(), "Bullet panel", "Ammo", {460, 330});
  ui.bulletSelectionPanel = panel.root;
  ui.bulletScrollReact = AddScrollRow(panel.card, "Bullet list", Box::Centered({0, 36}, {362, 120}));
  AddButton(panel.card, "Close", Box::At(kBottom, {0, 24}, {200, 80}),
            Quiet("Close", Icon::Close, theme::kPlum, KeyCode::B),
            Bind(ui, &UIManager::BullertPanelState, false));
}

// Shared by the fail and pause panels. The flag goes straight to OnClick_Restart, which is how
// that method can tell a restart after a knock-out (true) from one chosen in the pause menu
// (false).
void AddWaysOut(UIManager& ui, SceneObject& row, bool afterFailing) {
  // Gives a size only: every button in the row has the same centre, and the row spreads them out.
  // Three buttons of 220 make 660 in the pause panel's 780.
  const Box box = Box::Centered({}, {220, 84});
  AddButton(row, "Restart", box, Quiet("Restart", Icon::Restart, theme::kOrange, KeyCode::R),
            Bind(ui, &UIManager::OnClick_Restart, afterFailing));
  AddButton(row, "Home", box, Quiet("Home", Icon::Home, theme::kSky, KeyCode::M),
            Bind(ui, &UIManager::OnClick_HomeButton));
}

void AddFailPanel(UIManager& ui) {
  const Panel panel = AddPanel(ui.object(), "Fail panel", "Knocked out!", {600, 320});
  ui.levelFailedPanel = panel.root;
  ui.levelFailedText = AddLabel(panel.card, Box::Centered({0, 40}, {520, 100}), "", 30);
  ui.levelFailStrings = {"The customer is always right. And has a mean right hook.",
                         "Perhaps try the stamp next time.", "You have been bounced."};
  AddWaysOut(ui, AddRow(panel.card, Box::At(kBottom, {0, 30}, {0, 84})), true);
}

void AddPausePanel(UIManager& ui, SoundManager& sounds) {
  const Panel panel = AddPanel(ui.object(), "Pause panel", "Paused", {780, 470});
  ui.pausePanel = panel.root;
  const auto slider = [&](const char* name, float y, float value,
                          void (SoundManager::*changed)()) -> Slider& {
    AddLabel(panel.card, Box::Centered({-270, y}, {140, 40}), name, 28);
    Slider& made = AddSlider(panel.card, name, Box::Centered({60, y}, {460, 64}), value);
    // The event passes the new value but the handlers take no argument, so it is dropped here and
    // they have to ask the slider stored in SoundManager. The method pointer is captured by value
    // because this lambda outlives the helper around it. It is added after the slider is made, so
    // setting the first value cannot call a handler too early.
    made.onChanged.Add([changed, owner = Ref(sounds)](float) { (owner.get()->*changed)(); });
    return made;
  };
  // Starts at the volume the music already has, so opening the panel does not misreport it.
  sounds.musicLoopSlider =
      slider("Music", 140, sounds.loopingAudioSource->volume, &SoundManager::OnMusicSliderChanged);
  sounds.soundVolSlider = slider("Clicks", 66, 1, &SoundManager::OnSoundSliderChanged);

  const Box box = Box::Centered({}, {220, 84});
  SceneObject& music = AddRow(panel.card, Box::Centered({0, -34}, {0, 84}));
  // These three act on SoundManager, not on the HUD, so they do not go through Quiet and the last
  // field of their style keeps its default.
  AddButton(music, "Music switch", box, {"On / off", Icon::Music, theme::kPlum},
            Bind(sounds, &SoundManager::ToggleMusic));
  AddButton(music, "Slower", box, {"Slower", Icon::Down, theme::kPlum},
            Bind(sounds, &SoundManager::LerpPitchDown));
  AddButton(music, "Faster", box, {"Faster", Icon::Up, theme::kPlum},
            Bind(sounds, &SoundManager::LerpPitchUp));

  SceneObject& row = AddRow(panel.card, Box::At(kBottom, {0, 36}, {0, 84}));
  // Bound to the same method as the Pause button, so that one method has to handle both pausing
  // and resuming.
  AddButton(row, "Resume", box, Quiet("Resume", Icon::Play, theme::kGo, KeyCode::Escape),
            Bind(ui, &UIManager::OnClick_PauseButton));
  AddWaysOut(ui, row, false);
}

void AddLoadingPanel(UIManager& ui) {
  SceneObject& panel = AddImage(ui.object(), "Loading", Box::FullScreen(), nullptr, theme::kNight).object();
  panel.Add<Modal>();
  AddTitle(panel, Box::Centered({0, 170}, {700, 70}), "Opening the doors again", 48);
  ui.loadingCircleBar =
      AddImage(panel, "Ring", Box::Centered({0, 20}, {150, 150}), theme::RingSprite(), theme::kGold);
  // Radial, so that the ring can be drawn as a growing arc. The text shares its centre and, at 130
  // wide, fits within its 150.
  ui.loadingCircleBar->fillKind = Image::FillKind::Radial;
  ui.loadingBarText = AddTitle(panel, Box::Centered({0, 20}, {130, 50}), "", 38);
  ui.loadingBar = AddBar(panel, "Bar", Box::Centered({0, -120}, {600, 34}));
  ui.loadingPanel = panel;
  panel.SetActive(false);
}

}  // namespace

void AddHud(GameManager& hub) {
  SceneObject& canvas = AddCanvas("HUD", 1);
  canvas.Add<UiGroup>();
  UIManager& ui = canvas.Add<UIManager>();
  hub.uIManager = ui;

  SceneObject& play = AddBox(canvas, "Play");
  play.SetActive(false);  // Until the intro is over.
  hub.onStartCrowd.Add(Bind(play, &SceneObject::SetActive, true));
  AddTouchControls(play);
  AddHitFlash(ui, play);
  AddStatus(hub, ui, play);
  AddMessages(ui, play);
  AddPriceTag(ui, play);
  AddActions(ui, play);
  AddButton(play, "Pause", Box::At(kTopRight, {-16, -16}, {84, 84}), Quiet("", Icon::Pause, theme::kPlum),
            Bind(ui, &UIManager::OnClick_PauseButton));
  // Finds the button by the name given just above; the result is dereferenced at once, so the two
  // strings must stay the same.
  AddKeyHint(*play.FindChild("Pause"), KeyCode::Escape, kBottom, {0, -2});
  ui.get1000Cash = AddButton(play, "Cash", Box::At(kTopRight, {-112, -16}, {176, 84}),
                             {"+1000", Icon::Video, theme::kGo, KeyCode::T});
  ExplainMissingVideo(*ui.get1000Cash);
  AddBulletChoice(ui, play);
  AddFailPanel(ui);
  AddPausePanel(ui, *hub.soundManager);
  AddLoadingPanel(ui);
}

}  // namespace content::club_door

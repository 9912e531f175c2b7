/*
 * Builds the menu's screens and wires their buttons to the menu manager. The path runs from the
 * start panel through costume and sky to mode, where a card starts a scene; AddMenuPanels hands
 * the panels to the manager in that order. Steps share one frame with a Back button, and the
 * picture cards come from one helper, which either a radio group or direct click handlers then
 * bring to life.
 */
#include "content/scenes/menu/menu.h"
#include "content/templates/every_frame.h"
#include "engine/device/prefs.h"
#include "game/app/shell/button_glow_controller.h"

namespace content {
namespace {

using namespace ui;
using Menu = MainMenuUIManager;

constexpr int kYardScene = 1, kClubDoorScene = 4;
constexpr int kMainMenuEvent = 1, kCharacterEvent = 2, kChapterEvent = 3, kEscapeEvent = 4;

struct Choice {
  std::string name, caption;
  SpritePtr picture;
};

// Panels are built inactive, so nothing here decides which one appears first; that is left to the
// manager, which gets them through its panel lists.
SceneObject& AddHiddenPanel(Menu& menu, std::string name) {
  SceneObject& panel = AddBox(menu.object(), std::move(name));
  panel.SetActive(false);
  return panel;
}

void AddPurse(SceneObject& panel) {
  SceneObject& purse = AddPlate(panel, "Purse", Box::At(kTopRight, {-24, -20}, {190, 56})).object();
  AddIcon(purse, Box::At(kMiddleLeft, {8, 0}, {44, 44}), Icon::Coin);
  const Ref<Text> coins =
      AddLabel(purse, Box::At(kMiddleRight, {-16, 0}, {116, 44}), "", 30, theme::kGold, kMiddleRight);
  // The amount is read again on each update, so a change to the preference made elsewhere appears
  // without any call to this label.
  purse.Add<EveryFrame>([coins] { coins->text = std::to_string(Prefs::GetInt("PlayerCurrency")); });
}

// A forward step reports the screen that it leads to, and is a place for an ad.
void MakeForward(Button& button, Menu& menu, int event) {
  // Handlers are added in the order event, ad, panel change, so the event is bound ahead of the
  // step that leaves the current screen.
  button.onClick.Add(Bind(menu, &Menu::SendEvent, event));
  button.onClick.Add(Bind(menu, &Menu::TryAdOnAllScreen));
  button.onClick.Add(Bind(menu, &Menu::GoToPanel));
}

// The settings object is bound straight to its button and merely activated. It is not a step in
// the panel list, so opening it leaves the manager's place in that list alone.
SceneObject& AddStartPanel(Menu& menu, Ref<SceneObject> settings) {
  SceneObject& panel = AddHiddenPanel(menu, "Main Menu");
  SceneObject& column = AddBox(panel, "Column", Box::Centered({-290, 0}, {520, 660}));
  AddLogo(column, Box::At(kTop, {0, -10}, {520, 240}));
  MakeForward(AddButton(column, "Play", Box::Centered({0, -20}, {420, 110}),
                        {"Play", Icon::Play, theme::kGo, KeyCode::Enter, false}),
              menu, kCharacterEvent);
  AddButton(column, "Story", Box::Centered({0, -145}, {420, 88}), {"Story", Icon::Book, theme::kSky},
            Bind(menu, &Menu::StartStory));
  AddButton(column, "Settings", Box::Centered({-88, -250}, {244, 84}), {"Settings", Icon::Gear, theme::kPlum},
            Bind(settings, &SceneObject::SetActive, true));
  AddButton(column, "Quit", Box::Centered({130, -250}, {160, 84}),
            {"Quit", Icon::Close, theme::kRose, KeyCode::None, false}, Bind(menu, &Menu::ExitApp));
  AddPurse(panel);
  return panel;
}

// The button's object name matters: AddMenuPanels looks up "Back" on the costume panel to add a
// second handler.
SceneObject& AddStepPanel(Menu& menu, std::string name, std::string title) {
  SceneObject& panel = AddHiddenPanel(menu, std::move(name));
  AddImage(panel, "Shade", Box::FullScreen(), nullptr, theme::kShade.WithAlpha(0.78f));
  AddTitle(panel, Box::Centered({0, 296}, {900, 80}), std::move(title), 56, theme::kGold);
  AddButton(panel, "Back", Box::Centered({-440, -290}, {220, 88}),
            {"Back", Icon::Back, theme::kPlum, KeyCode::Escape, false}, Bind(menu, &Menu::GoBackPanel));
  return panel;
}

// Comes without a handler, since the steps differ in what they do on leaving; the caller must add
// its own.
Button& AddNextButton(SceneObject& panel) {
  return AddButton(panel, "Next", Box::Centered({420, -290}, {260, 88}),
                   {"Next", Icon::Next, theme::kGo, KeyCode::Enter, false});
}

// The first child of each is its glow.
std::vector<Ref<Button>> AddChoiceCards(SceneObject& panel, const std::vector<Choice>& choices) {
  // Two cards get more room than three: 2 * 480 + 34 is 994 units across, and 3 * 344 + 2 * 34 is
  // 1100. A fourth card at 344 would bring the row to 1478.
  const float width = choices.size() == 2 ? 480 : 344;
  SceneObject& row = AddRow(panel, Box::Centered({0, 8}, {0, 450}), 34).Add<UiPop>().object();
  std::vector<Ref<Button>> buttons;
  for (const auto& [name, caption, picture] : choices) {
    SceneObject& card = AddBox(row, name, Box::Centered({}, {width, 450}));
    buttons.emplace_back(card.Add<Button>());
    // Must be added before the face to stay the first child. The negative margins let it reach 9
    // units past the card on all sides, so a rim shows around the face once it is active.
    Image& glow = AddPlate(card, "Glow", Box::Fill(-9, -9), theme::kGold);
    glow.borderScale = 1.6f;
    glow.object().SetActive(false);
    AddCard(card, "Face", Box::Fill(), theme::kPlum);
    AddFramedPicture(card, Box::At(kTop, {0, -16}, {width - 32, 300}), picture);
    AddTitle(card, Box::At(kBottom, {0, 80}, {width - 30, 48}), name, 36);
    AddLabel(card, Box::At(kBottom, {0, 22}, {width - 40, 58}), caption, 21);
  }
  return buttons;
}

// The group receives the buttons in card order, so reordering the choices changes which position
// stands for which choice under the preference.
void MakeRadioGroup(SceneObject& panel, const std::vector<Ref<Button>>& buttons, std::string preference) {
  ButtonGlowController& group = panel.Add<ButtonGlowController>();
  group.setPrefOnClick = std::move(preference);
  for (const auto& button : buttons) group.buttonData.push_back({button});
}

// The captions are paired with the portraits by index, so this list must keep the order in which
// AddMenuPictures fills costumes, which is that of BoyCostumes.
SceneObject& AddCostumePanel(Menu& menu, const MenuPictures& pictures) {
  SceneObject& panel = AddStepPanel(menu, "Character Select", "Dress for the escape");
  MakeRadioGroup(panel,
                 AddChoiceCards(panel, {{"Courier", "Light shoes, loud music", pictures.costumes[0]},
                                        {"Raider", "Nobody argues with horns", pictures.costumes[1]},
                                        {"Showman", "Leave in style", pictures.costumes[2]}}),
                 "SelectedCostume");
  MakeForward(AddNextButton(panel), menu, kChapterEvent);
  return panel;
}

SceneObject& AddSkyPanel(Menu& menu, const MenuPictures& pictures) {
  SceneObject& panel = AddStepPanel(menu, "Sky Select", "Pick your moment");
  MakeRadioGroup(panel,
                 AddChoiceCards(panel, {{"Day", "Slip away under the midday sun", pictures.day},
                                        {"Night", "Wait for the moon", pictures.night}}),
                 "itsNight");
  Button& next = AddNextButton(panel);
  // Unlike MakeForward, this step sends no event and makes a different ad call; the panel change
  // still comes last.
  next.onClick.Add(Bind(menu, &Menu::TryShowMaxIntersitial, 1));
  next.onClick.Add(Bind(menu, &Menu::GoToPanel));
  return panel;
}

// These cards get no radio group: a click starts the scene at once instead of marking a choice,
// and this panel needs no Next button. The handlers go by index, so the cards and the lines below
// must keep the same order.
SceneObject& AddModePanel(Menu& menu, const MenuPictures& pictures) {
  SceneObject& panel = AddStepPanel(menu, "Mode Select", "Where to?");
  const auto cards =
      AddChoiceCards(panel, {{"Escape run", "Vault, climb and swing out of Gull Rock prison", pictures.acid},
                             {"Club door", "Search the queue and decide who gets in", pictures.door},
                             {"Yard", "Try every move, with runners to chase you", pictures.yard}});
  cards[0]->onClick.Add(Bind(menu, &Menu::SendEvent, kEscapeEvent));
  cards[0]->onClick.Add(Bind(menu, &Menu::PlayGame));
  cards[1]->onClick.Add(Bind(menu, &Menu::PlayScene, kClubDoorScene));
  cards[2]->onClick.Add(Bind(menu, &Menu::PlayScene, kYardScene));
  // Needs at least as many keys as there are cards, because the loop is bounded by the cards
  // alone.
  constexpr KeyCode kKeys[] = {KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3};
  // The assignment inside the call sets the card's hotkey and passes the same key to the hint, so
  // the two cannot disagree.
  for (size_t i = 0; i < cards.size(); ++i)
    AddKeyHint(cards[i]->object(), cards[i]->hotkey = kKeys[i], kBottom, {0, -2});
  return panel;
}

}  // namespace

// Settings comes first because the start panel's button binds to it.
void AddMenuPanels(Menu& menu, const MenuPictures& pictures) {
  SceneObject& settings = AddSettingsPanel(menu);
  SceneObject& start = AddStartPanel(menu, settings);
  SceneObject& costume = AddCostumePanel(menu, pictures);
  SceneObject& sky = AddSkyPanel(menu, pictures);
  SceneObject& mode = AddModePanel(menu, pictures);
  // Having been created before the steps, settings would sit ahead of them among the children.
  // This moves it to the last place: with five children, to index 4.
  settings.SetSiblingIndex(static_cast<int>(menu.object().children().size()) - 1);
  // Back from the costume step leads to the start panel, so it also reports that screen. This
  // handler is added after GoBackPanel.
  costume.FindChild("Back")->Get<Button>()->onClick.Add(Bind(menu, &Menu::SendEvent, kMainMenuEvent));
  // The order is the order of the steps. The second list is the same path without the sky step.
  menu.panels = {start, costume, sky, mode};
  menu.shortPanels = {start, costume, mode};
}

}  // namespace content

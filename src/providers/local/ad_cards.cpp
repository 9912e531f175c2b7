/*
 * Builds the scene objects that stand for ads on screen, out of plates, lettering and an optional
 * picture. Both public builders start from AddLastingCanvas, hang a card beneath its window and
 * hand back the canvas root, so that the caller holds the whole ad by one object. Nothing here
 * keeps time or remembers what was built: the caller moves the progress bar, removes the card and
 * learns of clicks through the callbacks.
 */
#include "providers/local/ad_cards.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"

namespace providers {
namespace {

using namespace engine;

// Full-screen cards get the higher order so that they lie over a banner or rectangle that is still
// on screen.
constexpr int kViewOrder = 800, kFullScreenOrder = 1000;
constexpr Color kDark = Rgb(0x171226), kPaper = Rgb(0x2E2750), kBadge = Rgb(0xFFD23F), kPale = Rgb(0xE4DDF7);

SceneObject& AddPlate(SceneObject& parent, std::string name, const Box& box, Color color) {
  SceneObject& plate = parent.AddChild(std::move(name));
  plate.Add<UiRect>(box);
  plate.Add<Image>(Shared<AdCardArt>().plate, color).borderScale = 0.6f;
  return plate;
}

void AddWords(SceneObject& parent, const Box& box, std::string words, float size, Color color = kPale) {
  parent.AddChild("Words").Add<UiRect>(box).object().Add<Text>(Lettering{std::move(words), size, color});
}

// The lettering follows the height of the badge: 52 units give a size of about 30, and 28 give
// about 16.
void AddBadge(SceneObject& parent, const Box& box) {
  AddWords(AddPlate(parent, "Badge", box, kBadge), Box::Fill(4), "TEST AD", box.size.y * 0.58f, kDark);
}

// Adds nothing when the game has set no picture; the other parts have fixed boxes and stay where
// they are.
void AddPicture(SceneObject& parent, const Box& box) {
  const SpritePtr& picture = Shared<AdCardArt>().picture;
  if (picture)
    parent.AddChild("Picture").Add<UiRect>(box).object().Add<Image>(picture).fit = Image::Fit::Inside;
}

// Returns the whole window, margins included.
SceneObject& AddLastingCanvas(std::string name, int order, bool overSuspension) {
  SceneObject& root = SceneObject::Create(std::move(name));
  root.KeepAcrossScenes();
  root.Add<Canvas>(order).overSuspension = overSuspension;
  return root.AddChild("Window").Add<UiRect>(Box::FullScreen()).object();
}

// Whatever is neither rewarded nor app-open is called an interstitial, so a new full-screen format
// needs its own case here.
const char* KindOf(AdFormat format) {
  return format == AdFormat::Rewarded  ? "Rewarded video"
         : format == AdFormat::AppOpen ? "App-open ad"
                                       : "Interstitial";
}

}  // namespace

FullScreenCard MakeFullScreenCard(AdFormat format, const std::string& network,
                                  std::function<void()> onClose) {
  const bool rewarded = format == AdFormat::Rewarded;
  // overSuspension is on because the stage suspends the world while this card is open.
  SceneObject& window = AddLastingCanvas("Full-screen ad", kFullScreenOrder, true);
  window.Add<Image>(nullptr, kDark.WithAlpha(0.94f));
  window.Add<Modal>();
  SceneObject& card = AddPlate(window, "Card", Box::Centered({}, {760, 540}), kPaper);
  AddBadge(card, Box::At(kTopLeft, {24, -24}, {170, 52}));
  AddPicture(card, Box::Centered({0, 70}, {300, 280}));
  AddWords(card, Box::Centered({0, -100}, {700, 50}), "Fizzy Moon Soda does not exist", 38, kWhite);
  AddWords(card, Box::Centered({0, -146}, {700, 34}), std::string(KindOf(format)) + " from the " + network,
           22);
  AddWords(card, Box::At(kBottom, {0, 18}, {700, 34}),
           rewarded ? "Watch to the end for your reward" : "Click or press any key to go on", 22, kBadge);
  SceneObject& track = AddPlate(card, "Track", Box::At(kBottom, {0, 62}, {640, 18}), kDark);
  // For a plain ad onClose goes unused: the stage itself closes that one on a key press or when
  // its time is up.
  if (rewarded) {
    SceneObject& close = AddPlate(card, "Close ad", Box::At(kTopRight, {-24, -24}, {130, 80}), kDark);
    AddWords(close, Box::Fill(), "Close", 26);
    Button& button = close.Add<Button>();
    button.hotkey = KeyCode::Escape;
    button.onClick.Add(std::move(onClose));
  }
  // The window is only a child of the canvas, so the root has to be asked for. The progress plate
  // fills the track, and the stage drives its fill from 0 to 1.
  return {window.root(), AddPlate(track, "Progress", Box::Fill(), kBadge).Get<Image>()};
}

SceneObject& MakeViewCard(AdFormat format, AdPosition position, float width, const std::string& network,
                          Color background, std::function<void()> onClick) {
  // Indexed by AdPosition, so the order here must match that enum. The anchor alone places the
  // card, as the offset below is zero.
  constexpr Vec2 kAnchors[] = {kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight};
  const bool banner = format == AdFormat::Banner;
  SceneObject& window = AddLastingCanvas("Ad view", kViewOrder, false);
  const Box box = Box::At(kAnchors[static_cast<int>(position)], {}, {width, banner ? kBannerHeight : 250});
  SceneObject& card = window.AddChild(banner ? "Banner ad" : "Rectangle ad").Add<UiRect>(box).object();
  card.Add<Button>().onClick.Add(std::move(onClick));
  // The paper lies inside the rim plate, so the background color shows only as a frame around it.
  AddPlate(AddPlate(card, "Rim", Box::Fill(4, 4), background), "Paper", Box::Fill(2, 2), kPaper);
  if (banner) {
    AddBadge(card, Box::At(kMiddleLeft, {14, 0}, {92, 28}));
    AddWords(card, {kBottomLeft, kTopRight, kMiddle, {48, 0}, {-124, -16}}, "From the " + network, 14);
  } else {
    AddBadge(card, Box::At(kTopLeft, {14, -14}, {92, 28}));
    AddPicture(card, Box::Centered({0, 6}, {170, 160}));
    AddWords(card, Box::At(kBottom, {0, 14}, {270, 28}), "From the " + network, 17);
  }
  return window.root();
}

}  // namespace providers

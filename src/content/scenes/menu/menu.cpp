/*
 * Assembles the splash and the main menu over the same rooftop backdrop. BuildSplash sets up a
 * timed step to the menu scene, with a bar that fills in the meantime. BuildMenu makes the
 * pictures first, then the manager, and hands both to the builders of the panels, the story and
 * the loading screen. AddLogo and AddFramedPicture also serve those builders.
 */
#include "content/scenes/menu/menu.h"

#include "content/art/sound/music.h"
#include "content/art/sound/sounds.h"
#include "content/templates/every_frame.h"
#include "content/templates/services/services.h"
#include "game/app/shell/splash.h"

namespace content {

using namespace ui;

namespace {

constexpr int kMenuScene = 2;
constexpr float kSplashSeconds = 2.2f;

}  // namespace

SceneObject& AddLogo(SceneObject& parent, const Box& box) {
  SceneObject& logo = AddBox(parent, "Logo", box);
  logo.SetLocalEulerAngles({0, 0, 4});
  logo.Add<UiPop>();
  AddTitle(logo, Box::Centered({-50, 56}, {440, 150}), "VAULT", 118, theme::kGold);
  AddTitle(logo, Box::Centered({192, 52}, {100, 110}), "&", 84, theme::kCream);
  AddTitle(logo, Box::Centered({0, -52}, {520, 150}), "VELVET", 118, theme::kRose);
  return logo;
}

// Returns the inner image, not the frame, so that a caller can start with a null picture and keep
// hold of the image that will need the sprite.
Image& AddFramedPicture(SceneObject& parent, const Box& box, SpritePtr picture) {
  Image& frame = AddPlate(parent, "Frame", box, theme::kCream);
  frame.borderScale = 0.6f;
  Image& image = AddImage(frame.object(), "Picture", Box::Fill(7, 7), std::move(picture));
  image.fit = Image::Fit::Cover;
  return image;
}

void BuildSplash() {
  AddMenuBackdrop();
  SceneObject& canvas = AddCanvas("Splash");
  Splash& splash = canvas.Add<Splash>();
  splash.sceneNameToLoad = kMenuScene;
  splash.delay = kSplashSeconds;
  AddLogo(canvas, Box::Centered({-290, 90}, {520, 240}));
  AddTitle(canvas, Box::Centered({-290, -80}, {560, 50}), "Break out by day. Work the door by night.", 27);
  const Ref<Image> bar = AddBar(canvas, "Progress", Box::Centered({-290, -150}, {420, 28}), theme::kGold);
  // Divides by the same 2.2 seconds as the splash delay, so bar and delay end together: after 1.1
  // seconds the fill is 0.5, and the clamp stops it at 1 if the scene lingers.
  canvas.Add<EveryFrame>([bar] { bar->fill = Clamp01(Time::sinceSceneLoad() / kSplashSeconds); });
  AddSoundOnEnable(canvas, sounds::Chime(), mix::Bus::Interface);
}

void BuildMenu() {
  AddMenuBackdrop();
  const MenuPictures pictures = AddMenuPictures();
  MainMenuUIManager& menu = AddCanvas("Menu").Add<MainMenuUIManager>();
  menu.click = AddSound(menu.object(), sounds::Click(), mix::Bus::Interface);
  AddMusic(menu.object(), music::Menu(), mix::kMenuMusicDb);
  AddMenuPanels(menu, pictures);
  AddDailyReward(menu);
  AddLoadingScreen(menu, pictures);
  AddStory(menu, pictures);
  AddQualityAdjuster(QualitySettingsAdjuster::SceneType::Mainmenu);
}

}  // namespace content

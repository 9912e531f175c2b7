/*
 * Builds the story viewer and the loading screen, two full-screen layers that start hidden and
 * reuse the menu's pictures. AddStory gives its manager the pages, sound, image and text before
 * AddStoryButtons binds the controls to them. AddLoadingScreen fills a Loading component with its
 * sprites, timings and widgets, and registers its panel with the menu. Both lay a curtain first
 * and put their content over it.
 */
#include "content/art/sound/sounds.h"
#include "content/scenes/menu/menu.h"
#include "content/templates/every_frame.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/shell/loading.h"
#include "game/app/shell/story_manager.h"

namespace content {
namespace {

using namespace ui;

// The list order is the reading order, and the seven entries also give the total shown in the page
// counter.
std::vector<StoryData> Pages(const MenuPictures& pictures) {
  return {
      {pictures.rooftops,
       "Kit and Vee were the fastest couriers in Port Marigold. Stairs, they said, were for people with time "
       "to spare."},
      {pictures.arrest,
       "One night a parcel for the Velvet club fell open at the door. Out rolled the mayor’s stolen crown."},
      {pictures.cell,
       "Nobody believed them. The judge sent both to Gull Rock, the prison that no one has ever left early."},
      {pictures.robot,
       "Then Bolt, the cleaning robot, stopped by. “I have mopped every way out,” it said, “and I found this "
       "key.”"},
      {pictures.acid,
       "The way leads over walls and beams, past rolling boulders, and across the warden’s prized acid "
       "moat."},
      {pictures.helicopter,
       "At the very end a helicopter waits. The owner of the Velvet wants the real thief caught as much as "
       "they do."},
      {pictures.door,
       "That thief will be back in the queue one night. So first get out, and then work the door. Ready?"},
  };
}

// Besides hiding the menu, it blocks the pointer, so clicks beside the buttons do not reach what
// lies behind.
SceneObject& AddCurtain(SceneObject& parent) {
  Image& curtain = AddImage(parent, "Curtain", Box::FullScreen(), nullptr, theme::kPlum);
  curtain.bottomTint = Rgb(0x594D66);
  curtain.blocksPointer = true;
  return curtain.object();
}

// Needs mainMenuUIManager and typingAudio to be set already, because the close button's handlers
// are bound to them here.
void AddStoryButtons(StoryManager& story) {
  SceneObject& canvas = story.object();
  story.nextButton = AddButton(canvas, "Next page", Box::Centered({538, -262}, {140, 110}),
                               {"", Icon::Next, theme::kGo, KeyCode::Enter, false});
  const Ref<Button> back =
      AddButton(canvas, "Previous page", Box::Centered({-538, -262}, {140, 110}),
                {"", Icon::Back, theme::kSky, KeyCode::Backspace}, Bind(story, &StoryManager::PreviousStory));
  Button& close = AddButton(canvas, "Close story", Box::Centered({566, 294}, {84, 84}),
                            {"", Icon::Close, theme::kRose, KeyCode::Escape, false},
                            Bind(story.mainMenuUIManager, &MainMenuUIManager::AfterStory));
  // Closing takes a second handler because the typing sound loops and would not end by itself.
  close.onClick.Add(Bind(story.typingAudio, &AudioSource::Stop));
  const Ref<Text> folio = AddTitle(canvas, Box::Centered({-556, 294}, {120, 50}), "", 34, theme::kGold);
  // Refs are captured by value, since this runs long after the function has returned. On the first
  // page, index 0 of 7, Back is disabled and the counter reads "1 / 7".
  canvas.Add<EveryFrame>([story = Ref(story), back, folio] {
    back->interactable = story->currentIndex > 0;
    folio->text = Format("{} / {}", story->currentIndex + 1, story->storieData.size());
  });
}

}  // namespace

void AddStory(MainMenuUIManager& menu, const MenuPictures& pictures) {
  SceneObject& canvas = AddCanvas("Story", 1);
  // Disables the canvas and not its object, so the manager and images stay active while nothing is
  // drawn. The gallery tests the canvas for this reason and leaves the story's sets off.
  canvas.Get<Canvas>()->SetEnabled(false);
  StoryManager& story = canvas.Add<StoryManager>();
  menu.storyManager = story;
  story.mainMenuUIManager = menu;
  story.storieData = Pages(pictures);
  story.typingSpeed = 0.02f;
  story.typingAudio = AddSound(canvas, sounds::TypingLoop(), mix::Bus::Interface, 0.5f);
  story.typingAudio->loop = true;

  AddCurtain(canvas);
  story.storyImage = AddFramedPicture(canvas, Box::Centered({0, 88}, {974, 496}), nullptr);
  SceneObject& page = AddCard(canvas, "Page", Box::Centered({0, -258}, {900, 156}), theme::kCream).object();
  story.storyText = AddLabel(page, Box::Fill(34, 22), "", 29, theme::kInk, kTopLeft);
  // The box is made in any case, so the manager has an object to refer to; the visible note is
  // added only if there is an ads manager at this moment.
  story.adText = AddBox(story.storyImage->object(), "Ad notice");
  if (Ads_Manager::instance()) {
    SceneObject& note =
        AddPlate(*story.adText, "Plate", Box::At(kBottomRight, {-12, 12}, {280, 40})).object();
    AddLabel(note, Box::Fill(8, 4), "An ad follows this page", 20);
  }
  AddStoryButtons(story);
}

void AddLoadingScreen(MainMenuUIManager& menu, const MenuPictures& pictures) {
  SceneObject& panel = AddBox(menu.object(), "Loading");
  panel.SetActive(false);
  menu.loadingPanel = panel;
  AddCurtain(panel);
  Loading& loading = panel.Add<Loading>();
  loading.sprites = {pictures.rooftops, pictures.acid, pictures.helicopter, pictures.door};
  loading.waitTime = 1.5f;
  loading.loading_waitTime = 2.8f;
  loading.LoadingImage = AddFramedPicture(panel, Box::Centered({0, 66}, {1054, 534}), nullptr);
  // A child that fills the loading image, so it covers it exactly; it needs the same Cover fit, or
  // the two pictures would be cropped differently.
  loading.LoadingTransprentImage =
      AddImage(loading.LoadingImage->object(), "Last picture", Box::Fill(), nullptr);
  loading.LoadingTransprentImage->fit = Image::Fit::Cover;
  // Fades the upper picture from opaque to clear, which uncovers the one beneath. The last key is
  // at 0.45, the length of the clip, and the clip does not loop, so the fade is not repeated by
  // itself.
  const ClipPtr fade = MakeClip(
      {"Transparent", 0.45f, false, {ColorTrack<Image>("", {{0, kWhite}, {0.45f, kWhite.WithAlpha(0)}})}});
  loading.LoadingTransprentImage->object().Add<Animator>(MakeController({.states = {{"Transparent", fade}}}));
  AddTitle(panel, Box::Centered({-377, -246}, {300, 50}), "Loading…", 36, kWhite, kMiddleLeft);
  loading.loadingCounter =
      AddTitle(panel, Box::Centered({427, -246}, {200, 50}), "0%", 36, theme::kGold, kMiddleRight);
  loading.loadingBar = AddGauge(panel, "Loading bar", Box::Centered({0, -296}, {1054, 36}), theme::kGold);
}

}  // namespace content

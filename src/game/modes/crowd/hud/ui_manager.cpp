/*
 * Runs the HUD of the crowd mode: touch buttons, health, subtitles, the bullet picker, pausing and
 * the ways out of the scene. Clicks, hits and the player's code call in from outside, and the
 * panels change at once. Work that has to wait goes through named delayed calls, or through
 * routines that show the loading panel and end in a scene load. The rewarded video reports back
 * through a flag that the next frame picks up.
 */
#include "game/modes/crowd/hud/ui_manager.h"

#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/ads/ads_manager.h"
#include "game/modes/crowd/sound/sound_manager.h"

namespace {

constexpr int kMenuScene = 2;
constexpr float kSubtitleLingers = 3;
constexpr float kRewardButtonRests = 60;

void PlayClick() {
  if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void ShowBullet(Button& button, SpritePtr sprite) {
  // The picture sits on the first child, so a button passed here must have a child with an Image.
  Image& picture = *button.object().children().front()->Get<Image>();
  picture.sprite = std::move(sprite);
  picture.SetNativeSize();
}

}  // namespace

void UIManager::OnStart() {
  SetTask("Pick The Key");
  hitCount = 0;
  hitPanelAnim->Get<Image>()->color.a = 0;
  healthCurrentValue = static_cast<int>(healthBarImages.size());
  AskForSmallBanners();
  if (const Ref<Ads_Manager> ads = Ads_Manager::instance()) ads->HideMediumBanner();
  SetPunchButtonState(true);
  SetSlapButtonState(true);
  subtitleTypingText->onCompleteAction = Bind(*this, &UIManager::OnCompleteSubtitle);
  BuildBulletPanel();
  SetBulletSelectionBtnState(false);
  Get1000CashEnable();
  get1000Cash->onClick.Add(Bind(*this, &UIManager::OnClick_Add1000Cash));
}

void UIManager::OnFrame() {
  // Not while the scene is on its way out: the loading panel would hide the pause panel, and hold the load.
  if (Input::KeyDown(KeyCode::Escape) && !loadingPanel->activeSelf()) OnClick_PauseButton();
  // Reading the flag also clears it, so one video hides the button once and starts one rest of 60
  // seconds.
  if (std::exchange(get1000CashBool, false)) {
    get1000Cash->object().SetActive(false);
    CallLater("Get1000CashEnable", kRewardButtonRests, [this] { Get1000CashEnable(); });
  }
}

void UIManager::Offer(TouchButton& button, bool& stored, bool state) {
  // Callers can repeat a state freely; only a change gets past this line.
  if (std::exchange(stored, state) == state) return;
  button.neutralLook.tint = button.pressedLook.tint = state ? _buttonEnableColor : _buttonDisableColor;
  button.pressedLook.scale = state ? 1.25f : 1;
}

void UIManager::OfferInPlaceOfUse(TouchButton& button, bool& stored, bool state) {
  // The early return also protects the use button. If selling is on offer and wearing is already
  // off, another SetWearButtonState(false) must not bring the use button back.
  if (std::exchange(stored, state) == state) return;
  button.object().SetActive(state);
  useButton->object().SetActive(!state);
}

void UIManager::SetPlayerSellTextState(bool state) {
  if (std::exchange(playerSellTextState, state) == state) return;
  playerSellCashPanel->Get<ClipPlayer>()->Play(state ? "PopUpSellText" : "PopDownSellText");
}

void UIManager::SetTask(std::string task) {
  if (taskText) taskText->text = std::move(task);
}

void UIManager::OnPlayerHitUI() {
  ++hitCount;
  hitPanelAnim->Play("hitAnim");
  ReduceHealthBar(1);
  PlayEffect(Effect::kHeavyHit);
  // Failing rests on hitCount, not on the health images: with hitCountToFail at 2, the first hit
  // returns here and the second shows the panel.
  if (hitCount < hitCountToFail) return;
  if (!levelFailStrings.empty()) levelFailedText->text = Random().Pick(levelFailStrings);
  levelFailedPanel->SetActive(true);
}

void UIManager::UpdateHealth(int currentHealth) {
  // Only the lower end is clamped. With 5 images and a health of 3, images 0 to 2 turn white, 3
  // and 4 black.
  healthCurrentValue = std::max(currentHealth, 0);
  for (int i = 0; i < std::ssize(healthBarImages); ++i) {
    healthBarImages[i]->color = i < healthCurrentValue ? kWhite : kBlack;
  }
}

void UIManager::SubtitleShow(std::string subtitle, float time) {
  CancelCalls("HideSubtitle");  // The line before must not take this one with it.
  subtitlePanel->SetActive(true);
  subtitleTypingText->StartText(std::move(subtitle), time);
}

void UIManager::OnCompleteSubtitle() {
  CancelCalls("HideSubtitle");
  CallLater("HideSubtitle", kSubtitleLingers, [this] { HideSubtitle(); });
}

void UIManager::ShowWarningMessage() {
  messagePanel->SetActive(true);
  CallLater("HideMessagePanel", 2.2f, [this] { HideMessagePanel(); });
}

void UIManager::BuildBulletPanel() {
  for (int i = 0; i < std::ssize(bulletsSprites); ++i) {
    Button& button = CopyOf(*bulletSelectButton, bulletScrollReact->content->object());
    ShowBullet(button, bulletsSprites[i]);
    // The bound index is also the button's place in bulletsSprites and m_bulletsList.
    button.onClick.Add(Bind(*this, &UIManager::OnClick_SelectBulletBtn, i));
    m_bulletsList.push_back(button);
  }
  MarkBullet(0);
}

void UIManager::MarkBullet(int index) {
  for (int i = 0; i < std::ssize(m_bulletsList); ++i) {
    m_bulletsList[i]->Get<Image>()->sprite = i == index ? bulletSelectSprite : bulletNormalSprite;
  }
}

void UIManager::BullertPanelState(bool state) {
  PlayClick();
  bulletSelectionPanel->SetActive(state);
}

void UIManager::OnClick_SelectBulletBtn(int index) {
  if (index < 0 || index >= std::ssize(bulletsSprites)) return;
  ShowBullet(*bulletSelectionButton, bulletsSprites[index]);
  MarkBullet(index);
  onBulletSelected(index);
  BullertPanelState(false);
}

void UIManager::OnClick_PauseButton() {
  PlayClick();
  // Flipped first, so that StopsTime() already gives the new answer when time resumes.
  isPause = !isPause;
  pausePanel->SetActive(isPause);
  if (isPause) {
    Time::SetScale(0);
  } else {
    ResumeGameTime();
  }
}

void UIManager::OnClick_HomeButton() {
  PlayClick();
  // A click from the pause panel arrives with the scale at 0, which must not carry over into the
  // menu.
  Time::SetScale(1);
  AskForInterstitial();
  Scenes::Load(kMenuScene);
}

void UIManager::OnClick_Restart(bool showIntetstitial) {
  PlayClick();
  Time::SetScale(1);
  if (showIntetstitial) AskForInterstitial();
  StartRoutine(ReloadScene());
}

void UIManager::ShowLoading(int percent) {
  loadingBar->fill = percent / 100.0f;
  loadingBarText->text = Format("{}%", percent);
  loadingPanel->SetActive(true);
}

Routine UIManager::ReloadScene() {
  ShowLoading(0);
  co_await WaitSeconds(1.5f);
  AskForInterstitial();
  co_await WaitSeconds(1.5f);
  ShowLoading(80);
  // Leaves 80% on screen for a moment before the load starts.
  co_await WaitSeconds(0.05f);
  Scenes::Load(Scenes::currentIndex());
}

Routine UIManager::LoadMainMenu() {
  ShowLoading(0);
  loadingCircleBar->fill = loadingBar->fill;
  co_await WaitSeconds(1);
  ShowLoading(80);
  loadingCircleBar->fill = loadingBar->fill;
  co_await WaitSeconds(0.05f);
  Scenes::Load(kMenuScene);
}

void UIManager::OnClick_Add1000Cash() {
  AskForRewardedVideo([hud = Ref(*this)] {
    // The HUD may be gone when the video ends, hence the Ref and the test. Only the flag is set
    // here; OnFrame does the rest.
    if (hud) hud->get1000CashBool = true;
  });
}

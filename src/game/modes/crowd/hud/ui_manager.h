/*
 * Declares the HUD that the mode's other code talks to. The button setters go through two helpers
 * that remember the last state, and the getters hand that state back, so that PlayerDetection can
 * ask whether a key press is allowed. Health, subtitles, bullets and pausing keep their state in
 * fields of their own. The scene objects are reached through public Refs, several of which OnStart
 * already uses.
 */
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "game/app/services/time_stopper.h"
#include "game/modes/crowd/hud/typing_text.h"

// The club door's HUD. Its object also carries a UiGroup.
class UIManager : public TimeStopper {
 public:
  void OnStart() override;
  void OnFrame() override;
  // Calls off the reward button's pending return, whose lambda captures this.
  void OnDisable() override { CancelCalls("Get1000CashEnable"); }

  void ShowUI() { Get<UiGroup>()->alpha = 1; }
  void HideUI() { Get<UiGroup>()->alpha = 0; }

  bool GrabButtonState() const { return grabButtonState; }
  bool UseButtonState() const { return useButtonState; }
  bool WearButtonState() const { return wearButtonState; }
  bool SellButtonState() const { return sellButtonState; }
  bool ThrowButtonState() const { return throwButtonState; }
  void SetGrabButtonState(bool state) { Offer(*grabButton, grabButtonState, state); }
  void SetPunchButtonState(bool state) { Offer(*punchButton, punchButtonState, state); }
  void SetSlapButtonState(bool state) { Offer(*slapButton, slapButtonState, state); }
  void SetUseButtonState(bool state) { Offer(*useButton, useButtonState, state); }
  void SetThrowButtonState(bool state) { Offer(*throwButton, throwButtonState, state); }
  // Wear and sell take the use button's place: showing either one hides it, while its own stored
  // state stays as it was.
  void SetWearButtonState(bool state) { OfferInPlaceOfUse(*wearButton, wearButtonState, state); }
  void SetSellButtonState(bool state) { OfferInPlaceOfUse(*sellButton, sellButtonState, state); }
  void SetPlayerSellTextState(bool state);
  void SetBulletSelectionBtnState(bool state) { bulletSelectionButton->object().SetActive(state); }

  void OnPlayerHitUI();
  void UpdateHealth(int currentHealth);
  // Starts from the last value shown. Losing 1 at a health of 0 stays at 0, through the clamp in
  // UpdateHealth.
  void ReduceHealthBar(int reducedValue) { UpdateHealth(healthCurrentValue - reducedValue); }

  void SubtitleShow(std::string subtitle, float time);
  void OnCompleteSubtitle();
  void HideSubtitle() { subtitlePanel->SetActive(false); }

  // Pads to two digits: 7 gives Level 07, and 123 gives Level 123.
  void LevelNumberUpdate(unsigned levelNumber) { levelNumberText->text = Format("Level {:02}", levelNumber); }
  void UpdateSellText(int currentSell) { playerSellCashText->text = Format("$ {:02}", currentSell); }
  void SetTask(std::string task);
  void UpdateCash(int /*newCash*/) {}  // The mode keeps no purse.
  void AdIsLoading(bool /*state*/, int /*seconds*/) {}
  // Minutes are not folded into hours: 125 gives 02:05 and 3725 gives 62:05.
  static std::string SecToTimeString(int secs) { return Format("{:02}:{:02}", secs / 60, secs % 60); }

  void ShowWarningMessage();
  void HideMessagePanel() { messagePanel->SetActive(false); }

  void OnClick_ShowButtonSelection() { BullertPanelState(true); }
  void BullertPanelState(bool state);
  void OnClick_SelectBulletBtn(int index);

  void OnClick_PauseButton();
  bool StopsTime() const override { return isPause; }
  void OnClick_HomeButton();
  void OnClick_Restart(bool showIntetstitial);
  void OnClick_Add1000Cash();
  void Get1000CashEnable() { get1000Cash->object().SetActive(true); }
  Routine LoadMainMenu();

  Ref<TouchButton> grabButton, punchButton, slapButton, useButton, wearButton, sellButton, throwButton;
  Color _buttonEnableColor = kWhite;
  Color _buttonDisableColor{0.5f, 0.5f, 0.5f};

  // On each of these buttons the first child's image shows the bullet.
  Ref<Button> bulletSelectionButton;
  Ref<Button> bulletSelectButton;  // A template.
  // Filled by BuildBulletPanel in the order of bulletsSprites, so one index serves both.
  std::vector<Ref<Button>> m_bulletsList;
  Ref<SceneObject> bulletSelectionPanel;
  Ref<ScrollView> bulletScrollReact;
  SpritePtr bulletSelectSprite, bulletNormalSprite;
  std::vector<SpritePtr> bulletsSprites;  // In the sling shot's order.
  // Carries an index into bulletsSprites, which PlayerDetection passes on to the current gun.
  Event<int> onBulletSelected;

  // Health is lost from the back: the last image goes black first.
  std::vector<Ref<Image>> healthBarImages;
  // OnStart sets it to the number of images.
  int healthCurrentValue = 0;
  int hitCount = 0;
  int hitCountToFail = 2;
  Ref<ClipPlayer> hitPanelAnim;
  Ref<SceneObject> levelFailedPanel;
  Ref<Text> levelFailedText;
  std::vector<std::string> levelFailStrings;

  Ref<Text> levelNumberText, taskText, playerSellCashText, loadingBarText;
  Ref<SceneObject> subtitlePanel, playerSellCashPanel, messagePanel, pausePanel, loadingPanel;
  Ref<TypingText> subtitleTypingText;
  Ref<Image> loadingBar, loadingCircleBar;
  bool isPause = false;

  Ref<Button> get1000Cash;
  // Set when the rewarded video pays out, and cleared by OnFrame as it hides the button.
  bool get1000CashBool = false;

 private:
  void Offer(TouchButton& button, bool& stored, bool state);
  void OfferInPlaceOfUse(TouchButton& button, bool& stored, bool state);
  void BuildBulletPanel();
  void MarkBullet(int index);
  void ShowLoading(int percent);
  Routine ReloadScene();

  // The last state asked of each button. They start true, so a first call with true changes
  // nothing and a first call with false does the work.
  bool grabButtonState = true, punchButtonState = true, slapButtonState = true, useButtonState = true;
  bool wearButtonState = true, sellButtonState = true, throwButtonState = true;
  // Starts false, so the pop-down clip can't play before a pop-up.
  bool playerSellTextState = false;
};

/*
 * Chooses a resolution as each scene begins: native for the menu, the stored reduced one for
 * gameplay. While running it averages the frame rate over short intervals, and in gameplay it adds
 * up slow time until a further reduction is due. Sizes and the step reached live in preferences,
 * which is how they pass from scene to scene and from launch to launch.
 */
#include "game/app/services/quality_settings_adjuster.h"

#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kSlowFrameRate = 20;
// Each step is a share of the native size, not of the step before, so reductions do not multiply.
constexpr int kStepTenths[] = {9, 8, 7, 6};  // Of the native resolution.
constexpr int kSteps = std::size(kStepTenths);

void Apply(int width, int height) {
  Screen().fullScreen = true;
  Screen().SetResolution({width, height});
}

}  // namespace

void QualitySettingsAdjuster::OnCreate() {
  Screen().fullScreen = true;
  if (Prefs::Has("GotOriginals")) {
    screenWidth = Prefs::GetInt("OriginalResolutionWidth");
    screenHeight = Prefs::GetInt("OriginalResolutionHeight");
  } else {
    GetOriginalResolution();
  }
  // A desktop's window is its screen. What was stored for another size would blur the picture for good.
  if (Device().desktop && Vec2(screenWidth, screenHeight) != Screen().size()) {
    // Stores the new native size first, because QualityChange applies the stored one and then
    // drops the reduction made for the old size.
    GetOriginalResolution();
    QualityChange();
  }
  // The menu neither lowers the resolution nor needs the step, so it leaves before the counter is
  // read.
  if (thisSceneType == SceneType::Mainmenu) return UseOriginalResolution();
  UseOptimalResolution();
  counter = Prefs::GetInt("ScreenResolutionCounter");
}

void QualitySettingsAdjuster::OnStart() {
  Screen().verticalSyncCount = 0;
  Time::SetPhysicsStep(kPhysicsStep);
  Screen().targetFrameRate = 600;
  RAM = Device().memoryMegabytes;
  // 3000 MB or less gives level 0, 5500 or more level 2, and what lies between, such as 4096,
  // level 1. Desktops keep the level they have.
  if (!Device().desktop) Screen().qualityLevel = RAM <= 3000 ? 0 : RAM >= 5500 ? 2 : 1;
}

void QualitySettingsAdjuster::OnFrame() {
  if (Time::delta() <= 0) return;  // Stopped time says nothing about the frame rate.
  Measure();
  // A fast spell pauses the timer without clearing it.
  if (thisSceneType != SceneType::Gameplay || currentFrameRate >= kSlowFrameRate) return;
  timer += Time::delta();
  if (timer < timerForFPS_Low) return;
  // The next step needs the full slow time again.
  timer = 0;
  AdjustResolution();
}

void QualitySettingsAdjuster::Measure() {
  timeleft -= Time::delta();
  // Dividing the scale by the scaled delta gives the real rate: at scale 0.5 a delta of 0.01 is a
  // real 0.02 seconds, so 50 frames a second. OnFrame has already turned away a delta of zero.
  accum += Time::scale() / Time::delta();
  ++frames;
  // `timeleft` starts at 0, so the first measured frame closes an interval and OnFrame has a rate
  // to test at once.
  if (timeleft <= 0) StartNewInterval();
}

void QualitySettingsAdjuster::StartNewInterval() {
  if (frames > 0) currentFrameRate = accum / frames;
  frameRateText->text = Format("{} : {}", RAM, static_cast<int>(currentFrameRate));
  ResetTimeLeft();
  accum = 0;
  frames = 0;
}

void QualitySettingsAdjuster::GetOriginalResolution() {
  const Resolution native{Screen().width, Screen().height};
  screenWidth = native.width;
  screenHeight = native.height;
  Prefs::SetInt("OriginalResolutionWidth", native.width);
  Prefs::SetInt("OriginalResolutionHeight", native.height);
  Prefs::SetInt("GotOriginals", 1);
}

void QualitySettingsAdjuster::AdjustResolution() {
  // Keeps the index inside the table and ends the lowering after the last step.
  if (counter < 0 || counter >= kSteps) return;
  // Cuts off fractions. With 1920 native, the four steps give 1728, 1536, 1344 and 1152.
  const auto lowered = [&](double native) { return static_cast<int>(native * kStepTenths[counter] / 10); };
  Prefs::SetInt("ScreenResolutionWidth", lowered(screenWidth));
  Prefs::SetInt("ScreenResolutionHeight", lowered(screenHeight));
  UseOptimalResolution();
  // From the second step on the stored step lags by one, so a new launch takes its last step again.
  Prefs::SetInt("ScreenResolutionCounter", std::max(counter, 1));
  ++counter;
}

// Without a stored reduction the resolution stays as it is.
void QualitySettingsAdjuster::UseOptimalResolution() {
  if (Prefs::Has("ScreenResolutionWidth"))
    Apply(Prefs::GetInt("ScreenResolutionWidth"), Prefs::GetInt("ScreenResolutionHeight"));
}

void QualitySettingsAdjuster::UseOriginalResolution() {
  if (Prefs::Has("GotOriginals"))
    Apply(Prefs::GetInt("OriginalResolutionWidth"), Prefs::GetInt("OriginalResolutionHeight"));
}

void QualitySettingsAdjuster::QualityChange() {
  if (Prefs::Has("GotOriginals")) {
    UseOriginalResolution();
    // The width alone marks a reduction as stored, so removing it is enough; AdjustResolution
    // writes the height again.
    Prefs::Delete("ScreenResolutionWidth");
    Prefs::Delete("ScreenResolutionCounter");
  }
  counter = 0;
  timer = 0;
}

void QualitySettingsAdjuster::ShowFpsInCorner() {
  // Builds the box on the first call and reuses it. The figures change when this is called again.
  if (!fpsBox_) {
    SceneObject& box = object().AddChild("Frame rate").Add<Canvas>(900).object().AddChild("Box");
    box.Add<UiRect>(Box::At(kBottomRight, {}, {FPS_BOX_WIDTH, FPS_BOX_HEIGHT}));
    box.Add<Image>(nullptr, kBlack.WithAlpha(0.6f));
    fpsBox_ = box.Add<Text>(Lettering{"", 20});
  }
  const Resolution now = Screen().resolution();
  fpsBox_->text = Format("{:.0f} fps, step {}\n{}x{} native, {}x{} now", currentFrameRate, counter,
                         screenWidth, screenHeight, now.width, now.height);
}

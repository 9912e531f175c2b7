/*
 * Takes one launch of the game through its ads, from the opening burst to the loss of the network,
 * and judges them by the stage's current unit, the log, the saved currency and the game clock. The
 * steps share that one run, so their order matters: later ones count on what earlier ones logged,
 * paid or left failing. SeeBothInterstitials sets up the failure that SeeBackOff times, and the
 * revenue files are counted after the last step.
 */
#include <algorithm>

#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "playtest/plays/menu_steps.h"
#include "providers/local/ad_stage.h"

namespace playtest {
namespace {

providers::AdStage& Stage() { return Shared<providers::AdStage>(); }

// A prefix takes in the numbered units too: "direct-app-open" covers 1, 2 and 3.
int Shown(const Playtest& play, const std::string& unit) {
  return play.CountLogged("Test ad shown: " + unit);
}

void AwaitAd(Playtest& play, const std::string& unit) {
  play.Until(
      unit, [&] { return Stage().fullScreenUnit() == unit; }, 10);
}

void SeeLaunchBurst(Playtest& play) {
  AwaitAd(play, "direct-app-open-1");
  const float stoppedAt = Time::now();
  play.Shot("app-open");
  play.Wait(1);
  play.Expect(Time::now() == stoppedAt, "no game time passes under an ad");
  AwaitAd(play, "direct-app-open-2");
  play.Press(KeyCode::Space);
  play.Expect(Stage().fullScreenUnit().empty(), "a key closes the ad");
  AwaitAd(play, "direct-app-open-3");
  WaitOutAds(play);
  play.Expect(Shown(play, "direct-app-open") == 3, "the launch burst is three ads");
}

void SeeRewardPaidOnce(Playtest& play) {
  play.Click("Claim x3");
  play.Shot("fetching-video");
  play.Wait(0.5f);
  // Claims again while the video is still being fetched, which must not lead to an extra payment.
  play.Click("Claim x3");
  AwaitAd(play, "test-rewarded");
  play.Wait(1);
  play.Shot("rewarded");
  play.Click("Close ad");
  WaitOutAds(play);
  play.Expect(Prefs::GetInt("PlayerCurrency") == 0, "a video closed early pays nothing");
  play.Click("Claim x3", 10);
  play.Wait(2.8f);
  play.Expect(Prefs::GetInt("PlayerCurrency") == 0, "a video pays only at its end");
  AwaitAd(play, "direct-app-open-1");
  WaitOutAds(play);
  // Leaves time for a late second payment, which would bring the balance to 600.
  play.Wait(4);
  play.Expect(Prefs::GetInt("PlayerCurrency") == 300, "the tripled reward is paid exactly once");
}

// The window loses the focus and gets it back.
bool ReturnShowsAd(Playtest& play, float secondsAway) {
  // Compares counts, since the ad has come and gone by the time the result is read.
  const int before = Shown(play, "direct-app-open-1");
  World::Current().Suspend();
  play.Wait(secondsAway);
  World::Current().Resume();
  play.Frames();
  WaitOutAds(play);
  play.Wait(0.5f);
  return Shown(play, "direct-app-open-1") > before;
}

void SeeResumeRule(Playtest& play) {
  play.Expect(ReturnShowsAd(play, 6), "a return shows an app-open ad");
  play.Expect(!ReturnShowsAd(play, 1), "a return within 5 s of the last shows none");
  play.Expect(ReturnShowsAd(play, 6), "a later return shows one again");
  play.Click("Banner ad");
  // Six seconds away is long enough for an ad, as the returns above show, so the click has to
  // account for its absence.
  play.Expect(!ReturnShowsAd(play, 6), "a return from a clicked ad shows none");
}

void SeeBothInterstitials(Playtest& play) {
  ReadStory(play);
  play.Expect(Shown(play, "direct-interstitial") == 2, "the story shows two direct interstitials");
  play.Click("Play", 10);
  play.Click("Next", 10);
  // Set only now, so that the interstitial loaded earlier still shows on the next click and the
  // load after it fails.
  Stage().failingLoads.insert("test-interstitial");
  play.Click("Next", 10);
  AwaitAd(play, "test-interstitial");
  play.Shot("interstitial");
  WaitOutAds(play);
}

void SeeBackOff(Playtest& play) {
  const auto count = [&](const char* line) {
    return [&play, line, before = play.CountLogged(line)] { return play.CountLogged(line) > before; };
  };
  for (const float expected : {2, 4, 8, 16, 32, 64, 64}) {
    // The first wait counts from the end of SeeBothInterstitials, so nothing that takes time may
    // come between the two steps. The waits double up to 64 s and stay there, 190 s in all.
    const float failedAt = Time::now();
    play.Until("another request", count("Test ad requested: test-interstitial"), 70);
    play.Expect(std::abs(Time::now() - failedAt - expected) < 0.15f, "a wait of {} s, not {}", expected,
                Time::now() - failedAt);
    play.Until("its failure", count("Interstitial failed to load"), 1);
  }
}

void SeeOfflineStop(Playtest& play) {
  Device().network = Network::Offline;
  play.Click("Try again", 4);
  play.Shot("offline");
  const float stoppedAt = Time::now();
  Device().network = Network::Online;
  play.Wait(5);
  play.Expect(Time::now() == stoppedAt, "time stands still until try again succeeds");
  play.Click("Try again");
  play.Expect(Time::now() > stoppedAt && !play.FindControl("Try again"), "try again restarts the game");
}

void PlayAds(Playtest& play) {
  play.Launch({}, [] {
    DataFolder::Replace("remote_config.json", R"({"UseOppenAppAds": true})");
    Stage().failingLoads = {"test-banner-1"};
  });
  SeeLaunchBurst(play);
  play.Expect(Stage().ShowsView("direct-banner-1") && Stage().ShowsView("test-banner-2"),
              "the failed banner falls back");
  SeeRewardPaidOnce(play);
  SeeResumeRule(play);
  SeeBothInterstitials(play);
  SeeBackOff(play);
  SeeOfflineStop(play);

  const auto analytics = std::ranges::count(ReportedEvents("analytics.jsonl"), "ad_impression");
  const auto attribution = std::ranges::count(ReportedEvents("attribution.jsonl"), "ad_revenue");
  // At least 3 in one file and strictly more in the other makes at least 4 there, which is the
  // second limit below.
  play.Expect(analytics >= 3 && attribution > analytics, "revenue reaches both files");
  play.Figure("analytics_impressions", analytics);
  play.Figure("attribution_revenues", attribution);
  play.Limit("analytics_impressions", {.least = 3});
  play.Limit("attribution_revenues", {.least = 4});
}

const Play kAds("ads", PlayAds);

}  // namespace
}  // namespace playtest

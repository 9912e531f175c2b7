/*
 * Runs the game's ad manager against local ad networks that can be told which units fail to load
 * or show. A test sets the failures, the clock and the preferences first, because StartServices
 * already begins loading with the remote settings it is given. It then calls the manager as the
 * game would, lets time pass, and checks the log, the stage and the rewards paid. RunAdsOut is
 * used where an ad has to finish before the test goes on.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/device/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/app/ads/ads_manager.h"
#include "game/app_world.h"
#include "providers/local/local_direct_network.h"
#include "providers/local/local_mediation_network.h"
#include "providers/providers.h"

using providers::AdEvent;
using providers::AdFormat;
using testing::HasSubstr;

namespace {

constexpr char kNoAppOpen[] = R"({"UseOppenAppAds": false})";

Ads_Manager& Ads() { return *Ads_Manager::instance(); }

// The cast holds only while the installed mediation network is the local one.
providers::LocalMediationNetwork& Mediation() {
  return static_cast<providers::LocalMediationNetwork&>(*providers::Installed().mediation);
}

struct Purse : Component {
  explicit Purse(int& coins) : coins(coins) {}
  void Pay() { ++coins; }
  // Refers to the test's own counter, which can still be read after the purse is destroyed.
  int& coins;
};

TEST(AdsManager, HandlesCallbacksFromAnotherThreadOnTheMainOneInOrder) {
  AppWorld world;
  world.StartServices(kNoAppOpen);
  std::thread::id paidOn;
  Ads().NotifyReward = [&] { paidOn = std::this_thread::get_id(); };
  world.log.clear();
  std::thread([&network = Mediation()] {
    for (const AdEvent event : {AdEvent::Rewarded, AdEvent::Closed, AdEvent::DisplayFailed})
      network.Raise(AdFormat::Rewarded, event, "test-rewarded");
  }).join();
  // The thread has ended, yet nothing may be handled until the main thread runs a frame.
  EXPECT_TRUE(world.log.empty());
  world.Frames();
  EXPECT_EQ(paidOn, std::this_thread::get_id());
  // Drops the lines that begin with "Test ad", because the check below compares the whole log.
  std::erase_if(world.log, [](const std::string& line) { return line.starts_with("Test ad"); });
  EXPECT_THAT(world.log, testing::ElementsAre(HasSubstr("completed_kz"), HasSubstr("shown_kz"),
                                              HasSubstr("failed to display")));
}

// With no settings three ads are shown. A count of 2 or 0 is followed exactly, while a percentage
// of 0 still lets the first ad through and stops only the ones after it.
TEST(AdsManager, LaunchBurstFollowsTheCountAndTheDraw) {
  const struct {
    const char* remote;
    int shown;
  } cases[] = {{"{}", 3},
               {R"({"App_open_count": 2})", 2},
               {R"({"App_open_count": 0})", 0},
               {R"({"App_open_percent": 0})", 1},
               {R"({"UseAppOpenOnSplash": false})", 0},
               {kNoAppOpen, 0}};
  for (const auto& [remote, shown] : cases) {
    AppWorld world;
    world.StartServices(remote);
    world.Run(12);
    EXPECT_EQ(world.CountLogged("Test ad shown"), shown) << remote;
  }
}

TEST(AdsManager, AppOpenSlotsShareOneExpiry) {
  AppWorld world;
  world.now.hour = 21;
  world.StartServices(R"({"UseAppOpenOnSplash": false})");
  world.now.hour = 22;
  world.Run(1);  // The third slot loads.
  // The last slot to load, at 22, sets the expiry for them all, four hours on: ads are there at
  // 1:59 and gone at 2:00. Counted from the first loads at 21, they would have ended at 1:00.
  world.now = {2030, 3, 15, 1, 59};
  EXPECT_TRUE(Ads().IsAppOpenAdAvailable());
  world.now = {2030, 3, 15, 2};
  EXPECT_FALSE(Ads().IsAppOpenAdAvailable());
}

TEST(AdsManager, MediationAppOpenServesTheLaunchWhenItIsTheOnlyOne) {
  AppWorld world;
  world.StartServices(R"({"UseMaxAppOpen": true, "UseadmobAppOpen": false})");
  EXPECT_EQ(world.stage().fullScreenUnit(), "test-app-open");
  world.RunAdsOut();
  world.Run(5);
  EXPECT_FALSE(world.suspended()) << "the return from an ad shows none";
  // Leaving and coming back for real shows an ad again, unlike the return from the ad above.
  world.Suspend();
  world.Resume();
  EXPECT_EQ(world.stage().fullScreenUnit(), "test-app-open");
}

TEST(AdsManager, AVideoThatFailsToLoadIsRetriedButAnAppOpenSlotWaitsToBeAskedFor) {
  AppWorld world;
  world.stage().failingLoads = {"test-rewarded", "direct-app-open-1"};
  world.StartServices(R"({"UseAppOpenOnSplash": false})");
  Ads().ShowRewardedVideo();
  world.Run(1);
  world.stage().failingLoads.clear();
  world.Run(2);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
  // Three seconds have brought the video back by itself, but not the app-open slot. The request
  // below only starts its load: the ad becomes available and is not shown, so the game is not
  // suspended.
  EXPECT_FALSE(Ads().IsAppOpenAdAvailable());
  Ads().ShowAdmobAppOpenAd();
  world.Run(0.5f);
  EXPECT_TRUE(Ads().IsAppOpenAdAvailable() && !world.suspended());
}

TEST(AdsManager, InterstitialsFallBackOnTheOtherNetwork) {
  const struct {
    const char* failing;
    int hack;
    void (Ads_Manager::*show)();
    const char* shown;
  } cases[] = {{"test-interstitial", 0, &Ads_Manager::ShowInterstitial, "direct-interstitial"},
               {"direct-interstitial", 0, &Ads_Manager::ShowAdmobInterstitial, "test-interstitial"},
               {"test-interstitial", 1, &Ads_Manager::ShowInterstitial, ""},
               {"", 1, &Ads_Manager::ShowAdmobInterstitial, ""}};
  // A failing unit is replaced by the other network's in either direction. With "Hack" set to 1
  // neither call shows anything, even where a fallback could have loaded, and the preference must
  // be set before the services start.
  for (const auto& [failing, hack, show, shown] : cases) {
    AppWorld world;
    world.stage().failingLoads = {failing};
    Prefs::SetInt("Hack", hack);
    world.StartServices(kNoAppOpen);
    (Ads().*show)();
    EXPECT_EQ(world.stage().fullScreenUnit(), shown) << failing << hack;
  }
}

TEST(AdsManager, AFailedShowLeavesTheGameRunningAndLoadsAgain) {
  AppWorld world;
  world.stage().failingShows = {"test-interstitial"};
  world.StartServices(kNoAppOpen);
  Ads().ShowInterstitial();
  world.Run(0.5f);
  EXPECT_FALSE(world.suspended());
  EXPECT_TRUE(Mediation().IsReady("test-interstitial"));
}

TEST(AdsManager, WithoutItsAdapterTheDirectNetworkStaysOff) {
  AppWorld world;
  const auto direct = std::make_shared<providers::LocalDirectNetwork>();
  // Another adapter being ready does not make up for the network's own being down, so no direct
  // unit may even be requested.
  direct->adapters = {{"LocalMobileAds", false, "down"}, {"Other", true, ""}};
  providers::Installed().direct = direct;
  world.StartServices();
  world.Run(5);
  EXPECT_EQ(world.CountLogged("requested: direct"), 0);
  EXPECT_TRUE(Ads().firstOpen);
}

TEST(AdsManager, AFailingBannerIsRecreatedOnceAMinuteAndOustsItsFallbackWhenItLoads) {
  AppWorld world;
  world.stage().failingLoads = {"test-banner-1"};
  world.StartServices(kNoAppOpen);
  // The first recreation falls within 85 seconds and the second within the next 10. After that
  // loads succeed, and within another 31 seconds the banner is back and its fallback gone.
  world.Run(85);
  EXPECT_EQ(world.CountLogged("Recreating MAX Banner1"), 1);
  EXPECT_TRUE(world.stage().ShowsView("direct-banner-1"));
  world.Run(10);
  EXPECT_EQ(world.CountLogged("Recreating MAX Banner1"), 2);
  world.stage().failingLoads.clear();
  world.Run(31);
  EXPECT_TRUE(world.stage().ShowsView("test-banner-1"));
  EXPECT_FALSE(world.stage().ShowsView("direct-banner-1"));
}

TEST(AdsManager, PaysOnlyTheRequestThatShowedAVideoToAReceiverThatLives) {
  AppWorld world;
  world.StartServices(kNoAppOpen);
  int coins = 0;
  Purse& purse = SceneObject::Create("Purse").Add<Purse>(coins);
  // The first request finds no video ready and pays nothing, even though one loads afterwards; the
  // second shows it and pays.
  for (const int expected : {0, 1}) {
    Ads().ShowRewardedVideo(Bind(purse, &Purse::Pay));
    world.RunAdsOut();
    EXPECT_EQ(coins, expected);
  }
  // Asked without a receiver, the video must not pay the purse of the request before it.
  EXPECT_TRUE(Ads().ShowRewardedVideo());
  world.RunAdsOut();
  Ads().ShowRewardedVideo(Bind(purse, &Purse::Pay));
  // The receiver dies while its video is still running. That video counts as completed, the third,
  // but pays nobody.
  purse.object().Destroy();
  world.RunAdsOut();
  EXPECT_EQ(world.CountLogged("rewarded_video_completed_kz"), 3);
  EXPECT_EQ(coins, 1);
}

TEST(AdsManager, MultipliesRevenueOnlyByAFiniteNumber) {
  // The revenue is 0.004 before it is multiplied, so 1.5 gives 0.006. Spaces, a sign and an
  // exponent are accepted; trailing letters, "nan" and 1e99, which is beyond a float's range,
  // leave it as it was.
  const struct {
    const char* multiplier;
    const char* revenue;
  } cases[] = {{"1.5", "0.006"}, {" +2e0 ", "0.008"}, {"abc", "0.004"},
               {"2x", "0.004"},  {"nan", "0.004"},    {"1e99", "0.004"}};
  for (const auto& [multiplier, revenue] : cases) {
    AppWorld world;
    world.StartServices(Format(R"({{"revenue_multiplier": "{}"}})", multiplier));
    Mediation().Raise(AdFormat::Rewarded, AdEvent::Paid, "unit");
    world.Frames();
    // The comma after the value makes sure that the whole number is matched and not just its first
    // digits.
    EXPECT_THAT(*DataFolder::Read("analytics.jsonl"), HasSubstr(Format(R"("value":{},)", revenue)))
        << multiplier;
  }
}

TEST(AdsManager, BannersAndTheRectangleAreHiddenMovedAndMadeAnew) {
  AppWorld world;
  world.StartServices(kNoAppOpen);
  Ads().HideSmallBanner2();
  EXPECT_TRUE(world.stage().ShowsView("test-banner-1") && !world.stage().ShowsView("test-banner-2"));
  // Moving the hidden banner makes a new one, hence the second request, and that one is visible
  // again.
  Ads().ResetBanner2Pos(3);
  world.Run(0.5f);
  EXPECT_EQ(world.CountLogged("requested: test-banner-2"), 2);
  EXPECT_TRUE(world.stage().ShowsView("test-banner-2"));

  Ads().ResetMediumBannerPos(static_cast<int>(providers::AdPosition::TopRight));
  EXPECT_EQ(FindObject("Rectangle ad")->Get<UiRect>()->pivot, kTopRight);
  Ads().ShowAdmobSmallBanner();
  EXPECT_FALSE(Ads().IsBannerAdAvailable()) << "no fallback beside a banner that has loaded";
}

TEST(AdsManager, AFallbackBannerIsLoadedOnDemandAndShownWhereItWasPut) {
  AppWorld world;
  world.stage().failingLoads = {"test-banner-2", "direct-banner-2"};
  world.StartServices(kNoAppOpen);
  world.Run(0.5f);
  EXPECT_EQ(world.CountLogged("smallBanner2:NoInventory"), 1);
  // Only the fallback can load from here on, so the mediation banner cannot take its place.
  world.stage().failingLoads.erase("direct-banner-2");
  Ads().DestroyBannerAd2();
  Ads().ShowAdmobSmallBanner2();
  world.Run(0.5f);
  EXPECT_TRUE(Ads().IsAdmobSmallBanner2Ready());
  // Bottom is followed by 6, after which the banner must still take up its margin at the bottom.
  for (const int position : {static_cast<int>(BannerPos::Bottom), 6}) Ads().SetBanner2Pos(position);
  Ads().ShowAdmobSmallBanner2();
  EXPECT_GT(Shared<UiMargins>().bottom, 0);
}

TEST(AdsManager, AnInterstitialPaysTheLastRewardOnceWhenAskedTo) {
  AppWorld world;
  world.StartServices(kNoAppOpen);
  int coins = 0;
  Ads().NotifyReward = [&] { ++coins; };
  Ads().interReward = true;
  // The first interstitial uses up the reward, so the second is shown and logged without paying.
  for (int shown = 0; shown < 2; ++shown) {
    Ads().ShowInterstitial();
    world.RunAdsOut();
  }
  EXPECT_EQ(world.CountLogged("interstitial_shown_max_kz"), 2);
  EXPECT_EQ(coins, 1);
}

}  // namespace

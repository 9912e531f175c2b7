/*
 * Declares the ad service as pairs and triples of public names over a few workers that take an
 * index. Banners use index 0 or 1 into banners_, and app-open ads use slots 0 to 2 into
 * appOpenAds_. Each banner holds the state of its mediation ad beside the direct one that can
 * stand in for it. Network events arrive at the private handlers, which update that state, the
 * retry counts and the flags that OnApplicationPause() and the reward path read later.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/device/date_time.h"
#include "engine/scene/event.h"
#include "game/app/ads/ad_settings.h"
#include "game/app/services/lasting_instance.h"
#include "providers/direct_network.h"
#include "providers/mediation_network.h"

// The game's one ad service, which outlives scenes and serves from a mediation and a direct network. The
// game must run without it. Nobody waits for an ad: a show that cannot happen returns or starts a load.
class Ads_Manager : public Component, public AdSettings {
 public:
  // Make it with Bind, so that a reward whose receiver is gone is skipped.
  using RewardUserDelegate = std::function<void()>;

  static constexpr int MaxFailsBeforeFallback = 2;

  // Can be null, so callers test it before use, as the AskFor functions do.
  static Ref<Ads_Manager> instance() { return InstanceOf<Ads_Manager>(); }

  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  void ShowInterstitial();       // The mediation network first.
  void ShowAdmobInterstitial();  // The direct network first.
  // With no video at hand it only loads one, and this request is never paid.
  void ShowRewardedVideo(RewardUserDelegate callback);
  // Returns whether a video was ready when asked, which does not say that it was watched to its
  // end.
  bool ShowRewardedVideo();
  bool IsRewardedAdReady() const;

  // The number picks the entry of banners_, so both banners run through the same code. The pairs
  // of names below follow the same scheme.
  void ShowSmallBanner() { ShowBanner(0); }
  void ShowSmallBanner2() { ShowBanner(1); }
  void HideSmallBanner() { HideBanner(0); }
  void HideSmallBanner2() { HideBanner(1); }
  // The argument is ignored: the banner is made anew at the position its settings give.
  void ResetBannerPos(int /*position*/) { RecreateBanner(0); }
  void ResetBanner2Pos(int /*position*/) { RecreateBanner(1); }
  void SetBannerPos(int position) { PlaceFallback(0, position); }
  void SetBanner2Pos(int position) { PlaceFallback(1, position); }
  void ShowMediumBanner();
  void HideMediumBanner();
  void ResetMediumBannerPos(int position);
  // Speaks for the mediation banner alone. A direct banner standing in for it is reported by
  // IsAdmobSmallBannerReady().
  bool IsMaxSmallBanner1Loaded() const { return banners_[0].maxReady; }
  bool IsMaxSmallBanner_2Loaded() const { return banners_[1].maxReady; }

  // Shows up to three app-open ads in a row, by the percent and count in AdIDs().
  void ShowAppOpenWithCount();
  // Has a percent and count of its own, but is measured against the same draw, randomPercentage,
  // as the method above.
  void ShowAppOpenWithCountForInter();
  // True once more than five seconds have passed since setTime1ForAds(), and also when that was
  // never called.
  bool isDealayCompleteForAppOpenAds() const;
  void setTime1ForAds();
  bool isDealayCompleteForInterAds() const { return true; }
  void setTime1ForInterAds();
  void SendPercentageEvent();

  // The mediation network.
  void InitializeMaxlovin();
  void InitializeSmallBanner();
  void LoadSmallBanner() { CreateBanner(0); }
  void LoadSmallBanner2() { CreateBanner(1); }
  void ForceRetryMaxBanner1() { ForceRetryBanner(0); }
  void ForceRetryMaxBanner2() { ForceRetryBanner(1); }
  void InitializeMediumBanner();
  void LoadMediumBanner();
  void InitializeInterstitialAds();
  void LoadInterstitial();
  void InitializeRewardedAds();
  void LoadRewardedVideo();
  void InitializeAppOppen();
  void LoadAppOpen();
  void ShowAppOpen();

  // The direct network.
  void LoadAllAds() { InitializeAdmob(); }
  void InitializeAdmob();
  void MediationAdapterConsent(const std::string& className);
  providers::AdRequest CreateAdRequest() const { return {}; }

  // Tells only that a banner object exists. IsAdmobSmallBannerReady() also asks that its status is
  // Loaded.
  bool IsBannerAdAvailable() const { return banners_[0].fallback != nullptr; }
  bool IsBanner2AdAvailable() const { return banners_[1].fallback != nullptr; }
  bool IsAdmobSmallBannerReady() const { return banners_[0].fallbackReady(); }
  bool IsAdmobSmallBanner2Ready() const { return banners_[1].fallbackReady(); }
  void ShowAdmobSmallBanner() { ShowFallback(0); }
  void ShowAdmobSmallBanner2() { ShowFallback(1); }
  void HideAdmobSmallBanner() { HideFallback(0); }
  void HideAdmobSmallBanner2() { HideFallback(1); }
  void LoadAdmobSmallBanner() { RequestFallback(0); }
  void LoadAdmobSmallBanner2() { RequestFallback(1); }
  void LoadAdmobBannerAd(const std::string& id) { LoadFallback(0, id); }
  void LoadAdmobBanner_2Ad(const std::string& id) { LoadFallback(1, id); }
  void DestroyBannerAd() { DestroyFallback(0); }
  void DestroyBannerAd2() { DestroyFallback(1); }

  // The pointer is tested first because it is empty until an ad has been loaded.
  bool IsInterstitialAdReady() const { return interstitialAd && interstitialAd->CanShow(); }
  bool IsInterstitialAdAvailable() const { return IsInterstitialAdReady(); }
  void LoadAdmobInterstitial();
  void LoadInterAd(const std::string& id);
  void DestroyInterstitialAd();

  // The numbered names below map to slots one lower: the plain name is slot 0, 2 is slot 1 and 3
  // is slot 2.
  bool IsAppOpenAdAvailable() const { return IsSlotAvailable(0); }
  bool IsAppOpenAdAvailable2() const { return IsSlotAvailable(1); }
  bool IsAppOpenAdAvailable3() const { return IsSlotAvailable(2); }
  void LoadAdmobAppOpenAd() { RequestSlot(0); }
  void LoadAdmobAppOpenAd2() { RequestSlot(1); }
  void LoadAdmobAppOpenAd3() { RequestSlot(2); }
  void LoadAdmobOpenAd(const std::string& id) { LoadSlot(0, id); }
  void LoadAdmobOpenAd2(const std::string& id) { LoadSlot(1, id); }
  void LoadAdmobOpenAd3(const std::string& id) { LoadSlot(2, id); }
  void ShowAdmobAppOpenAd() { ShowSlot(0); }
  // Takes no parameters, so its address fits CallByName(), which ShowAppOpenBurst() uses to delay
  // the second and third ads.
  void ShowAdmobAppOpenAd2() { ShowSlot(1); }
  void ShowAdmobAppOpenAd3() { ShowSlot(2); }
  void DestroyAppOpenAd() { DestroySlot(0); }
  void DestroyAppOpenAd2() { DestroySlot(1); }
  void DestroyAppOpenAd3() { DestroySlot(2); }

  Ref<SceneObject> rewardedLoading;

  // Set by clicks on banners, cleared by OnStart() and spent by OnApplicationPause(), though not
  // while firstOpen still holds.
  bool OppenApp_Not_Shown = false;  // The next resume is a return from an ad, and shows none.
  // While true, OnApplicationPause() shows no app-open ad.
  bool firstOpen = true;            // The launch's app-open decision is still to be made.
  bool interReward = false;         // The next mediation interstitial pays NotifyReward as it closes.
  // Holds one receiver at a time: each video about to be shown replaces it, and the overload
  // without a callback empties it.
  RewardUserDelegate NotifyReward;
  int currentOccurrance = 1;  // Counts closed mediation interstitials and rewarded videos.
  // ShowAppOpenBurst() compares it with a percent, so a player stays on the same side of that
  // percent for the whole launch unless the percent changes.
  int randomPercentage = 0;   // Drawn once per launch.

 private:
  using MediatedAd = providers::MediatedAd;
  using LoadResult = providers::DirectNetwork::LoadResult;

  // A mediation banner, and the direct one that stands in while it has failed.
  struct Banner {
    // Both are needed: the status alone does not prove that the object is still there to be shown.
    bool fallbackReady() const { return fallbackStatus == AdLoadingStatus::Loaded && fallback; }

    bool maxReady = false;
    bool maxEverShown = false;
    int retryAttempt = 0;
    // Starts far in the past, so that at launch no recreation counts as recent.
    float lastRecreateTime = -999;

    bool fallbackWanted = false;
    AdLoadingStatus fallbackStatus = AdLoadingStatus::NotLoaded;
    providers::AdPosition fallbackPosition = providers::AdPosition::Top;
    // Only a starting value: OnCreate() replaces it from _AdmobBannerSize or _AdmobBanner2Size.
    providers::BannerShape fallbackShape = providers::BannerShape::Standard;
    std::shared_ptr<providers::DirectBanner> fallback;
  };

  static bool Online();
  static void ResumePlay();
  // Waits `seconds` and then calls a member without parameters. It goes through Bind, so the call
  // is skipped if the manager is gone by then.
  void CallByName(const char* name, float seconds, void (Ads_Manager::*operation)());
  void ShowAppOpenBurst(int64_t percent, int64_t count);

  void OnMediationReady();
  // Listens to the mediation network by ad format and calls a member with the ad. The other
  // overload attaches a handler to a single direct ad.
  void Listen(providers::AdFormat format, providers::AdEvent event,
              void (Ads_Manager::*handler)(const MediatedAd&));
  // Any index other than 0 gives the second unit, so pass only 0 or 1.
  const std::string& BannerUnit(int index) const { return index == 0 ? LovinBanner : LovinBanner2; }
  // Both banners share their handlers, which get the ad and no index. Test for -1 before using the
  // result on banners_.
  int BannerIndexOf(const MediatedAd& ad) const;  // -1 for neither.
  void CreateBanner(int index);
  void ShowBanner(int index);
  void HideBanner(int index);
  void RecreateBanner(int index);
  void ForceRetryBanner(int index);
  void RecreateBannerIfDue(int index);

  void OnBannerAdLoadedEvent(const MediatedAd& ad);
  void OnBannerAdFailedEvent(const MediatedAd& ad);
  // A click can take the player out of the game, and the flag keeps the return from being met with
  // an app-open ad.
  void OnBannerAdClickedEvent(const MediatedAd& /*ad*/) { OppenApp_Not_Shown = true; }
  void OnMRecAdLoadedEvent(const MediatedAd& ad);
  void OnMRecAdFailedEvent(const MediatedAd& ad);
  void OnMRecAdClickedEvent(const MediatedAd& /*ad*/) { OppenApp_Not_Shown = true; }
  // A load ends the run of failures, so the next failure counts from zero again.
  void OnInterstitialLoadedEvent(const MediatedAd& /*ad*/) { interstitialRetryAttempt = 0; }
  void OnInterstitialFailedEvent(const MediatedAd& ad);
  void InterstitialFailedToDisplayEvent(const MediatedAd& ad);
  void OnInterstitialDismissedEvent(const MediatedAd& ad);
  // Unlike a banner click, this leaves OppenApp_Not_Shown alone.
  void OnInterstitialAdClickedEvent(const MediatedAd& /*ad*/) { Log("Interstitial clicked"); }
  void OnRewardedAdLoadedEvent(const MediatedAd& /*ad*/) { rewardedRetryAttempt = 0; }
  void OnRewardedAdFailedEvent(const MediatedAd& ad);
  void OnRewardedAdFailedToDisplayEvent(const MediatedAd& ad);
  void OnRewardedAdClickedEvent(const MediatedAd& ad);
  void OnRewardedAdDismissedEvent(const MediatedAd& ad);
  void OnRewardedAdReceivedRewardEvent(const MediatedAd& ad);
  void OnAppOpenLoadedEvent(const MediatedAd& ad);
  void OnAppOpenDismissedEvent(const MediatedAd& ad);
  void OnAppOpenClickedEvent(const MediatedAd& /*ad*/) { Log("App-open ad clicked"); }
  void PayReward();

  void OnAdRevenuePaidEventBanner(const MediatedAd& ad);
  void OnAdRevenuePaidEventBannerMRec(const MediatedAd& ad);
  void OnAdRevenuePaidEvent(const MediatedAd& ad);
  void OnAdRevenuePaidEventAppOpen(const MediatedAd& ad);
  void OnAdRevenuePaidEventRewarded(const MediatedAd& ad);
  void OnAdmobAdRevenuePaidEvent(const providers::DirectReport& report, const std::string& unitId,
                                 const std::string& adName);

  void Listen(providers::DirectAd& ad, providers::AdEvent event, providers::DirectAd::Handler handler);
  void LogAndReport(providers::DirectAd& ad, const std::string& unitId, const std::string& adName);
  void StartDirectLoads();
  bool MayUseFallback() const;
  void PlaceFallback(int index, int position);
  void ShowFallback(int index);
  void HideFallback(int index);
  void RequestFallback(int index);
  void LoadFallback(int index, const std::string& id);
  void DestroyFallback(int index);
  void OnDirectInterstitialLoaded(const std::string& id, const LoadResult& result);
  bool MayUseSlots() const;
  bool IsSlotAvailable(int slot) const;
  void RequestSlot(int slot);
  void LoadSlot(int slot, const std::string& id);
  void OnSlotLoaded(int slot, const std::string& id, const LoadResult& result);
  void ShowSlot(int slot);
  void DestroySlot(int slot);

  std::array<Banner, 2> banners_;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  // Until this is true, ShowAdmobInterstitial() returns at once, without turning to mediation
  // either.
  bool isAdmobInitialized = false;
  bool admobLoadTriggered = false;
  AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
  std::shared_ptr<providers::DirectFullScreenAd> interstitialAd;
  // One ad for each slot, so a burst of three needs three loaded ads. An empty pointer is a slot
  // without one.
  std::array<std::shared_ptr<providers::DirectFullScreenAd>, 3> appOpenAds_;
  DateTime appOpenExpireTime;  // Shared by the slots: any load moves it.
  // In real seconds since launch, which a change of the device's clock cannot disturb.
  float TimeForAppOpenAds = -kInfinity;
  // Minus infinity stands for never: the time elapsed since then is infinite and exceeds any gap.
  float TimeForInterAds = -kInfinity;
};

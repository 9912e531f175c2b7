/*
 * Loads and shows ads straight from the direct network: two fallback banners, an interstitial and
 * three app-open slots. Loading starts once an adapter with "MobileAds" in its class name reports
 * ready. A load first destroys the ad held in its place, and the full-screen results come back
 * through OnMainThread to a method that stores the ad and attaches its listeners. The fallback
 * banners live in the same banners_ entries as the mediated ones, whose maxReady flag keeps a
 * fallback off the screen.
 */
#include "engine/device/device.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/app/services/on_main_thread.h"
#include "providers/providers.h"

using providers::AdEvent;
using providers::AdFormat;
using providers::DirectReport;

namespace {

constexpr int APPOPEN_TIMEOUT = 4;  // Hours.
constexpr const char* kBannerNames[] = {"smallBanner", "smallBanner2"};
constexpr const char* kSlotNames[] = {"AppOpen", "AppOpen2", "AppOpen3"};

providers::DirectNetwork& Direct() { return *providers::Installed().direct; }

// Only the hour is overwritten after the date moves on. At 22 o'clock plus 4 hours, 26 / 24 adds
// one day and 26 % 24 sets the hour to 2. A negative sum would leave a negative hour, so hours
// must not be negative.
DateTime PlusHours(DateTime time, int hours) {
  DateTime later = time.PlusDays((time.hour + hours) / 24);
  later.hour = (time.hour + hours) % 24;
  return later;
}

}  // namespace

void Ads_Manager::InitializeAdmob() {
  Direct().Initialize(OnMainThread(*this, [this](const std::vector<providers::AdapterStatus>& adapters) {
    for (const auto& [className, ready, description] : adapters) {
      Log("Adapter {} is {}: {}", className, ready ? "ready" : "not ready", description);
      if (ready) MediationAdapterConsent(className);
    }
  }));
}

// Matches on part of the class name. Several matching adapters set the flag again but start the
// loads once, because std::exchange returns the old admobLoadTriggered while setting it.
void Ads_Manager::MediationAdapterConsent(const std::string& className) {
  if (className.find("MobileAds") == std::string::npos) return;
  // Has to come before StartDirectLoads, since LoadAdmobInterstitial returns at once while this is
  // false.
  isAdmobInitialized = true;
  if (!std::exchange(admobLoadTriggered, true)) StartDirectLoads();
}

// Staggers the app-open loads. A count of 2 puts the second 0.8 seconds after the first; a count
// of 3 or more puts the second at 0.5 and the third at 1 second. A count of 1 or less still makes
// the first call.
void Ads_Manager::StartDirectLoads() {
  if (AdIDs().UseadmobAppOpen) {
    const int64_t count = AdIDs().App_open_count;
    LoadAdmobAppOpenAd();
    if (count >= 2)
      CallByName("LoadAdmobAppOpenAd2", count == 2 ? 0.8f : 0.5f, &Ads_Manager::LoadAdmobAppOpenAd2);
    if (count >= 3) CallByName("LoadAdmobAppOpenAd3", 1, &Ads_Manager::LoadAdmobAppOpenAd3);
  }
  if (AdIDs().UseAdmobInter) LoadAdmobInterstitial();
}

// Handlers read and write members without a lock, so they should be registered through here and
// not directly on the ad.
void Ads_Manager::Listen(providers::DirectAd& ad, AdEvent event, providers::DirectAd::Handler handler) {
  ad.Listen(event, OnMainThread(*this, std::move(handler)));
}

// What every direct ad listens for, until its own handlers take over.
void Ads_Manager::LogAndReport(providers::DirectAd& ad, const std::string& unitId,
                               const std::string& adName) {
  const std::pair<AdEvent, const char*> logged[] = {{AdEvent::Opened, "opened"},
                                                    {AdEvent::Impression, "seen"},
                                                    {AdEvent::Clicked, "clicked"},
                                                    {AdEvent::Closed, "closed"}};
  // Each text is formatted up front and owned by its handler, because adName is a reference that
  // may not outlive this call.
  for (const auto& [event, word] : logged)
    Listen(ad, event,
           [line = Format("Drovik >> {} {}", adName, word)](const DirectReport&) { Log("{}", line); });
  Listen(ad, AdEvent::Paid, [this, unitId, adName](const DirectReport& report) {
    OnAdmobAdRevenuePaidEvent(report, unitId, adName);
  });
}

// Needed for requesting and showing, but not for hiding: HideFallback skips it, so a banner can
// still be taken down after a setting or the connection has changed.
bool Ads_Manager::MayUseFallback() const {
  return AdIDs().IfUseSmallBanner && AdIDs().UseAdmobBanner && isAdmobInitialized && Online();
}

// An out-of-range position is ignored and the former one stays. The cast relies on BannerPos and
// AdPosition numbering the places alike.
void Ads_Manager::PlaceFallback(int index, int position) {
  if (position >= 0 && position <= static_cast<int>(BannerPos::BottomRight))
    banners_[index].fallbackPosition = static_cast<providers::AdPosition>(position);
}

// The mediated banner has priority. Without a fallback object this only requests one; the Loaded
// handler shows it later if it is still wanted.
void Ads_Manager::ShowFallback(int index) {
  const Banner& banner = banners_[index];
  if (banner.maxReady || !MayUseFallback()) return;
  if (!banner.fallback) {
    Log("Drovik >> Admob:{}: No Ad Loaded", kBannerNames[index]);
    return RequestFallback(index);
  }
  banner.fallback->Hide();
  banner.fallback->Show();
  // Applied on every show, which is how a change made by PlaceFallback reaches a banner that
  // already exists.
  banner.fallback->SetPosition(banner.fallbackPosition);
}

void Ads_Manager::HideFallback(int index) {
  if (banners_[index].fallback) banners_[index].fallback->Hide();
}

void Ads_Manager::RequestFallback(int index) {
  Banner& banner = banners_[index];
  if (!MayUseFallback() || banner.fallbackReady() || banner.fallbackStatus == AdLoadingStatus::Loading)
    return Log("Drovik >> Admob:{}: No Request Generated", kBannerNames[index]);
  banner.fallbackStatus = AdLoadingStatus::Loading;
  LoadFallback(index, index == 0 ? ADMOB_ID.ADMOB_BANNER_AD_ID : ADMOB_ID.ADMOB_BANNER2_AD_ID);
}

// Listeners are attached before Load, so that a quick outcome is not missed. They hold a reference
// to the banners_ entry, which must therefore keep its address.
void Ads_Manager::LoadFallback(int index, const std::string& id) {
  Banner& banner = banners_[index];
  DestroyFallback(index);
  banner.fallback = Direct().CreateBanner(id, banner.fallbackShape, banner.fallbackPosition);
  LogAndReport(*banner.fallback, id, "Banner");
  Listen(*banner.fallback, AdEvent::Loaded, [&banner](const DirectReport&) {
    // The event may arrive after DestroyFallback has emptied the pointer.
    if (!banner.fallback) return;
    banner.fallbackStatus = AdLoadingStatus::Loaded;
    // Decided on arrival, not at the request: if the mediated banner loaded meanwhile, it has
    // cleared fallbackWanted and set maxReady, and the late fallback stays hidden.
    banner.fallbackWanted && !banner.maxReady ? banner.fallback->Show() : banner.fallback->Hide();
  });
  Listen(*banner.fallback, AdEvent::LoadFailed, [&banner, index](const DirectReport& report) {
    Log("Drovik >> Admob:{}:NoInventory :: {}", kBannerNames[index], report.error);
    banner.fallbackStatus = AdLoadingStatus::NoInventory;
  });
  banner.fallback->Load(CreateAdRequest());
}

void Ads_Manager::DestroyFallback(int index) {
  Banner& banner = banners_[index];
  if (!banner.fallback) return;
  // The member is emptied before Destroy runs, so code reached from Destroy already finds no
  // banner.
  std::exchange(banner.fallback, nullptr)->Destroy();
  banner.fallbackStatus = AdLoadingStatus::NotLoaded;
}

void Ads_Manager::LoadAdmobInterstitial() {
  if (!isAdmobInitialized || IsInterstitialAdReady()) return;
  if (iAdStatus == AdLoadingStatus::Loading || !AdIDs().UseAdmobInter || !Online()) return;
  iAdStatus = AdLoadingStatus::Loading;
  LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Ads_Manager::LoadInterAd(const std::string& id) {
  DestroyInterstitialAd();
  Direct().Load(AdFormat::Interstitial, id, CreateAdRequest(),
                OnMainThread(*this, Bind(*this, &Ads_Manager::OnDirectInterstitialLoaded, id)));
}

void Ads_Manager::DestroyInterstitialAd() {
  if (!interstitialAd) return;
  ShowAppOpenWithCountForInter();
  std::exchange(interstitialAd, nullptr)->Destroy();
}

// A result may carry an error, or neither error nor ad. Both end as NoInventory with nothing
// stored and no retry scheduled; that status does not stop a later LoadAdmobInterstitial.
void Ads_Manager::OnDirectInterstitialLoaded(const std::string& id, const LoadResult& result) {
  iAdStatus = result.error || !result.ad ? AdLoadingStatus::NoInventory : AdLoadingStatus::Loaded;
  if (result.error)
    return Log("Drovik >> Admob:Interstitial Ad failed to load with error: {}", *result.error);
  if (!result.ad) return Log("Drovik >> Admob:Interstitial Ad failed to load.");
  interstitialAd = result.ad;
  LogAndReport(*result.ad, id, "Interstitial");
  // An opened ad is spent, so the status leaves Loaded now and not just at closing.
  Listen(*result.ad, AdEvent::Opened,
         [this](const DirectReport&) { iAdStatus = AdLoadingStatus::NotLoaded; });
  Listen(*result.ad, AdEvent::Closed, [this](const DirectReport&) {
    iAdStatus = AdLoadingStatus::NotLoaded;
    LoadAdmobInterstitial();
    OppenApp_Not_Shown = true;
  });
  Listen(*result.ad, AdEvent::Clicked, [this](const DirectReport&) { OppenApp_Not_Shown = true; });
  Listen(*result.ad, AdEvent::DisplayFailed, [](const DirectReport& report) {
    Log("Drovik >> Admob:Interstitial Ad failed to show with error: {}", report.error);
  });
}

bool Ads_Manager::MayUseSlots() const {
  return AdIDs().ifUseAppOpen && AdIDs().UseadmobAppOpen && isAdmobInitialized && Online();
}

bool Ads_Manager::IsSlotAvailable(int slot) const {
  return appOpenAds_[slot] && appOpenAds_[slot]->CanShow() && Device().clock() < appOpenExpireTime;
}

// The slot indexes ids directly and must be 0 to 2. An expired ad counts as unavailable and is
// replaced.
void Ads_Manager::RequestSlot(int slot) {
  const std::string* ids[] = {&ADMOB_ID.ADMOB_AppOpen_AD_ID, &ADMOB_ID.ADMOB_AppOpen_AD_ID2,
                              &ADMOB_ID.ADMOB_AppOpen_AD_ID3};
  if (MayUseSlots() && !IsSlotAvailable(slot)) LoadSlot(slot, *ids[slot]);
}

void Ads_Manager::LoadSlot(int slot, const std::string& id) {
  DestroySlot(slot);
  Direct().Load(AdFormat::AppOpen, id, CreateAdRequest(),
                OnMainThread(*this, Bind(*this, &Ads_Manager::OnSlotLoaded, slot, id)));
}

// On failure the slot stays empty, as LoadSlot has already destroyed its former ad. The next
// ShowSlot then requests again.
void Ads_Manager::OnSlotLoaded(int slot, const std::string& id, const LoadResult& result) {
  if (result.error)
    return Log("Drovik >> Admob: {} Ad : failed to load with error: {}", kSlotNames[slot], *result.error);
  if (!result.ad) return Log("Drovik >> Admob: {} Ad : failed to load : ", kSlotNames[slot]);
  appOpenAds_[slot] = result.ad;
  appOpenExpireTime = PlusHours(Device().clock(), APPOPEN_TIMEOUT);
  LogAndReport(*result.ad, id, "AppOpen");
  Listen(*result.ad, AdEvent::DisplayFailed, [](const DirectReport& report) {
    Log("Drovik >> Admob: App open ad failed to show with error: {}", report.error);
  });
  Listen(*result.ad, AdEvent::Closed, [this, slot](const DirectReport&) {
    OppenApp_Not_Shown = true;
    // Destroyed first, because RequestSlot does nothing while the slot still holds an ad that can
    // be shown.
    DestroySlot(slot);
    RequestSlot(slot);
  });
  // The first slot to become available uses up firstOpen, even when the splash setting is off. The
  // mediated app-open handler shares this flag.
  if (!firstOpen || !IsSlotAvailable(slot)) return;
  firstOpen = false;
  if (AdIDs().UseAppOpenOnSplash) CallByName("ShowAppOpenWithCount", 3, &Ads_Manager::ShowAppOpenWithCount);
}

void Ads_Manager::ShowSlot(int slot) {
  if (!MayUseSlots()) return;
  if (!IsSlotAvailable(slot)) {
    Log("Drovik >> Admob: AppOpen Ad: No Ad Loaded");
    return RequestSlot(slot);
  }
  SendDesignEvent("appOpen_shown_admob_kz");
  appOpenAds_[slot]->Show();
}

void Ads_Manager::DestroySlot(int slot) {
  if (appOpenAds_[slot]) std::exchange(appOpenAds_[slot], nullptr)->Destroy();
}

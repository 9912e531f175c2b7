/*
 * Brings up analytics and remote configuration in a chain of callbacks: dependency check,
 * collection, registering defaults, fetch, activation, and last the copy into AdIDs(). Each step
 * starts the next, and a step that fails ends the chain, leaving the ad settings as they were. The
 * key tables drive both the registering and the copying, so the two work from the same keys.
 * Events take a separate path through Send, which needs the analytics step but not the remote
 * values.
 */
#include "game/app/services/nuvek_firebase_handler.h"

#include <optional>

#include "engine/scene/event.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/on_main_thread.h"
#include "providers/providers.h"

using providers::Installed;
using providers::TaskOutcome;

namespace {

// Ties a remote key to the AdIDs() field it fills. T has to match both the field and the getter
// that ForEachRemoteKey passes along with the entry.
template <class T>
struct RemoteKey {
  // Must match the remote side letter for letter. It may differ from the field's name:
  // "percent_For_Inter" fills App_open_percent_For_Inter.
  const char* key;
  T Nuvek_AdIDs::*field;
  // When empty, the key is left out of the registered defaults and out of the log, but its value
  // is still read and stored.
  std::optional<T> registeredDefault;
};

constexpr RemoteKey<int64_t> kNumbers[] = {
    {"AppOpenAfterRewardedOccurance", &Nuvek_AdIDs::AppOpenAfterRewardedOccurance, 1},
    {"idle_ad_time", &Nuvek_AdIDs::idle_ad_time, 60},
    {"App_open_percent", &Nuvek_AdIDs::App_open_percent, 100},
    {"percent_For_Inter", &Nuvek_AdIDs::App_open_percent_For_Inter, 100},
    {"App_open_count", &Nuvek_AdIDs::App_open_count, 3},
    {"App_open_count_For_InterCross", &Nuvek_AdIDs::App_open_count_For_InterCross, 1},
    {"restart_count", &Nuvek_AdIDs::restartCount, 1},
};

constexpr RemoteKey<bool> kSwitches[] = {
    {"IfNeedAppOpen", &Nuvek_AdIDs::IfNeedAppOpen, true},
    {"IfneedBanner", &Nuvek_AdIDs::IfneedBanner, true},
    {"Ifsend_admob_duplicate_revenue", &Nuvek_AdIDs::Ifsend_admob_duplicate_revenue, false},
    {"Ifsend_max_duplicate_revenue", &Nuvek_AdIDs::Ifsend_max_duplicate_revenue, false},
    {"banner", &Nuvek_AdIDs::IfUseSmallBanner, true},
    {"MRec", &Nuvek_AdIDs::IfUseMRec, true},
    {"Interstitial", &Nuvek_AdIDs::IfUseInetstitial, true},
    {"UseOppenAppAds", &Nuvek_AdIDs::ifUseAppOpen, true},
};

// Registers 3 while the field itself starts at 4, so until the values are stored the game works
// with 4.
constexpr RemoteKey<int64_t> kInterstitialCount{"IntersitialCount", &Nuvek_AdIDs::IntersitialCount, 3};

constexpr RemoteKey<bool> kNetworkSwitches[] = {
    {"isFirstIntersitialMax", &Nuvek_AdIDs::isFirstIntersitialMax, true},
    {"isSecondIntersitialMax", &Nuvek_AdIDs::isSecondIntersitialMax, true},
    {"isThirdIntersitialMax", &Nuvek_AdIDs::isThirdIntersitialMax, true},
    {"isFourthIntersitialMax", &Nuvek_AdIDs::isFourthIntersitialMax, true},
    {"isFifthIntersitialMax", &Nuvek_AdIDs::isFifthIntersitialMax, true},
    {"isSixthIntersitialMax", &Nuvek_AdIDs::isSixthIntersitialMax, true},
    {"isSeventhIntersitialMax", &Nuvek_AdIDs::isSeventhIntersitialMax, true},
    {"showAppOpenBeforeInter", &Nuvek_AdIDs::showAppOpenBeforeInter, false},
    {"UseadmobAppOpen", &Nuvek_AdIDs::UseadmobAppOpen, true},
    {"UseMaxAppOpen", &Nuvek_AdIDs::UseMaxAppOpen, false},
    {"UseAppOpenOnSplash", &Nuvek_AdIDs::UseAppOpenOnSplash, true},
    {"UseAdmobBanner", &Nuvek_AdIDs::UseAdmobBanner, true},
    {"UseAdmobInter", &Nuvek_AdIDs::UseAdmobInter, true},
    {"needAdsOnAllScreen", &Nuvek_AdIDs::needAdsOnAllScreen, std::nullopt},
    {"needMaxAdsOnAllScreen", &Nuvek_AdIDs::needMaxAdsOnAllScreen, std::nullopt},
};

const RemoteKey<std::string> kMultiplier{"revenue_multiplier", &Nuvek_AdIDs::revenue_multiplier, "1"};

// Calls `visit` with an entry and the getter for its type. The entries have different types, so
// the visitor has to be a generic lambda. A key added to one of the tables is registered and
// stored with no further change, but a new table needs its own line here.
template <class Visit>
void ForEachRemoteKey(Visit visit) {
  for (const auto& number : kNumbers) visit(number, &providers::RemoteConfig::GetInt);
  for (const auto& flag : kSwitches) visit(flag, &providers::RemoteConfig::GetBool);
  visit(kInterstitialCount, &providers::RemoteConfig::GetInt);
  for (const auto& flag : kNetworkSwitches) visit(flag, &providers::RemoteConfig::GetBool);
  visit(kMultiplier, &providers::RemoteConfig::GetText);
}

}  // namespace

// With no relay in the world the event is dropped without a log line.
void SendDesignEvent(const std::string& name) {
  if (const auto relay = Nuvek_FirebaseHandler::Instance()) relay->DesignEvent(name);
}

void Nuvek_FirebaseHandler::OnStart() {
  Log("Drovik >> Starting");
  // Half a second passes before the chain begins, and events sent in that time are dropped by
  // Send.
  CallLater("initializeFB", 0.5f, [this] { initializeFB(); });
}

void Nuvek_FirebaseHandler::initializeFB() {
  Log("Drovik >> Checking dependencies");
  // Catches what the call itself throws. The callback runs in a later frame, outside this block,
  // so an exception from OnDependenciesChecked or the steps after it does not end up here.
  try {
    Installed().analytics->CheckDependencies(
        OnMainThread(*this, Bind(*this, &Nuvek_FirebaseHandler::OnDependenciesChecked)));
  } catch (const std::exception& failure) {
    LogError("Drovik >> initializeFB Exception: {}", failure.what());
  }
}

void Nuvek_FirebaseHandler::OnDependenciesChecked(providers::DependencyStatus status) {
  dependencyStatus = status;
  // With another status the chain ends here: firebaseInitialized stays false, so Send drops the
  // events, and AdIDs() keeps its starting values.
  if (status == providers::DependencyStatus::Available) return InitializeFirebase();
  Log("Drovik >> Could not resolve all Firebase dependencies: UnavailableOther");
}

void Nuvek_FirebaseHandler::InitializeFirebase() {
  Log("Drovik >> Enabling analytics collection");
  Installed().analytics->EnableCollection();
  // Set before the remote configuration begins, so events go out even if the fetch later fails.
  // Collection is enabled first because this flag opens Send.
  firebaseInitialized = true;
  InitRemoteConfig();
}

void Nuvek_FirebaseHandler::InitRemoteConfig() {
  providers::RemoteConfig::Defaults defaults;
  ForEachRemoteKey([&](const auto& entry, auto /*read*/) {
    // The getter is not needed for registering. Entries without a default are skipped, so the
    // count logged below is smaller than the number of keys.
    if (entry.registeredDefault) defaults[entry.key] = *entry.registeredDefault;
  });
  Log("Drovik >> Registering {} remote defaults", defaults.size());
  Installed().remoteConfig->SetDefaults(
      std::move(defaults), OnMainThread(*this, Bind(*this, &Nuvek_FirebaseHandler::OnDefaultsSet)));
}

// The outcome is not examined: the fetch starts once registration has ended, however it ended.
void Nuvek_FirebaseHandler::OnDefaultsSet(TaskOutcome /*registration*/) {
  Log("Drovik >> Remote defaults registered");
  isFirebaseRemoteConfigInit = true;
  StartRoutine(FetchRemoteData());
}

// Has no wait in it. It starts the fetch and ends, and the result arrives through FetchComplete.
Routine Nuvek_FirebaseHandler::FetchRemoteData() {
  FetchDataAsync();
  co_return;
}

void Nuvek_FirebaseHandler::FetchDataAsync() {
  Log("Drovik >> Fetching remote values");
  Installed().remoteConfig->Fetch(0, OnMainThread(*this, Bind(*this, &Nuvek_FirebaseHandler::FetchComplete)));
}

// Success is judged twice: first whether the task ran to its end, then what the service reports
// about the fetch. Just the success case goes on to activation. The other paths log and leave
// AdIDs() unchanged, and nothing here tries again.
void Nuvek_FirebaseHandler::FetchComplete(TaskOutcome fetch) {
  if (fetch == TaskOutcome::Cancelled) return Log("Drovik >> Fetch canceled.");
  if (fetch == TaskOutcome::Faulted) return Log("Drovik >> Fetch encountered an error.");
  const providers::FetchInfo info = Installed().remoteConfig->info();
  switch (info.status) {
    case providers::FetchStatus::Success:
      Log("Drovik >> Remote values fetched at {}", info.fetchTime);
      // Fetched values are not read yet. StoreRemoteValues has to wait for activation, so it is
      // reached through OnActivated and not called here.
      return Installed().remoteConfig->Activate(
          OnMainThread(*this, Bind(*this, &Nuvek_FirebaseHandler::OnActivated)));
    case providers::FetchStatus::Failure:
      return Log("Drovik >> LastFetchStatus.Failure: {}", info.failureReason);
    case providers::FetchStatus::Pending:
      return Log("Drovik >> LastFetchStatus.Pending: Fetch still pending.");
  }
}

void Nuvek_FirebaseHandler::OnActivated(TaskOutcome /*activation*/) {
  // Must be set before the call below, which refuses to copy without it.
  FetchDataComplete = true;
  StoreRemoteValues();
}

// Overwrites the fields in one pass on the main thread, in the middle of a launch. Code that kept
// an earlier copy of a field does not see the new value.
void Nuvek_FirebaseHandler::StoreRemoteValues() {
  Log("Drovik >> Defaults registered: {}, values fetched: {}", isFirebaseRemoteConfigInit, FetchDataComplete);
  if (!isFirebaseRemoteConfigInit || !FetchDataComplete)
    return LogWarning("Drovik >> Either Firebase isn't initialized or FetchDataComplete is false.");
  ForEachRemoteKey([](const auto& entry, auto read) {
    // Both sides go through member pointers: for "idle_ad_time" this calls GetInt with that key
    // and assigns the result to AdIDs().idle_ad_time.
    AdIDs().*entry.field = (*Installed().remoteConfig.*read)(entry.key);
    if (entry.registeredDefault) Log("Drovik >> {} = {}", entry.key, AdIDs().*entry.field);
  });
}

// The prefix goes to the log and not into the event's name. DesignEvent("Shop") sends "Shop" and
// logs "FB_Design_Shop", while Analytics_DesignEvent("Shop") both sends and logs "FB_Shop".
void Nuvek_FirebaseHandler::Send(const std::string& name, std::string_view logPrefix) const {
  if (!firebaseInitialized) return;
  Installed().analytics->LogEvent(name);
  Log("{}{}", logPrefix, name);
}

void Nuvek_FirebaseHandler::DesignEvent(const std::string& world) { Send(world, "FB_Design_"); }
void Nuvek_FirebaseHandler::LogEventPlay(const std::string& world) { Send(world, "FB_Play_"); }
void Nuvek_FirebaseHandler::Analytics_DesignEvent(const std::string& _event) { Send("FB_" + _event); }

// No separator stands before the number: "Mode" and 2 give "FB_Mode2".
void Nuvek_FirebaseHandler::Analytics_ProgressionEvent_Mode(const std::string& world, int mode) {
  Send(Format("FB_{}{}", world, mode));
}

// The double underscore is part of the name: mode 1 and level 5 give "FB__Mode_1_Level_5". Events
// are told apart by their names, so changing a format here starts a new event.
void Nuvek_FirebaseHandler::Analytics_ProgressionEvent_Level(int mode, int level) {
  Send(Format("FB__Mode_{}_Level_{}", mode, level));
}

// The numbers are labelled as character and skin: "Start", 2 and 3 give "FB_StartCharacter2Skin3".
void Nuvek_FirebaseHandler::Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode,
                                                                int level) {
  Send(Format("FB_{}Character{}Skin{}", word, mode, level));
}

// "Start", 1 and 5 give "FB_Start_Mode_1_Level_5".
void Nuvek_FirebaseHandler::Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode,
                                                                    int level) {
  Send(Format("FB_{}_Mode_{}_Level_{}", word, mode, level));
}

// "Win", 1, 5, 2 and 3 give "FB_Win_M_1_L_5_W_2_C_3".
void Nuvek_FirebaseHandler::Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode,
                                                                  int level, int wayPoint, int checkPoint) {
  Send(Format("FB_{}_M_{}_L_{}_W_{}_C_{}", word, mode, level, wayPoint, checkPoint));
}

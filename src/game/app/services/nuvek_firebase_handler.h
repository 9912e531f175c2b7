/*
 * Declares a lasting relay with two sides: public event methods that any game code may call, and a
 * private start-up chain whose steps run as callbacks of one another. The three flags record how
 * far that chain has come. The event methods depend on the first flag, the copying of remote
 * values on the other two.
 */
#pragma once

#include <string>

#include "game/app/services/lasting_instance.h"
#include "providers/analytics.h"
#include "providers/remote_config.h"

// Starts analytics, copies the remote values into AdIDs() once per launch, and relays the game's events.
class Nuvek_FirebaseHandler : public Component {
 public:
  // Empty until a handler has been created, so test it before use, as SendDesignEvent does.
  static Ref<Nuvek_FirebaseHandler> Instance() { return InstanceOf<Nuvek_FirebaseHandler>(); }

  void OnCreate() override { BecomeLastingInstance(*this); }
  void OnStart() override;

  // All are dropped until `firebaseInitialized`.
  void DesignEvent(const std::string& world);
  void Analytics_DesignEvent(const std::string& _event);
  void Analytics_ProgressionEvent_Mode(const std::string& world, int mode);
  void LogEventPlay(const std::string& world);
  void Analytics_ProgressionEvent_Level(int mode, int level);
  void Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level);
  void Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level);
  void Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level, int wayPoint,
                                             int checkPoint);
  void RewardedVideoComppleteEvent() {}
  void OnRewardedVideoDisplayEvent() {}

  // Starts as unavailable and holds the real answer once the dependency check has reported.
  providers::DependencyStatus dependencyStatus = providers::DependencyStatus::UnavailableOther;
  // Set in the order of these three: collection enabled, defaults registered, values activated.
  // None is set back to false by this class.
  bool firebaseInitialized = false;
  bool isFirebaseRemoteConfigInit = false;
  bool FetchDataComplete = false;

 private:
  // `logPrefix` changes the log line alone.
  void Send(const std::string& name, std::string_view logPrefix = {}) const;

  void initializeFB();
  void OnDependenciesChecked(providers::DependencyStatus status);
  void InitializeFirebase();
  void InitRemoteConfig();
  void OnDefaultsSet(providers::TaskOutcome registration);
  Routine FetchRemoteData();
  void FetchDataAsync();
  void FetchComplete(providers::TaskOutcome fetch);
  void OnActivated(providers::TaskOutcome activation);
  void StoreRemoteValues();
};

// Through the relay, when there is one.
void SendDesignEvent(const std::string& name);

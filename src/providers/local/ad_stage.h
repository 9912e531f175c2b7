#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/scene/world.h"
#include "providers/local/ad_cards.h"

namespace providers {

struct TestAd {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  std::string network;
  std::function<void(AdEvent)> report;
};

// The screen and the clock that the local networks share. It runs in real time, also while the game is
// stopped.
class AdStage : public engine::System {
 public:
  static constexpr float kStartSeconds = 0.7f;  // Long enough for the remote values to arrive first.
  static constexpr float kLoadSeconds = 0.2f;
  static constexpr float kPlainAdSeconds = 1.5f;
  static constexpr float kRewardedSeconds = 3;
  static constexpr float kViewRetrySeconds = 30;

  // A banner or rectangle, which is on screen while it is both loaded and wanted.
  struct View {
    TestAd ad;
    AdPosition position = AdPosition::Top;
    float width = 320;
    engine::Color background = engine::kBlack;
    bool wanted = false;
    bool loaded = false;
    bool paid = false;
    engine::Ref<engine::SceneObject> card;
  };

  AdStage();
  void OnPhase(engine::Phase phase) override;

  void After(float seconds, std::function<void()> work);
  void Load(const std::string& unitId, std::function<void(bool filled)> whenDone);

  // Suspends the game until the ad closes. An ad asked for meanwhile waits its turn.
  void ShowFullScreen(TestAd ad);
  std::string fullScreenUnit() const { return queue_.empty() ? "" : queue_.front().unitId; }

  int AddView(View view);
  void LoadView(int id, bool retries);
  void ChangeView(int id, const std::function<void(View&)>& change);  // Does nothing once it is removed.
  void RemoveView(int id);
  bool ShowsView(const std::string& unitId) const;

  std::set<std::string> failingLoads, failingShows;  // By unit id, for tests.

 private:
  void RunTimers();
  void OpenFront();
  void PlayFront();
  void CloseFront();
  void KeepControlsClear();

  std::multimap<float, std::function<void()>> timers_;
  std::deque<TestAd> queue_;
  FullScreenCard card_;
  float openedAt_ = 0;
  std::map<int, View> views_;
  int lastViewId_ = 0;
};

inline AdStage& Stage() { return engine::Shared<AdStage>(); }

}  // namespace providers

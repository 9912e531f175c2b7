/*
 * Plays test ads by the unscaled clock, a step in each Input phase. Delayed work waits in timers_,
 * which carries load results and view retries; full-screen ads wait in queue_, whose front is the
 * one on the card; banners and rectangles live in views_ under ids that are not reused. Later
 * changes to a view go through ChangeView, which rebuilds its card from the new state. A report
 * callback may call back into the stage, which is why OpenFront, CloseFront and ChangeView report
 * from a copy of the ad.
 */
#include "providers/local/ad_stage.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace providers {

using namespace engine;

namespace {

void Remove(Ref<SceneObject>& card) {
  if (!card) return;
  card->SetActive(false);
  std::exchange(card, nullptr)->Destroy();
}

}  // namespace

// The devices must be latched before this looks at them, and systems work in the order they joined.
AdStage::AdStage() { Shared<InputState>(); }

void AdStage::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  RunTimers();
  if (!queue_.empty()) PlayFront();
}

void AdStage::After(float seconds, std::function<void()> work) {
  // The key is the time the work falls due, and a multimap keeps equal times in the order they
  // were added.
  timers_.emplace(Time::unscaledNow() + seconds, std::move(work));
}

void AdStage::RunTimers() {
  // A timer leaves the map before its work runs, so the work may add timers itself; one that is
  // already due then runs in this same loop.
  while (!timers_.empty() && timers_.begin()->first <= Time::unscaledNow())
    timers_.extract(timers_.begin()).mapped()();
}

void AdStage::Load(const std::string& unitId, std::function<void(bool)> whenDone) {
  Log("Test ad requested: {}", unitId);
  // Both conditions are checked when the timer fires, so losing the connection during the 0.2
  // seconds makes the load fail.
  After(kLoadSeconds,
        [this, unitId, whenDone] { whenDone(Device().reachable() && !failingLoads.contains(unitId)); });
}

void AdStage::ShowFullScreen(TestAd ad) {
  // A refused ad gets neither a place in the queue nor a suspension, so no Resume is owed for it.
  if (failingShows.contains(ad.unitId)) return ad.report(AdEvent::DisplayFailed);
  queue_.push_back(std::move(ad));
  if (queue_.size() == 1) OpenFront();
  World::Current().Suspend();
}

void AdStage::OpenFront() {
  const TestAd ad = queue_.front();
  Log("Test ad shown: {}", ad.unitId);
  card_ = MakeFullScreenCard(ad.format, ad.network, [this] { CloseFront(); });
  card_.progress->fill = 0;
  openedAt_ = Time::unscaledNow();
  for (const AdEvent event : {AdEvent::Opened, AdEvent::Impression, AdEvent::Paid}) ad.report(event);
}

void AdStage::PlayFront() {
  const bool rewarded = queue_.front().format == AdFormat::Rewarded;
  // The share of the ad that has played: 1.2 seconds into a rewarded ad of 3 seconds give 0.4. The
  // reward needs a full 1 and is reported before Closed; the close button ends the ad without it.
  const float played = (Time::unscaledNow() - openedAt_) / (rewarded ? kRewardedSeconds : kPlainAdSeconds);
  card_.progress->fill = Clamp01(played);
  if (rewarded && played >= 1) queue_.front().report(AdEvent::Rewarded);
  if (played >= 1 || (!rewarded && Input::AnyKeyDown())) CloseFront();
}

void AdStage::CloseFront() {
  const TestAd ad = std::move(queue_.front());
  queue_.pop_front();
  Remove(card_.root);
  Input::SwallowPresses();
  ad.report(AdEvent::Closed);
  // Posted, so that it comes after whatever the listener has just posted.
  World::Current().mainThread().Post([] { World::Current().Resume(); });
  if (!queue_.empty()) OpenFront();
}

int AdStage::AddView(View view) {
  views_[++lastViewId_] = std::move(view);
  return lastViewId_;
}

void AdStage::LoadView(int id, bool retries) {
  if (!views_.contains(id)) return;
  Load(views_[id].ad.unitId, [this, id, retries](bool filled) {
    // The view may have been removed while the load was under way.
    if (!views_.contains(id)) return;
    const TestAd ad = views_[id].ad;
    if (!filled && retries) After(kViewRetrySeconds, [this, id] { LoadView(id, true); });
    ad.report(filled ? AdEvent::Loaded : AdEvent::LoadFailed);
    ChangeView(id, [filled](View& view) { view.loaded = filled; });
  });
}

void AdStage::ChangeView(int id, const std::function<void(View&)>& change) {
  if (!views_.contains(id)) return;
  View& view = views_[id];
  change(view);
  Remove(view.card);
  const TestAd ad = view.ad;
  if (view.loaded && view.wanted) {
    view.card = MakeViewCard(ad.format, view.position, view.width, ad.network, view.background,
                             [ad] { ad.report(AdEvent::Clicked); });
  }
  KeepControlsClear();
  // paid stays set for the life of the view, so hiding, moving or reloading it builds a new card
  // without a second impression.
  if (!view.card || std::exchange(view.paid, true)) return;
  ad.report(AdEvent::Impression);
  ad.report(AdEvent::Paid);
}

void AdStage::RemoveView(int id) {
  // Clearing wanted first takes the card down and gives its margin back, which erasing the entry
  // alone would not do.
  ChangeView(id, [](View& view) { view.wanted = false; });
  views_.erase(id);
}

bool AdStage::ShowsView(const std::string& unitId) const {
  return std::ranges::any_of(
      views_, [&](const auto& entry) { return entry.second.card && entry.second.ad.unitId == unitId; });
}

void AdStage::KeepControlsClear() {
  // Worked out afresh on each change. Positions before Bottom count as top, so two banners at the
  // top still reserve 52 units, and rectangles reserve none.
  UiMargins& margins = Shared<UiMargins>() = {};
  for (const auto& [id, view] : views_) {
    if (view.card && view.ad.format == AdFormat::Banner)
      (view.position < AdPosition::Bottom ? margins.top : margins.bottom) = kBannerHeight;
  }
}

}  // namespace providers

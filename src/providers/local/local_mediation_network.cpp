/*
 * Serves ads by unit id instead of as objects. A full-screen unit moves from loading_ to ready_
 * and out again when shown, while a banner or rectangle is a stage view that loads and retries by
 * itself. Events of views and shown ads come through the callback made in AdFor to Raise, which
 * finds the one handler for that format and event. These callbacks hold this, so the network must
 * outlive its loads and ads on the stage.
 */
#include "providers/local/local_mediation_network.h"

namespace providers {

void LocalMediationNetwork::Initialize(std::function<void()> whenReady) {
  Stage().After(AdStage::kStartSeconds, std::move(whenReady));
}

void LocalMediationNetwork::Listen(AdFormat format, AdEvent event, Handler handler) {
  handlers_[{format, event}] = std::move(handler);
}

void LocalMediationNetwork::Raise(AdFormat format, AdEvent event, const std::string& unitId) const {
  // In the order of AdFormat, whose value picks the label.
  constexpr const char* kFormats[] = {"banner", "rectangle", "interstitial", "rewarded", "app_open"};
  const auto found = handlers_.find({format, event});
  if (found == handlers_.end()) return;
  const char* error = event == AdEvent::LoadFailed      ? "NothingToServe"
                      : event == AdEvent::DisplayFailed ? "CouldNotShow"
                                                        : "";
  // The revenue goes along with each event, so a listener that adds it up must do so for Paid
  // alone.
  found->second({unitId, "Local mediation", kFormats[static_cast<int>(format)], kRevenue, error});
}

TestAd LocalMediationNetwork::AdFor(AdFormat format, const std::string& unitId) const {
  return {format, unitId, "mediation network",
          [this, format, unitId](AdEvent event) { Raise(format, event, unitId); }};
}

void LocalMediationNetwork::CreateView(AdFormat format, const std::string& unitId, AdPosition position) {
  // Creating a known unit again keeps the old view, position included.
  if (views_.contains(unitId)) return;
  views_[unitId] =
      Stage().AddView({AdFor(format, unitId), position, format == AdFormat::Banner ? 320.0f : 300.0f});
  // Loading starts now and is tried again 30 seconds after each failure; ShowView only decides
  // whether the result may be seen.
  Stage().LoadView(views_[unitId], true);
}

void LocalMediationNetwork::ChangeView(const std::string& unitId,
                                       const std::function<void(AdStage::View&)>& change) {
  if (views_.contains(unitId)) Stage().ChangeView(views_[unitId], change);
}

void LocalMediationNetwork::SetViewBackground(const std::string& unitId, engine::Color color) {
  ChangeView(unitId, [color](AdStage::View& view) { view.background = color; });
}

void LocalMediationNetwork::ShowView(const std::string& unitId) {
  ChangeView(unitId, [](AdStage::View& view) { view.wanted = true; });
}

void LocalMediationNetwork::HideView(const std::string& unitId) {
  ChangeView(unitId, [](AdStage::View& view) { view.wanted = false; });
}

void LocalMediationNetwork::MoveView(const std::string& unitId, AdPosition position) {
  ChangeView(unitId, [position](AdStage::View& view) { view.position = position; });
}

void LocalMediationNetwork::DestroyView(const std::string& unitId) {
  // An unknown unit yields an empty handle and nothing happens. A known one leaves the map too, so
  // CreateView can make it afresh.
  if (const auto entry = views_.extract(unitId)) Stage().RemoveView(entry.mapped());
}

void LocalMediationNetwork::Load(AdFormat format, const std::string& unitId) {
  // A unit that is ready or loading returns without an event, so repeated requests get no Loaded
  // of their own.
  if (ready_.contains(unitId) || !loading_.insert(unitId).second) return;
  Stage().Load(unitId, [this, format, unitId](bool filled) {
    // Both sets are up to date before the handler runs, so it may call Show, or Load after a
    // failure, straight away.
    loading_.erase(unitId);
    if (filled) ready_.insert(unitId);
    Raise(format, filled ? AdEvent::Loaded : AdEvent::LoadFailed, unitId);
  });
}

void LocalMediationNetwork::Show(AdFormat format, const std::string& unitId) {
  // Erasing the unit spends its load: one filled load allows one show, even if the stage then
  // refuses it.
  if (ready_.erase(unitId) == 0) return Raise(format, AdEvent::DisplayFailed, unitId);
  Stage().ShowFullScreen(AdFor(format, unitId));
}

}  // namespace providers

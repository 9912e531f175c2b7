/*
 * Declares a mediation network that answers from the AdStage. Callers set their handlers through
 * Listen and then address each ad by unit id: views are created, shown and destroyed, while
 * full-screen ads are loaded, checked with IsReady and shown. Raise is public, so an event can
 * also be sent to the handlers with no ad behind it.
 */
#pragma once

#include <map>
#include <set>

#include "providers/local/ad_stage.h"
#include "providers/mediation_network.h"

namespace providers {

// Serves test ads on the AdStage.
class LocalMediationNetwork : public MediationNetwork {
 public:
  // This makes four dollars per thousand impressions.
  static constexpr double kRevenue = 0.004;  // Dollars an impression.

  // Test ads depend on neither consent nor a key, so both are accepted and dropped.
  void SetUserConsent(bool) override {}
  void SetKey(const std::string&) override {}
  void Initialize(std::function<void()> whenReady) override;
  void Listen(AdFormat format, AdEvent event, Handler handler) override;

  void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
  void SetViewBackground(const std::string& unitId, engine::Color color) override;
  void ShowView(const std::string& unitId) override;
  void HideView(const std::string& unitId) override;
  void MoveView(const std::string& unitId, AdPosition position) override;
  void DestroyView(const std::string& unitId) override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return ready_.contains(unitId); }
  void Show(AdFormat format, const std::string& unitId) override;

  // Calls the listener on the calling thread.
  void Raise(AdFormat format, AdEvent event, const std::string& unitId) const;

 private:
  TestAd AdFor(AdFormat format, const std::string& unitId) const;
  void ChangeView(const std::string& unitId, const std::function<void(AdStage::View&)>& change);

  // One handler for each pair of format and event; a later Listen replaces it.
  std::map<std::pair<AdFormat, AdEvent>, Handler> handlers_;
  std::map<std::string, int> views_;
  // A unit is in at most one of these, as Load turns away a unit found in either.
  std::set<std::string> loading_, ready_;
};

}  // namespace providers

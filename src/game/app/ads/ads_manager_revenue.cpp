/*
 * Reports the revenue of paid ad impressions to the analytics and attribution services. The
 * handlers of both networks fill the same Impression, with the amount scaled by the configured
 * multiplier. Mediated impressions go to both services, while direct ones reach analytics only if
 * a setting allows it.
 */
#include <cmath>
#include <locale>
#include <sstream>

#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "providers/attribution.h"
#include "providers/providers.h"

using providers::Installed;
using Mediator = providers::AdRevenue::Mediator;

namespace {

struct Impression {
  std::string source, unitId, format;
  double value = 0;
};

// 1 unless the whole text is one finite number.
double Multiplier() {
  std::istringstream text(AdIDs().revenue_multiplier);
  // Fixes the decimal point as a dot. Under a global locale with a decimal comma, "1.5" would not
  // be read as one and a half.
  text.imbue(std::locale::classic());
  float multiplier = 1;
  char extra = 0;
  // Reading one more character detects leftovers: "1.5" gives 1.5, but "1.5x" and "1,5" give 1.
  // Trailing spaces are skipped and do no harm. Empty text fails the first read and also gives 1.
  return text >> multiplier && !(text >> extra) && std::isfinite(multiplier) ? multiplier : 1;
}

void SendToAnalytics(const Impression& impression, const std::string& platform, const std::string& currency) {
  Installed().analytics->LogEvent("ad_impression", {{"ad_platform", platform},
                                                    {"ad_source", impression.source},
                                                    {"ad_unit_name", impression.unitId},
                                                    {"ad_format", impression.format},
                                                    {"value", impression.value},
                                                    {"currency", currency}});
}

void SendToAttribution(const Impression& impression, Mediator mediator) {
  Installed().attribution->ReportAdRevenue(
      {impression.source,
       mediator,
       impression.value,
       "USD",
       {{"ad_unit", impression.unitId}, {"ad_type", impression.format}}});
}

// An empty designEvent sends none. Interstitials pass one, made of "Max:" and the unit id.
void ReportMediated(const providers::MediatedAd& ad, const std::string& designEvent = {}) {
  const Impression impression{ad.networkName, ad.unitId, ad.format, Multiplier() * ad.revenue};
  SendToAnalytics(impression, "AppLovin", "USD");
  if (!designEvent.empty()) SendDesignEvent(designEvent);
  SendToAttribution(impression, Mediator::MediationNetwork);
}

void ReportAndLog(const providers::MediatedAd& ad) {
  LogError("Revenue from {} of {}: {} for {}", ad.format, ad.networkName, ad.revenue, ad.unitId);
  ReportMediated(ad);
}

}  // namespace

void Ads_Manager::OnAdRevenuePaidEventBanner(const MediatedAd& ad) { ReportMediated(ad); }
void Ads_Manager::OnAdRevenuePaidEventBannerMRec(const MediatedAd& ad) { ReportAndLog(ad); }
void Ads_Manager::OnAdRevenuePaidEvent(const MediatedAd& ad) { ReportMediated(ad, "Max:" + ad.unitId); }
void Ads_Manager::OnAdRevenuePaidEventAppOpen(const MediatedAd& ad) { ReportAndLog(ad); }
void Ads_Manager::OnAdRevenuePaidEventRewarded(const MediatedAd& ad) { ReportMediated(ad); }

void Ads_Manager::OnAdmobAdRevenuePaidEvent(const providers::DirectReport& report, const std::string& unitId,
                                            const std::string& adName) {
  // The optional parts are dereferenced below, so both must be present. An impression without a
  // unit id is not reported either.
  if (!report.paid || !report.adSource || unitId.empty())
    return Log("AdValue or AdapterResponseInfo is null");
  // The amount arrives in millionths of a currency unit: 2,500 micros become 0.0025, and a
  // multiplier of 2 makes that 0.005.
  const Impression impression{*report.adSource, unitId, adName,
                              Multiplier() * (static_cast<double>(report.paid->micros) / 1e6)};
  if (AdIDs().Ifsend_admob_duplicate_revenue) SendToAnalytics(impression, "AdMob", report.paid->currencyCode);
  SendToAttribution(impression, Mediator::DirectNetwork);
}

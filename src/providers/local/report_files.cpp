/*
 * Turns analytics events and attribution reports into JSON and appends each to the file of its
 * class. Report starts the object with the time and event name, the caller adds its own keys, and
 * Append writes it out.
 */
#include "providers/local/report_files.h"

#include <nlohmann/json.hpp>

#include "engine/device/data_folder.h"
#include "engine/device/device.h"

namespace providers {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kLargestFile = 1 << 20;

Json Report(const std::string& event) {
  // The library reads a braced list of pairs that start with strings as an object, and
  // ordered_json keeps these two keys in front.
  return {{"time", engine::Device().clock().ToIso()}, {"event", event}};
}

void Append(std::string_view file, const Json& report) {
  // An indent of -1 keeps the report on one line. With replace, malformed UTF-8 becomes a
  // substitute character, where dump would otherwise throw.
  engine::DataFolder::AppendLine(file, report.dump(-1, ' ', false, Json::error_handler_t::replace),
                                 kLargestFile);
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  // Events logged before EnableCollection are dropped, not kept for later.
  if (!collecting_) return;
  Json report = Report(name);
  for (const EventParameter& parameter : parameters)
    std::visit([&](const auto& value) { report["parameters"][parameter.name] = value; }, parameter.value);
  Append(kFile, report);
}

void LocalAttribution::SendEvent(const std::string& name) { Append(kFile, Report(name)); }

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  Json report = Report("ad_revenue");
  report["network"] = revenue.monetizationNetwork;
  report["mediator"] = revenue.mediator == AdRevenue::Mediator::DirectNetwork ? "direct" : "mediation";
  report["revenue"] = revenue.revenue;
  report["currency"] = revenue.currency;
  for (const auto& [name, value] : revenue.extras) report["parameters"][name] = value;
  Append(kFile, report);
}

}  // namespace providers

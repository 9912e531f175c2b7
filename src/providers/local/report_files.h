#pragma once

#include <string_view>

#include "providers/analytics.h"
#include "providers/attribution.h"

// Both append one line of JSON per report to a file of limited size in the data folder.
namespace providers {

class LocalAnalytics : public Analytics {
 public:
  static constexpr std::string_view kFile = "analytics.jsonl";

  void CheckDependencies(std::function<void(DependencyStatus)> whenDone) override { whenDone(dependencies); }
  void EnableCollection() override { collecting_ = true; }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  DependencyStatus dependencies = DependencyStatus::Available;

 private:
  bool collecting_ = false;
};

class LocalAttribution : public Attribution {
 public:
  static constexpr std::string_view kFile = "attribution.jsonl";

  void SendEvent(const std::string& name) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
};

}  // namespace providers

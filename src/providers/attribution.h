/*
 * Passes named events and ad earnings to an attribution service, the earnings marked with the kind
 * of network that mediated them.
 */
#pragma once

#include <map>
#include <string>

namespace providers {

struct AdRevenue {
  enum class Mediator { MediationNetwork, DirectNetwork };

  std::string monetizationNetwork;
  Mediator mediator = Mediator::MediationNetwork;
  double revenue = 0;
  std::string currency;
  // As a map it holds each name once and is walked in name order.
  std::map<std::string, std::string> extras;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SendEvent(const std::string& name) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace providers

/*
 * Lets callers record named events with text or number parameters without knowing which service
 * receives them.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace providers {

enum class DependencyStatus { Available, UnavailableOther };

struct EventParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> whenDone) = 0;  // On any thread.
  virtual void EnableCollection() = 0;
  // A call through Analytics gets this default; one through a derived type does not, unless its
  // override repeats it.
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
};

}  // namespace providers

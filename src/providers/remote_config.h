#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace providers {

enum class TaskOutcome { Completed, Cancelled, Faulted };
enum class FetchStatus { Success, Failure, Pending };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  std::string fetchTime;
  std::string failureReason;
};

// Values that can change without a new build. Its tasks may end on any thread.
class RemoteConfig {
 public:
  using Defaults = std::map<std::string, std::variant<bool, int64_t, std::string>>;
  using Continuation = std::function<void(TaskOutcome)>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Defaults defaults, Continuation whenDone) = 0;
  virtual void Fetch(int cacheSeconds, Continuation whenDone) = 0;
  virtual FetchInfo info() const = 0;
  virtual void Activate(Continuation whenDone) = 0;

  // The activated value, else the registered default, else false, 0 or nothing.
  virtual bool GetBool(const std::string& key) const = 0;
  virtual int64_t GetInt(const std::string& key) const = 0;
  virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace providers

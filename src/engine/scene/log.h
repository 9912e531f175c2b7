#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A Fault is a mistake in the code or the content: an empty reference, an unknown state, clip or
// scene. Tests and playtests fail on one. An Error is a failure that play has to expect.
enum class LogLevel { Info, Warning, Error, Fault };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces where lines go and returns the previous sink. The first one prints all but Info to stderr.
LogSink SetLogSink(LogSink sink);
// Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
std::string Format(fmt::format_string<Args...> text, Args&&... args) {
  return fmt::vformat(text, fmt::make_format_args(args...));
}
template <class... Args>
void Log(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Info, Format(text, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Warning, Format(text, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Error, Format(text, std::forward<Args>(args)...));
}
template <class... Args>
void LogFault(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Fault, Format(text, std::forward<Args>(args)...));
}

}  // namespace engine

/*
 * Sends each log line to one replaceable sink, under a lock that makes threads take turns.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

void PrintProblems(LogLevel level, std::string_view line) {
  if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
}

// Recursive, so that a sink may itself write to the log.
std::recursive_mutex mutex;
LogSink currentSink = PrintProblems;

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

void WriteLog(LogLevel level, std::string_view line) {
  const std::lock_guard lock(mutex);
  // An empty sink drops the line.
  if (currentSink) currentSink(level, line);
}

}  // namespace engine

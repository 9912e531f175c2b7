/*
 * Converts between DateTime, the system clock and ISO text. CalendarDay lends the calendar rules
 * of chrono to both FromIso and PlusDays, and ToIso gives the one spelling that FromIso accepts.
 */
#include "engine/device/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/scene/log.h"

namespace engine {
namespace {

std::chrono::year_month_day CalendarDay(const DateTime& time) {
  return std::chrono::year(time.year) / time.month / time.day;
}

}  // namespace

DateTime DateTime::LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  DateTime time;
  // sscanf is lenient and stops at the first mismatch, so the comparison with ToIso below does the
  // strict check: 2031-4-09T18:05:00 would be written back with 04 and is refused. A day such as
  // 30 February survives that and fails ok().
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &time.year, &time.month, &time.day,
              &time.hour, &time.minute, &time.second);
  const bool clockOk = time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                       time.second >= 0 && time.second <= 60;
  if (!clockOk || time.ToIso() != text || !CalendarDay(time).ok()) return std::nullopt;
  return time;
}

DateTime DateTime::PlusDays(int days) const {
  // Counting in days carries over months and years: 31 January plus 1 is 1 February. The time of
  // day is untouched.
  const std::chrono::year_month_day later =
      std::chrono::sys_days(CalendarDay(*this)) + std::chrono::days(days);
  const auto number = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
  return {static_cast<int>(later.year()), number(later.month()), number(later.day()), hour, minute, second};
}

std::string DateTime::ToIso() const {
  return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace engine

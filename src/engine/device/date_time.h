#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time of day. It starts as the earliest there is.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  static DateTime LocalNow();
  static std::optional<DateTime> FromIso(std::string_view text);

  DateTime date() const { return {year, month, day}; }
  DateTime PlusDays(int days) const;
  std::string ToIso() const;  // 2031-04-09T18:05:00
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

#pragma once

#include "playtest/pilot.h"

namespace playtest {

// A place where the yard's monkey may begin, and the way there from the start. Declare it beside the
// playtest of that place:
//   const YardStation kBeams("beams", GoToBeams);
// The monkey of seed N begins at the station N places on in the order of their names, so CTest's Yard
// monkeys (tools/CMakeLists.txt) need a seed for each station.
struct YardStation {
  using Way = void (*)(Pilot&);
  YardStation(std::string name, Way way) { All()[std::move(name)] = way; }
  static std::map<std::string, Way>& All() {
    static std::map<std::string, Way> all;
    return all;
  }
};

}  // namespace playtest

#include "content/art/sound/mix.h"

#include <array>
#include <cmath>

namespace content::mix {
namespace {

// Levels in decibels. The master lifts the whole game to its loudness target; the generated sounds peak
// near full scale one by one, so the buses lower what would crowd the speech.
constexpr float kMasterDb = 6;
constexpr int kBuses = 5;

float BusDb(Bus bus) {
  switch (bus) {
    case Bus::Music:
    case Bus::Voice: return 0;  // Each loop's and each speaker's own level places them.
    case Bus::Effects: return -8;
    case Bus::Footsteps: return -9;
    case Bus::Interface: return -10;
  }
  return 0;
}

std::shared_ptr<AudioGroup> MakeGroup(float decibels, std::shared_ptr<AudioGroup> parent = nullptr) {
  return std::make_shared<AudioGroup>(Gain(decibels), std::move(parent));
}

}  // namespace

float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }

std::shared_ptr<AudioGroup> Group(Bus bus) {
  static const std::shared_ptr<AudioGroup> master = MakeGroup(kMasterDb);
  static const auto buses = [] {
    std::array<std::shared_ptr<AudioGroup>, kBuses> made;
    for (int i = 0; i < kBuses; ++i) made[i] = MakeGroup(BusDb(static_cast<Bus>(i)), master);
    return made;
  }();
  return buses[static_cast<size_t>(bus)];
}

}  // namespace content::mix

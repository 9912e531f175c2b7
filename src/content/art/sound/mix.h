#pragma once

#include "engine/audio/audio_source.h"
#include "game/component.h"

// The game's one mix. Every source is routed to a bus, every bus to the master. The master sets how loud the
// game is as a whole; the buses set the balance between speech, music and the rest.
namespace content::mix {

enum class Bus {
  Music,
  Voice,      // The customers' spoken lines.
  Effects,    // What happens in the world: hits, moves, machines.
  Footsteps,  // Under everything else: a player hears them without listening for them.
  Interface,  // Clicks, chimes and jingles of panels.
};

// Made once; every scene shares them.
std::shared_ptr<AudioGroup> Group(Bus bus);

// Each loop's level on the music bus, in decibels. The loops differ in how loud they sound at one peak, and
// the club's sits lower, under the talk at the door.
inline constexpr float kMenuMusicDb = -1.7f;
inline constexpr float kYardMusicDb = -2.6f;
inline constexpr float kChaseMusicDb = -3;
inline constexpr float kClubMusicDb = -3.6f;

// The spoken lines as they load, in decibels: each speaker's trim brings the three voices to one level, and
// the ceiling holds their peaks low enough to sit over the music without crowding the top of the mix.
inline constexpr float kFemaleVoiceDb = -2.8f;
inline constexpr float kMaleVoiceDb = 3.2f;
inline constexpr float kRobotVoiceDb = 4;
inline constexpr float kVoicePeakDb = -7;

float Gain(float decibels);

}  // namespace content::mix

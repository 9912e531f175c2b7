#pragma once

#include "engine/ui/image.h"
#include "game/component.h"

namespace content {

// White, to be coloured by their image; only Coin has colours of its own.
// clang-format off
enum class Icon {
  None,
  Play, Pause, Back, Next, Up, Down, Skip, Restart, Close, Check,
  Home, Gear, Book, Lock, Video, Star, Heart, Coin, Clock, Flag, Help, Offline,
  Sound, Music, Eye, Sun, Moon, Run, Person, Shirt, Hand, Fist, Throw, Bolt,
  Count,
};
// clang-format on

SpritePtr IconSprite(Icon icon);  // Null for None.

}  // namespace content

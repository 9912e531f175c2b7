#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer_handler.h"

// What a player finds on the screen right now. Positions are window pixels from the bottom left.
namespace engine::ScreenReader {

struct Pressable {
  Ref<PointerHandler> handler;
  std::string name;  // Of its object.
  Vec2 center;
  Vec2 size;
};

// The handlers that a press at their centre would reach, bottom to top.
std::vector<Pressable> Pressables();
std::optional<Pressable> FindPressable(std::string_view name);  // The topmost of that name.

std::vector<std::string> Texts();  // Covered ones too.
bool Shows(std::string_view partOfAText);

}  // namespace engine::ScreenReader

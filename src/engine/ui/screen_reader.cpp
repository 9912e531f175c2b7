/*
 * Lays the screen out afresh on each call and reports from that layout what can be pressed and
 * what texts it holds. Pressables() keeps a handler only if HandlerAt() gives that same handler at
 * its centre, so covered ones drop out.
 */
#include "engine/ui/screen_reader.h"

#include "engine/device/screen.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/text.h"

namespace engine::ScreenReader {

// Nothing is cached, so a list describes the moment of its call and ages as the screen changes.
std::vector<Pressable> Pressables() {
  const Layout layout = LayOutScreen();
  std::vector<Pressable> pressables;
  for (const PlacedElement& placed : layout) {
    const Ref<PointerHandler> handler = placed.element.As<PointerHandler>();
    const Vec2 center = placed.area.center();
    // Clamping leaves a point unchanged only when it lies within the window, edges included.
    const bool onScreen = glm::clamp(center, Vec2{}, Screen().size()) == center;
    if (!handler || !onScreen || HandlerAt(layout, center) != handler) continue;
    // The lengths of the unit vectors turn canvas units into window pixels, even on a turned
    // element: 100 by 40 units at length 2 give 200 by 80.
    const Vec2 scale{Length(placed.area.unitX), Length(placed.area.unitY)};
    pressables.push_back({handler, handler->object().name, center, placed.area.size * scale});
  }
  return pressables;
}

std::optional<Pressable> FindPressable(std::string_view name) {
  std::optional<Pressable> topmost;
  for (const Pressable& pressable : Pressables()) {
    // The list runs bottom to top, so the last match wins.
    if (pressable.name == name) topmost = pressable;
  }
  return topmost;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const PlacedElement& placed : LayOutScreen()) {
    if (const Ref<Text> label = placed.element.As<Text>()) texts.push_back(label->text);
  }
  return texts;
}

bool Shows(std::string_view partOfAText) {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& text) { return text.find(partOfAText) != text.npos; });
}

}  // namespace engine::ScreenReader

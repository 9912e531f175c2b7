#include "content/art/layers.h"
#include "content/art/ui/theme.h"
#include "content/scenes/yard/yard.h"
#include "game/core/demo/text_controller.h"

namespace content {

void AddYardLabel(SceneObject& parent, Vec3 position, std::string title, std::string hint) {
  SceneObject& label = parent.AddChild("Label", position);
  label.Add<Mirel_ParkourSystem::TextController>();
  const auto write = [&](std::string text, float size, Color color, Vec2 align) {
    const Lettering lettering{std::move(text), size, color, align, 0.12f, ui::theme::kInk};
    label.AddChild("Text").Add<WorldText>(lettering).object().SetLayer(kLabelLayer);
  };
  write(std::move(title), 0.42f, ui::theme::kGold, kBottom);
  if (!hint.empty()) write(std::move(hint), 0.25f, kWhite, kTop);
}

}  // namespace content

/*
 * Builds a label as one parent that carries the TextController, with a child for each line of text
 * that has its own NearFade and lies on kLabelLayer, which BuildYard culls beyond 26 m.
 */
#include "content/art/layers.h"
#include "content/art/ui/theme.h"
#include "content/scenes/yard/yard.h"
#include "engine/ui/text.h"
#include "game/core/demo/near_fade.h"
#include "game/core/demo/text_controller.h"

namespace content {

void AddYardLabel(SceneObject& parent, Vec3 position, std::string title, std::string hint) {
  SceneObject& label = parent.AddChild("Label", position);
  label.Add<Mirel_ParkourSystem::TextController>();
  const auto write = [&](std::string text, float size, Color color, Vec2 align) {
    const Lettering lettering{std::move(text), size, color, align, 0.12f, theme::kInk};
    SceneObject& words = label.AddChild("Text");
    words.SetLayer(kLabelLayer);
    words.Add<WorldText>(lettering);
    words.Add<Mirel_ParkourSystem::NearFade>();
  };
  // Both texts sit at the label's origin, and their opposite alignments keep them apart. An empty
  // hint makes no object.
  write(std::move(title), 0.42f, theme::kGold, kBottom);
  if (!hint.empty()) write(std::move(hint), 0.25f, kWhite, kTop);
}

}  // namespace content

#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "providers/ad_types.h"

// What the local networks' ads look like: cards plainly marked as test ads.
namespace providers {

// Set by the game, through Shared, so that the cards suit it. Without it they are plain rectangles.
struct AdCardArt {
  engine::SpritePtr plate;
  engine::SpritePtr picture;
};

constexpr float kBannerHeight = 52;  // In canvas units.

struct FullScreenCard {
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Image> progress;
};

// Each is a root that outlives scenes. Only a rewarded ad has a close button.
FullScreenCard MakeFullScreenCard(AdFormat format, const std::string& network, std::function<void()> onClose);
engine::SceneObject& MakeViewCard(AdFormat format, AdPosition position, float width,
                                  const std::string& network, engine::Color background,
                                  std::function<void()> onClick);

}  // namespace providers

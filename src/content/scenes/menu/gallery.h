#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/component.h"

namespace content {

// Pictures that are small 3D sets, each filmed by a camera of its own. A set runs only while an image shows
// it.
class Gallery : public Component {
 public:
  struct View {
    Vec3 eye, focus;
    Color skyLow, skyHigh;
    Vec2 pixels{1120, 560};
  };
  struct Picture {
    Ref<SceneObject> set;  // Build it round its origin, to be seen from -z.
    SpritePtr sprite;
  };

  void OnStart() override { images_ = AllImages(); }
  void AfterFrame() override;

  Picture AddPicture(const std::string& name, const View& view);

 private:
  static std::vector<Ref<Image>> AllImages();
  bool IsShown(const SpritePtr& sprite) const;

  std::vector<Picture> pictures_;
  std::vector<Ref<Image>> images_;
};

}  // namespace content

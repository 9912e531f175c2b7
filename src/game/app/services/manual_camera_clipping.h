#pragma once

#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "game/component.h"

// Gives the camera on its object a cull distance for each layer.
class ManualCameraClipping : public Component {
 public:
  struct LayerClipDistance {
    std::string layerName;
    float clipDistance = 0;  // 0 is the camera's far plane.
  };

  void OnStart() override;
  void ResetDefaults();

  float defaultClipDistance = 0, oldDefaultClipDistance = 0, furthestClipDistance = 0;
  std::vector<LayerClipDistance> layerClipDistances =
      std::vector<LayerClipDistance>(kLayerCount);  // By layer.
};

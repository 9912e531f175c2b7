/*
 * Copies the clip distances, matched to layers by index, into the camera on start. Later edits,
 * ResetDefaults included, change just the list.
 */
#include "game/app/services/manual_camera_clipping.h"

#include "engine/render/camera.h"

void ManualCameraClipping::OnStart() {
  auto& distances = Get<Camera>()->layerCullDistances;
  for (size_t i = 0; i < distances.size(); ++i)
    distances[i] = i < layerClipDistances.size() ? layerClipDistances[i].clipDistance : 0;
}

void ManualCameraClipping::ResetDefaults() {
  for (LayerClipDistance& layer : layerClipDistances) layer.clipDistance = defaultClipDistance;
}

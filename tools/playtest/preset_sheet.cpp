/*
 * Builds a row of models in fixed poses before an orthographic camera, then dresses them all in
 * one preset at a time. It needs a current world, which it steps itself to start the models and to
 * load outfits.
 */
#include "playtest/preset_sheet.h"

#include "content/art/palette.h"
#include "content/clips/gaits.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

// The last view is the close-up: at scale 4 and 5.7 down, the sheet's heights 0 to 2.4 show the
// model from 1.425 to 2.025 of its own height.
const struct {
  Vec3 place;
  float yaw, scale;
  ClipPtr (*clip)();
  float phase;
} kViews[] = {
    {{0.5f, 0.15f, 0}, 180, 1, content::IdleClip, 0},    {{1.3f, 0.15f, 0}, 0, 1, content::IdleClip, 0},
    {{2.3f, 0.15f, 0}, 90, 1, content::WalkClip, 0.25f}, {{3.4f, 0.15f, 0}, 125, 1, content::WalkClip, 0.75f},
    {{4.6f, 0.15f, 0}, 60, 1, content::RunClip, 0.3f},   {{6.5f, -5.7f, 0}, 195, 4, content::IdleClip, 0},
};

}  // namespace

PresetSheet::PresetSheet() {
  Camera& camera = SceneObject::Create("Camera", Vec3(kSize / 2.0f, -10)).Add<Camera>();
  camera.orthographicSize = kSize.y / 2;
  camera.background = Camera::Background::Color;
  camera.backgroundColor = content::palette::kSteel;
  camera.shadows = false;
  for (const auto& view : kViews) {
    SceneObject& model = SceneObject::Create("Model", view.place, Yaw(view.yaw));
    model.SetLocalScale(Vec3(view.scale));
    models_.emplace_back(content::MakeModular(model));
    Rig rig;
    rig.Bind(model, nullptr);
    rig.Write(view.clip()->BodyAt(view.phase).pose);
  }
  World::Current().Step(0);  // The models start, with nothing to load.
}

void PresetSheet::Show(const content::NamedPreset& preset) {
  RoutineHandle loading;
  // `models_` and `kViews` share their order, set by the constructor.
  for (size_t i = 0; i < models_.size(); ++i) {
    models_[i]->object().SetPosition(kViews[i].place);
    loading = models_[i]->LoadFromObject(preset.preset);
  }
  while (loading.running()) World::Current().Step(0.1f);
}

}  // namespace playtest

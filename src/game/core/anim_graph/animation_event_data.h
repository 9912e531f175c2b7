#pragma once

#include <any>

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "game/core/camera/camera_settings.h"

namespace Kelvo_ThirdPerson {

// One argument of an event's call. `type` says which field holds it.
struct ParameterData {
  // clang-format off
  enum class Kind {
    Int, Float, String, Bool, Vector2, Vector3, SceneObject, HumanBodyBone, Component, Color, Curve,
    AudioClip, Texture, Material, Sprite, LayerMask, Object, CameraSettings,
  };
  // clang-format on

  std::any GetValue() const;

  Kind type = Kind::Int;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  bool boolValue = false;
  Vec2 vector2Value;
  Vec3 vector3Value;
  Ref<SceneObject> sceneObjectValue;
  Bone humanBodyBoneValue = Bone::Hips;
  Ref<Component> componentValue;
  Color colorValue;
  Curve animationCurveValue;
  AudioClipPtr audioClipValue;
  TexturePtr textureValue;
  MaterialPtr materialValue;
  SpritePtr spriteValue;
  LayerMask layerMaskValue = 0;
  Ref<Object> _object;
  CameraSettingsPtr cameraSettings;
  std::string parameterName;
};

// A call by name, made while a clip plays. See TypeCache for what can be called.
struct AnimationEventData {
  void InvokeCustomAnimationEvent(SceneObject& g) const;

  float normalizedTime = 0;
  Ref<Object> targetObject;
  std::string methodName;
  std::vector<ParameterData> parameters;
  std::vector<std::string> methodInfos;
  bool foldOut = false;
  bool isSceneObject = false;  // Calls targetObject itself, even when targetName names a class.
  std::string targetName;
  ClipPtr clip;
};

}  // namespace Kelvo_ThirdPerson

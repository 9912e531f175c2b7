/*
 * Carries out one event call. The parameters become a list of std::any values, and the method that
 * TypeCache has under methodName gets them with the animated object. What the method throws as a
 * std::exception ends here without a log.
 */
#include "game/core/anim_graph/animation_event_data.h"

#include "game/core/anim_graph/type_cache.h"

namespace Kelvo_ThirdPerson {

std::any ParameterData::GetValue() const {
  // The order must match Kind, because the enumerator is the index: Kind::Bool is 3 and picks
  // boolValue. A value past the end gives an empty any.
  const std::any byKind[] = {intValue,       floatValue,    stringValue,         boolValue,
                             vector2Value,   vector3Value,  sceneObjectValue,    humanBodyBoneValue,
                             componentValue, colorValue,    animationCurveValue, audioClipValue,
                             textureValue,   materialValue, spriteValue,         layerMaskValue,
                             _object,        cameraSettings};
  const auto kind = static_cast<size_t>(type);
  return kind < std::size(byKind) ? byKind[kind] : std::any();
}

void AnimationEventData::InvokeCustomAnimationEvent(SceneObject& g) const {
  if (!targetObject || methodName.empty()) return;
  const TypeCache::Type* named = TypeCache::FindTypeByName(targetName);
  // A known targetName sends the call to a new instance, yet targetObject must still be set to get
  // this far.
  const bool fresh = named && !isSceneObject;
  const TypeCache::Type* type = fresh ? named : TypeCache::TypeOf(*targetObject);
  if (!type || !type->methods.contains(methodName)) return Log("Method not found.");

  TypeCache::Arguments arguments;
  for (const ParameterData& parameter : parameters) arguments.push_back(parameter.GetValue());
  const auto call = [&](Object& receiver) { type->methods.at(methodName)(receiver, g, arguments); };
  try {
    fresh ? type->withInstance(call) : call(*targetObject);
  } catch (const std::exception&) {
    // A failing event must not stop its clip.
  }
}

}  // namespace Kelvo_ThirdPerson

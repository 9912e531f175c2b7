/*
 * Keeps the registered types in one list and looks them up by name or by an object's runtime type.
 * Names that were found are remembered, and failed ones are searched for and logged again.
 */
#include "game/core/anim_graph/type_cache.h"

#include "engine/scene/world.h"

namespace Kelvo_ThirdPerson {

TypeCache::Type& TypeCache::Add(Type type) {
  // Each Type has its own allocation, so the pointers in _cachedTypes stay valid while the list
  // grows.
  return *Shared<TypeCache>().types_.emplace_back(std::make_unique<Type>(std::move(type)));
}

const TypeCache::Type* TypeCache::FindTypeByName(const std::string& className) {
  TypeCache& cache = Shared<TypeCache>();
  if (const auto known = cache._cachedTypes.find(className); known != cache._cachedTypes.end())
    return known->second;
  for (const auto& type : cache.types_) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string simpleName = type->fullName.substr(type->fullName.rfind('.') + 1);
    if (className == simpleName || className == type->fullName)
      return cache._cachedTypes[className] = type.get();
  }
  LogWarning("Type '{}' not found in any loaded assembly.", className);
  return nullptr;
}

const TypeCache::Type* TypeCache::TypeOf(const Object& object) {
  for (const auto& type : Shared<TypeCache>().types_) {
    if (type->id == typeid(object)) return type.get();
  }
  return nullptr;
}

}  // namespace Kelvo_ThirdPerson

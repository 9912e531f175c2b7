#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "game/component.h"

namespace Kelvo_ThirdPerson {

// The classes and methods that animation events may call by name. Each world starts with none.
class TypeCache {
 public:
  using Arguments = std::vector<std::any>;

  struct Type {
    // Calls `method` on a new instance, which ends afterwards.
    std::function<void(const std::function<void(Object&)>& method)> withInstance;
    std::map<std::string, std::function<void(Object&, SceneObject&, const Arguments&)>> methods;
    std::string fullName;
    std::type_index id = typeid(void);

    // A method takes the animated object first. Arguments of the wrong kind or number make the call throw.
    template <class T, class... Params>
    Type& Method(const std::string& name, void (T::*method)(SceneObject&, Params...)) {
      methods[name] = [method](Object& receiver, SceneObject& g, const Arguments& arguments) {
        if (arguments.size() != sizeof...(Params)) throw std::bad_any_cast();
        [&]<size_t... I>(std::index_sequence<I...>) {
          (dynamic_cast<T&>(receiver).*method)(g, std::any_cast<std::decay_t<Params>>(arguments[I])...);
        }
        (std::index_sequence_for<Params...>{});
      };
      return *this;
    }
  };

  // `fullName` is dotted; its last part is the simple name.
  template <class T>
  static Type& Register(std::string fullName) {
    return Add({&WithInstance<T>, {}, std::move(fullName), typeid(T)});
  }
  static const Type* FindTypeByName(const std::string& className);
  static const Type* TypeOf(const Object& object);

 private:
  template <class T>
  static void WithInstance(const std::function<void(Object&)>& method) {
    if constexpr (std::is_base_of_v<Component, T>) {
      SceneObject& holder = SceneObject::Create("Event receiver");
      holder.Destroy();
      method(holder.Add<T>());
    } else {
      T instance;
      method(instance);
    }
  }
  static Type& Add(Type type);

  std::vector<std::unique_ptr<Type>> types_;
  std::map<std::string, const Type*> _cachedTypes;
};

}  // namespace Kelvo_ThirdPerson

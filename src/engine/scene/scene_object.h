#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

// What the engine knows of a component class.
struct ComponentType {
  Component* (*copy)(const Component&);
  bool stepsPhysics, runsFrame, runsAfterFrame;
};

template <class T>
const ComponentType& TypeOfComponent();

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

// A named transform in the current world's hierarchy, and the owner of its components and children.
// Include component.h to use it: the member templates are defined there.
class SceneObject final : public Object {
 public:
  static SceneObject& Create(std::string name, Vec3 position = kZero, Quat rotation = kIdentity);
  // A root that is there to be copied: it is in no scene, is never active and gets no callbacks.
  // It ends with the scene unless it is kept across scenes.
  static SceneObject& CreateTemplate(std::string name);
  SceneObject& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kIdentity);

  // Copies the subtree as name + "(Clone)", with references into it pointing at the copies. Parent and
  // pose are set before any callback. Without a world pose the copy keeps the source's local one.
  SceneObject& Copy(Ref<SceneObject> parent = nullptr) const;
  SceneObject& Copy(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const;

  void Destroy(float afterSeconds = 0);  // With its subtree, at the end of the frame.
  void KeepAcrossScenes();               // For a root.

  std::string name;
  std::string tag;

  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerInChildren(int layer);  // This object and all below it.

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);  // Runs the components' callbacks inside the call.

  Ref<SceneObject> parent() const { return parent_; }
  SceneObject& root();
  const std::vector<SceneObject*>& children() const { return children_; }
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  void SetSiblingIndex(int index);
  bool IsWithin(const SceneObject& ancestor) const;         // True of the object itself too.
  Ref<SceneObject> FindChild(std::string_view name) const;  // At any depth, active or not.
  std::vector<Ref<SceneObject>> Subtree(Inactive inactive = Inactive::Skip);  // Depth first, this first.

  Vec3 localPosition() const { return local_.position; }
  Quat localRotation() const { return local_.rotation; }
  Vec3 localEulerAngles() const { return EulerAngles(local_.rotation); }
  Vec3 localScale() const { return localScale_; }
  const Pose& localPose() const { return local_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation}); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(const Pose& pose);
  void SetLocalScale(Vec3 scale);

  const Pose& pose() const {
    if (stale_) Refresh();
    return world_;
  }
  Vec3 position() const { return pose().position; }
  Quat rotation() const { return pose().rotation; }
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 scale() const;  // The product of the scales above; there is no shear.
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(const Pose& pose);
  void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  void Rotate(Vec3 localDegrees) { SetLocalRotation(local_.rotation * Euler(localDegrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 TransformPoint(Vec3 local) const { return pose().TransformPoint(local * scale()); }
  Vec3 InverseTransformPoint(Vec3 point) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

  // On an active object the component's first callbacks run inside the call, unless within Wire.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, TypeOfComponent<T>());
    return *component;
  }

  // In all of these T is a component class or an interface that components implement.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  template <class T>
  Ref<T> GetInParent() const;  // This object first.
  // Depth first, this object first. Inactive::Skip leaves out children that are switched off.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class Hierarchy;

  explicit SceneObject(std::string name);
  SceneObject(const SceneObject& source);
  ~SceneObject() override;

  void Attach(Component* component, const ComponentType& type);
  void Refresh() const;
  void MarkStale();
  template <class T>
  void CollectInChildren(Inactive inactive, std::vector<Ref<T>>& found) const;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;
  Pose local_;
  Vec3 localScale_ = kOne;
  mutable Pose world_;
  mutable Vec3 worldScale_ = kOne;
  mutable bool stale_ = true;  // When set, it is set on every descendant too.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool keptAcrossScenes_ = false;
  bool dying_ = false;
};

}  // namespace engine

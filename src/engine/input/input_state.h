#pragma once

#include <array>
#include <deque>
#include <map>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseTo, MouseBy, Wheel, TouchDown, TouchMove, TouchUp, ReleaseAll };

  Kind kind;
  Vec2 value;
  KeyCode key = KeyCode::None;
  int fingerId = 0;
};

// What stands behind Input and InputFeed.
class InputState : public System {
 public:
  struct KeyState {
    bool onDevice = false;
    int virtualHolds = 0;
    bool deviceChanged = false;  // These three are about this frame.
    bool wentDown = false;
    bool wentUp = false;

    bool held() const { return onDevice || virtualHolds > 0; }
    void NoteChange(bool wasHeld);
  };

  void OnPhase(Phase phase) override;

  KeyState& operator[](KeyCode key) { return keys[static_cast<size_t>(key)]; }
  Vec2 KeyDirection();
  bool pointerFreed() const;

  std::deque<InputEvent> queue;
  std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys;
  std::map<std::string, std::vector<KeyCode>, std::less<>> buttons{{"Jump", {KeyCode::Space}}};
  std::vector<Touch> touches;
  Vec2 mousePosition, mouseDelta;
  Vec2 easedDirection;
  Vec2 virtualDirection, virtualLook;
  float wheel = 0;
  bool anyKeyDown = false;
  bool touchForced = false, touchSeen = false;
  Ref<SceneObject> lock;  // An object of the scene that asked for the pointer, so the wish ends with it.
  bool escaped = false;
  int openPanels = 0;

 private:
  void BeginFrame();
  // Each is false when the event has to wait for the next frame, lest it hide one of this frame's.
  bool Apply(const InputEvent& event);
  bool ApplyKey(KeyCode key, bool down);
  bool ApplyMouseTo(Vec2 position);
  bool BeginTouch(int fingerId, Vec2 position);
  bool MoveTouch(int fingerId, Vec2 position);
  bool EndTouch(int fingerId);
  void ReleaseAll();
  Touch* FindTouch(int fingerId);
};

}  // namespace engine

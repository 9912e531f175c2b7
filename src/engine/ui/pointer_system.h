#pragma once

#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// The handler that a press at `point` would reach.
Ref<PointerHandler> HandlerAt(const Layout& layout, Vec2 point);

// Turns the mouse, the fingers and hotkeys into the events of the screen's handlers.
class PointerSystem : public System {
 public:
  void OnPhase(Phase phase) override;

  void NoteHover(const Layout& layout);
  bool IsPressed(const PointerHandler& handler) const;
  bool IsHovered(const PointerHandler& handler) const { return hovered_.get() == &handler; }

 private:
  struct Pointer {
    int id;
    Vec2 position;
    bool began, lifted, cancelled;
  };
  struct Press {
    int pointerId;
    Ref<PointerHandler> handler;
    Vec2 start, last;
  };

  std::vector<Pointer> Pointers() const;
  void Begin(const Pointer& pointer);
  void Continue(const Pointer& pointer);
  void HandToScroller(Press& press, Vec2 position);
  void Send(Press press, Vec2 position, void (PointerHandler::*callback)(const PointerEvent&),
            bool cutShort = false);
  void PressHotkey();
  void TurnWheel();

  Layout layout_;
  std::vector<Press> presses_;
  Ref<PointerHandler> hovered_;
};

}  // namespace engine

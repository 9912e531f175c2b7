/*
 * Routes mouse, touches, wheel and hotkeys to the UI's handlers. In the Pointer phase it lays out
 * the screen afresh and every step of that phase works on this one layout_. A pointer that begins
 * on a handler is entered in presses_, and later frames send that handler held events, then one up
 * event when the pointer lifts or the press is cut short. A drag can pass to a scroller on the
 * way. Hovering is noted separately, from the layout that is about to be drawn.
 */
#include "engine/ui/pointer_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDragUnits = 12;  // A press that travels further is a drag.

// The search starts at the element's own object, so a scroller pressed directly finds itself.
Ref<PointerHandler> ScrollerOf(const UiElement& element) {
  for (Ref<SceneObject> above = element.object(); above; above = above->parent()) {
    const Ref<PointerHandler> handler = above->Get<PointerHandler>();
    if (handler && handler->scrolls() && handler->interactable) return handler;
  }
  return nullptr;
}

}  // namespace

bool PointerHandler::pressed() const { return Shared<PointerSystem>().IsPressed(*this); }
bool PointerHandler::hovered() const { return Shared<PointerSystem>().IsHovered(*this); }

// Only the topmost stopping element counts: an image that blocks the pointer, or a handler that is
// not interactable, hides those beneath it.
Ref<PointerHandler> HandlerAt(const Layout& layout, Vec2 point) {
  const PlacedElement* top = TopmostStopping(layout, point);
  const Ref<PointerHandler> handler = top && top->live ? top->element.As<PointerHandler>() : nullptr;
  return handler && handler->interactable && handler->isActiveAndEnabled() ? handler : nullptr;
}

void PointerSystem::OnPhase(Phase phase) {
  if (phase != Phase::Pointer) return;
  const std::vector<Pointer> pointers = Pointers();
  // A mouse press that is still tracked stays in the list even after release, so this cannot skip
  // its up event.
  if (pointers.empty() && !Input::AnyKeyDown() && Input::wheel() == 0) return;
  layout_ = LayOutScreen();
  for (const Pointer& pointer : pointers) pointer.began ? Begin(pointer) : Continue(pointer);
  if (Input::AnyKeyDown()) PressHotkey();
  if (Input::wheel() != 0 && !Input::pointerCaptured()) TurnWheel();
}

void PointerSystem::NoteHover(const Layout& layout) {
  const bool pointing = !Input::pointerCaptured() && !Input::touchMode();
  hovered_ = pointing ? HandlerAt(layout, Input::mousePosition()) : nullptr;
}

bool PointerSystem::IsPressed(const PointerHandler& handler) const {
  return std::ranges::any_of(presses_, [&](const Press& press) { return press.handler.get() == &handler; });
}

std::vector<PointerSystem::Pointer> PointerSystem::Pointers() const {
  std::vector<Pointer> pointers;
  // The mouse counts from a fresh click until its press ends. If Begin takes no press, it drops
  // out again until the next click.
  const bool tracked = std::ranges::count(presses_, PointerEvent::kMouse, &Press::pointerId) > 0;
  if (tracked || (Input::DeviceKeyDown(KeyCode::MouseLeft) && !Input::pointerCaptured())) {
    pointers.push_back(
        {PointerEvent::kMouse, Input::mousePosition(), !tracked, !Input::Key(KeyCode::MouseLeft), false});
  }
  for (const Touch& touch : Input::touches()) {
    pointers.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, touch.lifted(),
                        touch.phase == TouchPhase::Cancelled});
  }
  return pointers;
}

void PointerSystem::Begin(const Pointer& pointer) {
  // A press that meets no UI goes back to the game's capture; one that lands on a mere blocker
  // does nothing.
  if (!TopmostStopping(layout_, pointer.position)) return Input::Recapture();
  const Ref<PointerHandler> handler = HandlerAt(layout_, pointer.position);
  // A handler takes one pointer at a time, so a second finger on it is ignored.
  if (!handler || IsPressed(*handler)) return;
  // Entered before the callback, so pressed() is already true in OnPointerDown.
  presses_.push_back({pointer.id, handler, pointer.position, pointer.position});
  Send(presses_.back(), pointer.position, &PointerHandler::OnPointerDown);
}

void PointerSystem::Continue(const Pointer& pointer) {
  const auto press = std::ranges::find(presses_, pointer.id, &Press::pointerId);
  if (press == presses_.end()) return;
  const PlacedElement* placed = press->handler ? FindPlaced(layout_, *press->handler) : nullptr;
  // Covers a handler that was destroyed, hidden, suspended or made non-interactable during the
  // press.
  const bool cutShort = pointer.cancelled || !placed || !placed->live || !press->handler->interactable;
  if (cutShort || pointer.lifted) {
    // Copied and erased first, so pressed() is false in OnPointerUp. The entry goes even if the
    // handler no longer exists.
    const Press ended = *press;
    presses_.erase(press);
    return Send(ended, pointer.position, &PointerHandler::OnPointerUp, cutShort);
  }
  // Comes before the held event, so a scroller that takes over gets this frame's movement at once.
  HandToScroller(*press, pointer.position);
  Send(*press, pointer.position, &PointerHandler::OnPointerHeld);
  // Updated last, as Send takes the delta from it.
  press->last = pointer.position;
}

void PointerSystem::HandToScroller(Press& press, Vec2 position) {
  // The distance is in pixels, so the limit is scaled: at 1.5 pixels per unit a drag starts after
  // 18.
  if (Distance(press.start, position) < kDragUnits * Canvas::PixelsPerUnit()) return;
  const Ref<PointerHandler> scroller = ScrollerOf(*press.handler);
  // Also stops a press that the scroller already holds from being handed over again each frame.
  if (!scroller || IsPressed(*scroller)) return;
  // Cut short, so a button under the finger is released without a click.
  Send(press, position, &PointerHandler::OnPointerUp, true);
  press.handler = scroller;
  Send(press, position, &PointerHandler::OnPointerDown);
}

// Takes the press by value, so a callback that changes presses_ cannot disturb it. The delta is in
// canvas units: 15 pixels at scale 1.5 are 10. A handler that is not in the layout gets an event
// with an empty area.
void PointerSystem::Send(Press press, Vec2 position, void (PointerHandler::*callback)(const PointerEvent&),
                         bool cutShort) {
  PointerHandler* handler = press.handler.get();
  if (!handler) return;
  const PlacedElement* placed = FindPlaced(layout_, *handler);
  const Placement area = placed ? placed->area : Placement{};
  const PointerEvent event{press.pointerId, area.ToLocal(position),
                           (position - press.last) / Canvas::PixelsPerUnit(), area.size,
                           !cutShort && HandlerAt(layout_, position) == press.handler};
  Guarded(handler, [&] { (handler->*callback)(event); });
}

void PointerSystem::PressHotkey() {
  for (auto placed = layout_.rbegin(); placed != layout_.rend(); ++placed) {
    const Ref<PointerHandler> handler = placed->element.As<PointerHandler>();
    if (!handler || !Input::DeviceKeyDown(handler->hotkey)) continue;
    // A hotkey works only where a press at the handler's centre would reach it, so one covered by
    // a dialog is passed over and the search goes on below.
    if (HandlerAt(layout_, placed->area.center()) != handler) continue;
    // Swallowed before the callback, and the return lets a frame's key presses trigger one handler
    // at most.
    Input::SwallowPresses();
    return Guarded(handler.get(), [&] { handler->OnHotkey(); });
  }
}

void PointerSystem::TurnWheel() {
  const PlacedElement* top = TopmostStopping(layout_, Input::mousePosition());
  const Ref<PointerHandler> scroller = top && top->live ? ScrollerOf(*top->element) : nullptr;
  // The scroller may be missing from the layout, say when it is disabled, and then has no size to
  // scroll by.
  const PlacedElement* placed = scroller ? FindPlaced(layout_, *scroller) : nullptr;
  if (placed) scroller->OnWheel(Input::wheel(), placed->area.size);
}

}  // namespace engine

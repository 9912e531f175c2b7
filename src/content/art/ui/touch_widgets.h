#pragma once

#include "content/art/ui/widgets.h"
#include "engine/ui/touch_controls.h"

namespace content::ui {

// A layer that is there only in touch mode, or only out of it. Add it first, so that it lies under the HUD.
SceneObject& AddTouchLayer(SceneObject& canvas);
SceneObject& AddKeyboardLayer(SceneObject& canvas);

TouchLookArea& AddLookArea(SceneObject& parent);  // The whole screen, under whatever is added later.
TouchStick& AddStick(SceneObject& parent);        // At the bottom left, named "Stick".
// A round button that holds `key`, named and captioned `label`. Out of touch mode it shows that key.
TouchButton& AddTouchButton(SceneObject& parent, std::string label, const Box& box, KeyCode key, Icon icon,
                            Color color = theme::kPlum);

}  // namespace content::ui

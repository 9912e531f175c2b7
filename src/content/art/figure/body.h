#pragma once

#include "content/art/figure/form.h"

namespace content {

// Everything below the head that `cover` leaves bare, in underwear.
void SculptBody(Sculptor& sculptor, const Physique& physique, const Cover& cover = {});
void SculptHand(Sculptor& sculptor, float lift, Color palm, Color fingers);  // The right one.

// Creates the skeleton and the eye sockets under `parent`, and returns them in the order of BindPoses().
std::vector<Ref<SceneObject>> AddFigureBones(SceneObject& parent);
std::vector<Mat4> BindPoses();

}  // namespace content

#pragma once

#include "content/art/figure/form.h"

namespace content {

// The head and its features, then the eyes as the next material.
void SculptHead(Sculptor& sculptor, const Physique& physique);

Vec3 EyeCenter(float side);  // -1 is the left eye, 1 the right.
constexpr float kEyeLevel = 1.655f, kMouthLevel = 1.574f;

// The point of the face that is seen at `place` from the front, `lift` above the skin.
Vec3 OnFace(const Form& head, Vec2 place, float lift);

// A strip drawn on the face. `edgesAt` gives its x, bottom and top as its argument runs from -1 to 1.
void Ribbon(Sculptor& sculptor, const Form& head, int cells, float lift, Color paint,
            const std::function<Vec3(float)>& edgesAt, SkinWeights skin = On(Bone::Head));

MaterialPtr EyeMaterial(Color iris);
constexpr float kFigureRim = 0.18f;
constexpr Color kLashColor = Rgb(0x241A26);
constexpr Color LipColor(Color skin) { return skin * Rgb(0xEB8181); }

}  // namespace content

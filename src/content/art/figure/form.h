#pragma once

#include "content/art/figure/look.h"
#include "content/art/figure/sculptor.h"

namespace content {

// One tube of the body. A place on it is a distance along the axis and an angle from its front.
// Skin and clothes are laid over the same forms, with the same weights, and so move as one.
struct Form {
  struct Section {
    float at, halfWidth, front, back;
  };
  struct Joint {
    float at, blend;  // The next bone takes over between at - blend and at + blend.
    Bone bone;
  };

  Section SectionAt(float at) const;
  Vec3 Surface(float at, float degrees, float lift = 0) const;
  SkinWeights WeightsAt(float at) const;
  float AngleOfColumn(float column) const { return (column + 0.5f) * 360 / sides - 180; }

  Vec3 origin, axis, front;
  int sides;
  float roundness;  // 1 is an ellipse; less is boxier.
  std::vector<Section> sections;
  Bone bone;
  std::vector<Joint> joints{};
};

// Distances on the torso and the head are heights; on a limb they run from the shoulder or the hip, and
// on the foot forward from the ankle. The limbs are the right ones.
Form TorsoForm(const Physique& physique);
Form HeadForm(const Physique& physique);
Form ArmForm(const Physique& physique);
Form LegForm(const Physique& physique);
Form FootForm();

constexpr float kCrotch = 0.835f, kWaist = 1.02f, kCollar = 1.485f, kNeckTop = 1.58f;
constexpr float kShoulderCap = -0.042f, kElbow = 0.29f, kWrist = 0.56f;
constexpr float kHipCap = -0.06f, kKnee = 0.42f, kAnkle = 0.84f;
constexpr float kHeel = -0.055f, kToeTip = 0.195f;

struct Band {
  float to;
  Color paint;
  float swell = 0;  // Extra lift where the band ends.
};

// Covers a form all round, `lift` above the skin, band after band. Lifted ends are tucked back in.
void Wrap(Sculptor& sculptor, const Form& form, float from, float lift, const std::vector<Band>& bands);

struct Arc {
  float at, fromDegrees, toDegrees;
};

// Covers the part of a form between two arcs: a pocket, a stripe, a lapel.
void Patch(Sculptor& sculptor, const Form& form, Arc low, Arc high, float lift, Color paint);

}  // namespace content

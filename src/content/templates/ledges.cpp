#include "content/templates/ledges.h"

#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "engine/physics/collider.h"
#include "game/parkour/data/climb_point.h"

namespace content {
namespace {

using Kelvo_ParkourSystem::ClimbPoint;

constexpr float kLipInset = 0.16f;  // How far it reaches into the wall, or over the roof.
constexpr float kBarRadius = 0.045f;

// Its origin is the middle of the top, and its forward points at the climber.
SceneObject& AddHold(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 left, Vec3 right) {
  const Quat outward = LookRotation(Cross(kUp, right - left));
  SceneObject& hold = AddScenery(parent, std::move(name), std::move(mesh), (left + right) / 2.0f, outward);
  hold.SetLayer(kLedgeLayer);
  return hold;
}

// Evenly along the hold, half a spacing in from each end, `out` from its middle line on that side.
void AddPoints(SceneObject& hold, float length, float out) {
  const int count = std::max(RoundToInt(length / kGripSpacing), 1);
  const float span = length - kGripSpacing;
  for (int i = 0; i < count; ++i) {
    const float along = count == 1 ? 0 : span * (0.5f - i / (count - 1.0f));
    hold.AddChild("Climb Point", {along, 0, out}, Yaw(out > 0 ? 0 : 180)).Add<ClimbPoint>();
  }
}

}  // namespace

SceneObject& AddLedge(SceneObject& parent, Vec3 left, Vec3 right) {
  const Vec3 size{Distance(left, right), kLipThickness, kLedgeDepth + kLipInset};
  const Vec3 center{0, -kLipThickness / 2, (kLedgeDepth - kLipInset) / 2};
  // Drawn a little proud, so that it does not flicker against the roof or the wall's end.
  const MeshPtr mesh = MeshBuilder()
                           .BevelBox(center, size + Vec3{0.02f, 0.016f, 0}, 0.025f, palette::kClimbable)
                           .Build("Ledge");
  SceneObject& ledge = AddHold(parent, "Ledge", mesh, left, right);
  ledge.Add<BoxCollider>(size, center);
  AddPoints(ledge, size.x, kLedgeDepth);
  return ledge;
}

void AllowClimbingUp(SceneObject& ledge, bool allowed) {
  for (const Ref<ClimbPoint>& point : ledge.GetAllInChildren<ClimbPoint>(Inactive::Include)) {
    point->useManualOptions = true;
    point->mountPoint = allowed;
  }
}

SceneObject& AddSwingBar(SceneObject& parent, Vec3 left, Vec3 right, float floor) {
  const float length = Distance(left, right);
  const Vec3 axle = kDown * kBarRadius, half = kRight * (length / 2 + 0.3f);
  const MeshPtr mesh =
      MeshBuilder().Cylinder(axle - half, axle + half, kBarRadius, palette::kClimbable).Build("Bar");
  SceneObject& bar = AddHold(parent, "Swing Bar", mesh, left, right);
  bar.tag = "SwingableLedge";
  // As drawn, and on into the posts over its flat ends.
  bar.Add<CapsuleCollider>(kBarRadius, 2 * (Length(half) + kBarRadius), axle, kRight);
  for (const float side : {-1.0f, 1.0f}) {
    AddPoints(bar, length, side * kBarRadius);
    const Vec3 top = bar.localPose().TransformPoint(half * side + kUp * 0.15f);
    AddBlock(parent, "Post", WithY(top, (top.y + floor) / 2), {0.16f, top.y - floor, 0.16f}, palette::kSteel,
             palette::kClimbable, bar.localRotation());
  }
  AllowClimbingUp(bar, false);
  return bar;
}

}  // namespace content

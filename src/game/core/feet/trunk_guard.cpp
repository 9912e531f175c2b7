#include "game/core/feet/trunk_guard.h"

#include <vector>

#include "engine/physics/queries.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kRoom = 0.01f;   // Metres left between the skin and a face.
constexpr float kSteepest = 45;  // Degrees from up of a face that the bend leaves to the ground.
constexpr float kFurthest = 45;  // Degrees that the spine bends back at most.
constexpr int kHalvings = 10;

// The skin's leading points, in their bones' spaces: the face from chin to brow and the top of the head,
// and the chest's front from the belly to the collarbones.
struct Lead {
  Bone bone;
  Vec3 local;
};
constexpr Lead kLeads[] = {{Bone::Head, {0, 0, 0.15f}},      {Bone::Head, {0, 0.14f, 0.15f}},
                           {Bone::Head, {0, 0.28f, 0.1f}},   {Bone::Head, {0, 0.31f, 0}},
                           {Bone::Chest, {0, 0.15f, 0.14f}}, {Bone::Chest, {0, 0.29f, 0.14f}}};

bool InSolid(const Collider& solid, Vec3 point) { return solid.ClosestPoint(point) == point; }

}  // namespace

void KeepTrunkOutOfWalls(Animator& animator, LayerMask solids) {
  const Ref<SceneObject> spine = animator.bone(Bone::Spine);
  if (!spine) return;
  const Vec3 pivot = spine->position(), ahead = animator.object().forward();
  std::vector<Vec3> leads;
  for (const Lead& lead : kLeads)
    leads.push_back(animator.bone(lead.bone)->TransformPoint(lead.local) + ahead * kRoom);
  std::vector<Hit> walls;
  Vec3 away = kZero;
  for (const Vec3 lead : leads) {
    const Hit wall = Physics::Linecast(pivot, lead, solids);
    if (!wall || Angle(wall.normal, kUp) <= kSteepest || !InSolid(*wall.collider, lead)) continue;
    walls.push_back(wall);
    away += Flat(wall.normal);
  }
  if (walls.empty() || IsZero(away)) return;
  const Vec3 up = Normalized(leads[1] - pivot);
  const Quat most = RotateTowards(kIdentity, FromToRotation(up, Normalized(away)), kFurthest);
  const auto out = [&](Quat turn) {
    for (const Hit& wall : walls) {
      for (const Vec3 lead : leads)
        if (InSolid(*wall.collider, pivot + turn * (lead - pivot))) return false;
    }
    return true;
  };
  float low = 0, high = 1;
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (low + high) / 2;
    (out(Slerp(kIdentity, most, middle)) ? high : low) = middle;
  }
  // The arms keep their lie in the world and go back with the shoulders: turned with the spine, a hand that
  // hangs below its base would swing forward, into the wall.
  const Ref<SceneObject> arms[] = {animator.bone(Bone::LeftUpperArm), animator.bone(Bone::RightUpperArm)};
  const Quat armLie[] = {arms[0]->rotation(), arms[1]->rotation()};
  spine->SetRotation(Slerp(kIdentity, most, high) * spine->rotation());
  for (int i = 0; i < 2; ++i) arms[i]->SetRotation(armLie[i]);
}

}  // namespace Kelvo_ThirdPerson

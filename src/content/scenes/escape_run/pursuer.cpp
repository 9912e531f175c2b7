/*
 * Sets a guard on the player for sections 1 and 2 of the course. The cues noted for the player's
 * leaps and vaults become links that the guard can cross, and the same cues stretch one box of
 * walkable ground over both sections. Triggers over two plazas then start and stop the chase. The
 * course must be laid before this runs.
 */
#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/scenes/escape_run/escape_run.h"
#include "content/templates/runner.h"

namespace content {
namespace {

constexpr int kFirstSection = 1, kLastSection = 2;

// Both ways, because a player who fails starts again behind him.
void AddLinkFor(SceneObject& links, const Cue& cue) {
  const Vec3 step = cue.direction * kLinkClearance;
  if (cue.move == Cue::Move::Leap) AddGapLink(links, cue.at - step, cue.landing + step);
  if (cue.move == Cue::Move::Vault) AddJumpLink(links, cue.at - step * 1.1f, cue.landing + step * 0.9f, true);
}

}  // namespace

void AddPursuer(const EscapeRun& run) {
  const auto plaza = [&](int section) -> SceneObject& { return *run.course.sections.at(section).plaza; };
  SceneObject& stretch = SceneObject::Create("Chase");
  // Starts as a point in the first plaza, so that the box does not reach back to the world's
  // origin.
  Bounds ground{plaza(kFirstSection).position(), kZero};
  for (int section = kFirstSection; section <= kLastSection; ++section) {
    for (const Cue& cue : run.course.sections[section].cues) {
      AddLinkFor(stretch, cue);
      ground.Encapsulate(cue.at);
    }
  }
  const Vec3 margin{kPlazaSize / 2, 2.5f, kPlazaSize / 2};
  AddRunnerGround(stretch, ground.min() - margin, ground.max() + margin);

  const SceneObject& post = plaza(kFirstSection);
  AIController& guard =
      AddRunner("Pursuer", PoliceLook(0), post.TransformPoint({1.9f, 0, 6}), post.eulerAngles().y + 200, 6);
  guard.object().FindChild("Figure")->SetLayerInChildren(kDetailLayer);
  guard.player = run.player.body;
  guard.Get<NavMeshAgent>()->stoppingDistance = 2.6f;
  const auto switchAt = [&](int section, FollowType mode) {
    AddFollowSwitch(plaza(section), kUp * 2.0f, {kPlazaSize, 4, kPlazaSize}, guard, mode);
  };
  switchAt(kFirstSection, FollowType::FollowPlayer);
  // The chase ends in the plaza after the last section, so the course needs at least four
  // sections, 0 to 3.
  switchAt(kLastSection + 1, FollowType::Stop);
}

}  // namespace content

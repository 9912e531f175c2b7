/*
 * Gathers the clips of two controllers and some loose ones into one flat list without repeated
 * names.
 */
#include "content/controllers/catalogue.h"

#include "content/clips/exercise_clips.h"
#include "content/clips/gaits.h"
#include "content/controllers/character_controller.h"

#include "content/controllers/club_controllers.h"
#include "engine/animation/controller.h"

namespace content {
namespace {

// A new controller of a humanoid gets a line here.
std::vector<std::vector<ClipPtr>> ClipSets() {
  return {
      CustomerController()->Clips(),
      {IdleClip(), WalkClip(), RunClip(), SprintClip()},
      CharacterAnimations()->Clips(),
      {StarJumpsClip(), SquatsClip(), JogOnTheSpotClip(), CoachWaveClip()},

  };
}

}  // namespace

std::vector<ClipPtr> AllHumanClips() {
  std::vector<ClipPtr> all;
  for (const std::vector<ClipPtr>& set : ClipSets()) {
    for (const ClipPtr& clip : set) {
      // The first clip under a name wins, so the order of the sets decides between two that share
      // one.
      const bool known = std::ranges::find(all, clip->name, &AnimationClip::name) != all.end();
      // A clip without frames is skipped and does not reserve its name.
      if (!known && !clip->frames.empty()) all.push_back(clip);
    }
  }
  return all;
}

}  // namespace content

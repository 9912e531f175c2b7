#pragma once

#include "game/core/anim_graph/anim_graph.h"

namespace Mirel_ParkourSystem {

// A figure that goes round a list of clips for ever, with a gesture of the arms laid over a loop in between.
class AnimGraphShowcase : public Component {
 public:
  void OnEnable() override { show_ = StartRoutine(Show()); }
  void OnDisable() override { show_.Stop(); }

  std::vector<ClipPtr> exercises;
  ClipPtr loop, gesture;

 private:
  Routine Show();

  RoutineHandle show_;
};

}  // namespace Mirel_ParkourSystem

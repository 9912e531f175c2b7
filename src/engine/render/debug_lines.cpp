/*
 * Stores debug lines while they are shown, and ages them once a frame.
 */
#include "engine/render/debug_lines.h"

#include "engine/scene/time.h"

namespace engine {

void DebugLines::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  // A line of 0 seconds lives until the next input phase, which leaves it one frame to be drawn.
  for (Line& line : lines) line.secondsLeft -= Time::delta();
  std::erase_if(lines, [](const Line& line) { return line.secondsLeft <= 0; });
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
  DebugLines& debug = Shared<DebugLines>();
  if (debug.shown) debug.lines.push_back({from, to, color, seconds});
}

}  // namespace engine

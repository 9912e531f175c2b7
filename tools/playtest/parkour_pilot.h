#pragma once

#include "game/parkour/climb_controller.h"
#include "game/parkour/parkour_controller.h"
#include "playtest/pilot.h"

namespace playtest {

// A pilot who vaults, leaps and climbs. Each call presses what starts one move, lets go, and plays until the
// move is over. It fails unless the move passes through `state`, and takes a shot of it there.
class ParkourPilot : public Pilot {
 public:
  explicit ParkourPilot(Playtest& play);

  bool busy() const { return parkour->InAction; }
  bool hanging() const { return parkour->IsHanging; }
  Vec3 hold() const { return climbing->currentPoint()->position(); }
  std::string Whereabouts() const;

  // Runs up to the face ahead: an obstacle, or a wall with a ledge.
  void Vault(Vec3 direction, std::string_view state);
  // Runs to the edge ahead. Gives how far from the point that the search found the root came down, in plan,
  // and fails when a jump lands farther than its figure "worst_landing_error_m" allows.
  float Leap(Vec3 direction, std::string_view state);
  // The same to a swing bar, keeping the key down to swing on to the end of the row.
  void Swing(Vec3 direction);
  // Any other move, above all from a hang: {D} shimmies, {D, Space} jumps, {W} climbs up, {E} lets go.
  void Move(std::initializer_list<KeyCode> keys, std::string_view state);

  // The halves of the above, for moves that need a key on the way.
  void RunToFace(Vec3 direction);
  void RunToEdge(Vec3 direction);
  void Begin(std::initializer_list<KeyCode> keys);  // Leaves the keys down.
  void Reach(std::string_view state);
  void Finish();  // In a hang, notes the figure "worst_grip_error_m" and fails beyond its limit.

  Ref<Kelvo_ParkourSystem::ParkourController> parkour;
  Ref<Kelvo_ParkourSystem::ClimbController> climbing;

 private:
  void Await(std::string_view what, const std::function<bool()>& condition, float limitSeconds);
};

}  // namespace playtest

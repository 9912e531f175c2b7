/*
 * Declares the object behind one jump query, whose members carry the arc, the candidates and the
 * result between the steps of Run. Build a new one for each query, because Run does not clear
 * them.
 */
#pragma once

#include <optional>

#include "game/core/scanner/environment_scanner.h"

namespace Kelvo_ThirdPerson {

// One run of EnvironmentScanner::FindPointToJump: follows the arc, gathers landings, and picks one.
class JumpSearch {
 public:
  JumpSearch(EnvironmentScanner& scanner, Vec3 direction, bool checkClimb);

  JumpData Run(float forwardSpeed, float jumpHeight);

 private:
  using Target = EnvironmentScanner::LandableTarget;
  using Group = std::vector<Target>;

  void FollowArc(float forwardSpeed, float jumpHeight);
  void LookForLedge(Vec3 center, Vec3 segment, float width, float time);
  void LookForGround(Vec3 point, float width);
  void FollowStartSurface(const Hit& ground);
  std::vector<Group> GroupsByHeight() const;
  std::optional<Target> Choose() const;
  bool CanReach(Vec3 target) const;
  Vec3 NudgeFromEdges(Vec3 target) const;
  void Land(const Target& target);

  // Held by reference, so the scanner must outlive the search; it is not const because the search
  // writes debug fields into it.
  EnvironmentScanner& scanner_;
  const LayerMask obstacles_;
  const Vec3 start_, direction_;
  const bool checkClimb_;
  JumpData data_;
  // Once true it stays true.
  bool leftSurface_ = false;
  std::vector<Vec3> arc_;
  Group candidates_;
};

}  // namespace Kelvo_ThirdPerson

#pragma once

#include "game/core/scanner/environment_scanner.h"

namespace Kelvo_ThirdPerson {

struct Movement {
  Vec3 direction, velocity;
};

// Keeps the body that carries `scanner` from walking over a drop.
struct LedgeGuard {
  // Stops the motion at a drop, or turns it along the edge. Without a direction it leaves `isOnLedge` alone.
  Movement Guard(Movement wanted, bool& isOnLedge) const;
  bool IsFreeToDrop() const;  // Nothing stands in front of the body or its shins.

  const EnvironmentScanner& scanner;
  bool balancing = false;        // Draws the probes in, to fit a beam.
  bool preventRotation = false;  // Stopped with one side over the edge, it gives no direction to face.

 private:
  Movement AtLedge(Vec3 direction, Vec3 speed, bool& isOnLedge) const;
};

}  // namespace Kelvo_ThirdPerson

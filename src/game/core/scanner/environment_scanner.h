#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "game/core/scanner/scan_results.h"
#include "game/core/systems/character.h"

namespace Kelvo_ThirdPerson {

// The character's probes of the geometry round it. They start from its feet and look along its facing.
class EnvironmentScanner : public Component {
 public:
  struct LandableTarget {
    Vec3 position;
    Hit hit;
    float distanceFromStart = 0;
  };

  // `forwardOriginOffset` raises the probe above the feet.
  ObstacleHitData ObstacleCheck(bool performHeightCheck = true, float forwardOriginOffset = 1) const;
  // Looks for a ledge under the edge in front, whatever `moveDir` is.
  bool DropLedgeCheck(Vec3 moveDir, ClimbLedgeData& climbLedgeData) const;
  bool LedgeCheck(Vec3 moveDir, LedgeData& ledgeData) const;
  Ref<SceneObject> ClimbLedgeCheck(Vec3 jumpDir) const;
  bool ClimbLedgeCheck(Vec3 dir, ClimbLedgeData& climbLedgeData) const;

  JumpData FindPointToJump(Vec3 jumpDir, float forwardSpeed, float jumpHeight, bool checkClimb);
  // The height of the apex above the start.
  static float getJumpHeight(float displacementY, Vec3 displacementXZ);

  void ShowParabola(const std::vector<Vec3>& parabola, Vec3 moveDir) const;
  static void DrawAxis(Vec3 pos, float r, Color color);
  static void DrawBounds(const Bounds& b, float delay = 0);
  template <class T>
  static T clone(T d) {
    return d;
  }

  void OnEnable() override;

  float MinJumpDistance = 0.8f;
  bool jumpToTheClosestLedge = false;
  bool alwaysUsePlayerForward = false;
  Vec2 boxCastRange{0.1f, 1.2f};  // Half the width of the search, at take-off and after a second.
  Vec3 parabolaBoxCastHalf{0.1f, 0.01f, 0.01f};
  Vec3 downwardBoxCastHalf{0.1f, 0.01f, 0.2f};
  Vec3 obstacleBoxCastHalf{0.02f, 0.01f, 0.05f};
  Ref<ICharacter> player;

  // The last successful search, kept for debug drawing.
  Vec3 lastMoveDir;
  std::vector<Vec3> lastPrabola;
  std::vector<Vec3> lastDetectedPoints;
  Vec3 lastTargetPos;
  Hit lastHit;
  Ref<SceneObject> jumpTarget;
  std::vector<std::function<void()>> actions;

  float heightRayLength = 4;
  float obstacleCheckRange = 0.7f;
  float ledgeHeightThreshold = 1;  // A drop this deep is a ledge.
  LayerMask ObstacleLayer = LayerBit(0);
  LayerMask LedgeLayer = LayerBit(0);

 private:
  bool FindTop(ObstacleHitData& data) const;
  bool FindFarEdge(ObstacleHitData& data) const;
  Vec3 OrForward(Vec3 direction) const { return IsZero(direction) ? forward() : direction; }
};

}  // namespace Kelvo_ThirdPerson

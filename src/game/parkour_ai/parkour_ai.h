#pragma once

#include "game/parkour/moves/parkour_moves.h"
#include "game/parkour_ai/parkour_ai_character.h"

namespace Kelvo_ParkourAI {

using namespace Kelvo_ParkourSystem;  // NOLINT(google-build-using-namespace)

class ClimbAI;

// A runner's obstacle moves and jumps. It decides nothing: the brain starts its routines.
class ParkourAI : public Component, public ParkourMoves, public RootMotionHandler, public IkHandler {
 public:
  ParkourActionPtr GetParkourAction(const ObstacleHitData& hitData);  // Any that suits, at random.
  bool HandleParkourAction(const ObstacleHitData& hitData);
  Routine DoParkourAction(ParkourActionPtr action);
  void HandleBalanceOnNarrowBeam();
  static float getJumpHeight(float displacementY, Vec3 displacementXZ);
  bool IsOnLedge() const { return false; }

  void OnEnable() override;
  void OnAnimatorMove(Animator& moved) override;
  void OnAnimatorIk(Animator& posed) override;

  Component& owner() override { return *this; }
  ClimbMoves& climbing() override;
  float gravity() const override { return player->Gravity(); }
  LayerMask obstacleLayers() const override { return ObstacleLayer; }
  void TakeBody(Mover) override { player->OnStartParkourAction(); }
  void ReleaseBody(Mover) override { player->OnEndParkourAction(); }
  bool mustWaitToStart() const override { return player->WaitToStartSystem; }

  bool enableBalanceWalk = false;
  float forwardJumpSpeed = 4.5f;  // These two set how far the brain thinks a jump carries.
  float maxJumpHeight = 1.5f;
  LayerMask ObstacleLayer = LayerBit(0);

 private:
  bool usesRootMotion() const override { return player->UseRootMotion; }
  void SetRootMotion(bool used) override { player->UseRootMotion = used; }
  bool HasLanded(const JumpData&, const Flight& flight, Vec3) override;
  void OnTouchDown(const JumpData& jumpPoint, const Flight&) override;
  bool ChainSwing(Arrival& arrival) override;

  Ref<IParkourAICharacter> player;
  Ref<ClimbAI> climbController;
};

// A landing at `point`, with room beyond it.
inline JumpData JumpTo(Vec3 point) {
  return {.rootPosition = point, .footPosition = point, .hasSpaceToLand = true};
}

}  // namespace Kelvo_ParkourAI

#pragma once

#include "engine/physics/queries.h"
#include "game/core/feet/sole_guard.h"
#include "game/core/systems/player_controller.h"

namespace Kelvo_ThirdPerson {

// Plants the feet on uneven ground, and lowers the body so that the lower one reaches it.
class FootIK : public Component, public IkHandler, public PoseConstraint {
 public:
  void SetFootIK();

  void OnCreate() override;
  void OnFrame() override;
  void OnAnimatorIk(Animator&) override;
  void Constrain(Animator&) override;

  bool enableFootIK = true;
  Ref<SceneObject> root;  // Between the character and its hips.
  float hipIKSmooth = 5;
  float footOffset = 0.1f;  // The ankle's height above the ground.
  float footRayHeight = 0.8f;
  float footAngleLimit = 30;
  LayerMask groundLayer = LayerBit(0);
  bool IkEnabled = false;  // Otherwise the weights fade out.

 private:
  struct Footing {
    Limb foot;
    Hit ground;
    float height, weight;
  };

  void FadeOut();
  void KeepOutOfGround();
  Footing Probe(Limb foot, ParameterId curve) const;
  Vec3 LowerBody(float groundHeight);
  Pose Aim(const Footing& footing, float ankleHeight, Vec3 lowered);
  void Place(Limb foot, FootGoal goal);

  float ikSmooth = 0;
  Pose places_[2];  // The feet's last goals, which stay while their weights fade.
  Ref<Animator> animator;
  Ref<PlayerController> playerController;
  float offs = 0;
  Vec3 prevPos;
};

}  // namespace Kelvo_ThirdPerson

/*
 * Gives the shared animator parameters one compile-time constant each, so that the systems that
 * read and set them cannot differ in spelling.
 */
#pragma once

#include "engine/animation/parameters.h"

namespace Kelvo_ThirdPerson {

// The parameters that the character's systems share.
struct AnimatorParameters {
  static constexpr engine::ParameterId freeHang{"freeHang"};
  static constexpr engine::ParameterId jumpBackDirection{"jumpBackDirection"};
  static constexpr engine::ParameterId BackJumpDir{"BackJumpDir"};
  static constexpr engine::ParameterId BackJumpMode{"BackJumpMode"};
  static constexpr engine::ParameterId mirrorJump{"mirrorJump"};
  static constexpr engine::ParameterId isFalling{"isFalling"};
  static constexpr engine::ParameterId mirrorAction{"mirrorAction"};
  // FeedBlendValues feeds this and strafeAmount with speed as a share of running speed: 1 is a
  // full run, and moving backwards or to the left is negative.
  static constexpr engine::ParameterId moveAmount{"moveAmount"};
  static constexpr engine::ParameterId strafeAmount{"strafeAmount"};
  static constexpr engine::ParameterId IsGrounded{"IsGrounded"};
  static constexpr engine::ParameterId fallAmount{"fallAmount"};
  static constexpr engine::ParameterId idleType{"idleType"};
  static constexpr engine::ParameterId crouchType{"crouchType"};
  static constexpr engine::ParameterId rotation{"rotation"};
  // The string has a space where the constant has an underscore, so neither can be derived from
  // the other.
  static constexpr engine::ParameterId turnback_Mirror{"turnback Mirror"};
  static constexpr engine::ParameterId runToStopAmount{"RunToStopAmount"};
};

}  // namespace Kelvo_ThirdPerson

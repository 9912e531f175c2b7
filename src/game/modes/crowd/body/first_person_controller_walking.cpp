/*
 * Moves the player's body by velocity changes and keeps the sprint, crouch, ground and head-bob
 * state that goes with it. Walk reads the input and decides whether a sprint runs; CountSprint
 * spends or refills its time and can end it with a cooldown, which Walk then respects. Crouch
 * changes the body's scale and walkSpeed, and so what CheckGround and Walk work with. HeadBob
 * turns the resulting flags into camera and arm movement.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/modes/crowd/body/first_person_controller.h"

void FirstPersonController::SetUpSprintBar() {
  sprintBarCG = object().GetInChildren<UiGroup>();
  for (const Ref<Image>& part : {sprintBarBG, sprintBar}) {
    if (part) part->object().SetActive(useSprintBar);
  }
  if (!useSprintBar) return;
  sprintBarWidth = Screen().width * sprintBarWidthPercent;
  sprintBarHeight = Screen().height * sprintBarHeightPercent;
  // Worked out in pixels first, then turned into canvas units. The percent fields are fractions:
  // 0.3 of a 1920 pixel screen gives 576.
  const Vec2 pixels{sprintBarWidth, sprintBarHeight};
  sprintBarBG->Get<UiRect>()->size = pixels / Canvas::PixelsPerUnit();
  sprintBar->Get<UiRect>()->size = (pixels - 2.0f) / Canvas::PixelsPerUnit();
  if (hideBarWhenFull) sprintBarCG->alpha = 0;
}

void FirstPersonController::FadeSprintBar(float perSecond) {
  // The sign gives the direction: 5 fades the bar in within 0.2 seconds, -3 fades it out in a
  // third of a second.
  if (hideBarWhenFull && sprintBarCG)
    sprintBarCG->alpha = Clamp01(sprintBarCG->alpha + perSecond * Time::delta());
}

void FirstPersonController::CountSprint() {
  if (isSprinting) {
    isZoomed = false;
    EaseFieldOfView(sprintFOV, sprintFOVStepTime);
    if (!unlimitedSprint && (sprintRemaining -= Time::delta()) <= 0) {
      isSprinting = false;
      isSprintCooldown = true;
    }
  } else {
    // Refills a second for each second, during a cooldown too. The clamp ends at exactly
    // sprintDuration, which Walk's equality test relies on.
    sprintRemaining = Clamp(sprintRemaining + Time::delta(), 0, sprintDuration);
  }
  // Outside a cooldown the counter is held at its reset value, so the next one starts in full.
  sprintCooldown = isSprintCooldown ? sprintCooldown - Time::delta() : sprintCooldownReset;
  if (sprintCooldown <= 0) isSprintCooldown = false;
  if (useSprintBar && !unlimitedSprint)
    sprintBar->object().SetLocalScale({sprintRemaining / sprintDuration, 1, 1});
}

void FirstPersonController::Walk() {
  const Vec3 input{Input::Axis("Horizontal"), 0, Input::Axis("Vertical")};
  isWalking = input.x != 0 || (input.z != 0 && isGrounded);
  const bool sprints = enableSprint && Input::Key(sprintKey) && sprintRemaining > 0 && !isSprintCooldown;
  const Vec3 wanted = object().TransformDirection(input) * (sprints ? sprintSpeed : walkSpeed);
  // Only the horizontal difference counts, so jumps and falls keep their speed. Each axis is
  // limited: with a maximum of 2, a missing 5 is made up in steps of 2, 2 and 1.
  const Vec3 change =
      Max(Min(Flat(wanted - rb->velocity), Vec3(maxVelocityChange)), Vec3(-maxVelocityChange));
  if (!sprints) {
    isSprinting = false;
    if (sprintRemaining == sprintDuration) FadeSprintBar(-3);
  } else if (change != kZero) {
    isSprinting = true;
    // Crouch is a toggle, so it needs this check to stand the body up.
    if (isCrouched) Crouch();
    if (!unlimitedSprint) FadeSprintBar(5);
  }
  rb->AddVelocity(change);
}

void FirstPersonController::Jump() {
  rb->AddImpulse(kUp * jumpPower);
  isGrounded = false;
  if (isCrouched && !holdToCrouch) Crouch();
}

void FirstPersonController::ReadCrouchKey() {
  // While the key has to be held, a press when already crouched must not toggle the body upright.
  if (Input::KeyDown(crouchKey) && !(holdToCrouch && isCrouched)) Crouch();
  if (holdToCrouch && Input::KeyUp(crouchKey) && isCrouched) Crouch();  // A sprint may have ended it already.
}

// Crouches, or stands up again.
void FirstPersonController::Crouch() {
  isCrouched = !isCrouched;
  object().SetLocalScale(isCrouched ? WithY(originalScale, crouchHeight) : originalScale);
  // Standing up divides by what crouching multiplied with, so speedReduction must not be zero or
  // change in between. At 0.5, a speed of 5 goes to 2.5 and back.
  walkSpeed = isCrouched ? walkSpeed * speedReduction : walkSpeed / speedReduction;
}

void FirstPersonController::CheckGround() {
  // Follows the scale: at height 1 the ray ends 1.25 below the position, at 0.5 it ends 1 below.
  const Vec3 origin = position() + kDown * (object().localScale().y / 2);
  isGrounded = Physics::Raycast(origin, -up(), 0.75f).found;
}

void FirstPersonController::HeadBob() {
  if (isWalking) {
    const float rate = isSprinting  ? bobSpeed + sprintSpeed
                       : isCrouched ? bobSpeed * speedReduction
                                    : bobSpeed;
    // Adding up the phase lets the rate change between gaits without a jump in the bob.
    timer += Time::delta() * rate;
    joint->SetLocalPosition(jointOriginalPos + bobAmount * std::sin(timer));
  } else {
    timer = 0;
    joint->SetLocalPosition(Lerp(joint->localPosition(), jointOriginalPos, Time::delta() * bobSpeed));
  }
  if (!walking_arm_right || !walking_arm_left) return;
  walking_arm_right->SetBool("walk", isWalking);
  walking_arm_left->SetBool("walk", isWalking);
}

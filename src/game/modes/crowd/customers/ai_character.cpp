/*
 * Drives a customer as a state machine: OnFrame runs the step of currentState, then aims the eyes
 * and the scan image. The root copies the place of a navigation agent on a separate object, raised
 * by the height of the soles. MoveTowerds starts a walk and Arrive ends it; a stamp goes through
 * Leave, whose countdown runs in IdleStep. Both finish in Complete, which calls the one shared
 * callback, onMovementComlete.
 */
#include "game/modes/crowd/customers/ai_character.h"

#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

using enum AiCharacter::CharacterState;

constexpr float kMaleFrom = 70;
constexpr float kTurnInPlaceFrom = 30;  // Degrees.
constexpr float kEyesCrossWithin = 1.5f;

}  // namespace

void AiCharacter::OnCreate() { PreparePoses(); }

void AiCharacter::OnStart() {
  outfitSystem = Get<OutfitSystem>();
  RegDollState(false);
  // On its own object, the agent stays on the ground while the root is raised by soles or carried
  // off by a rocket. OnDestroy has to remove it separately.
  navMeshAgent = SceneObject::Create("nMA_" + object().name, position(), rotation()).Add<NavMeshAgent>();
  navMeshAgent->speed = navMeshAgentSpeed;
  navMeshAgent->stoppingDistance = stopingDistance;
  navMeshAgent->avoidsOthers = false;
  onceRegdollHappend = onExitMovement = false;
}

void AiCharacter::OnDestroy() {
  if (navMeshAgent) navMeshAgent->object().Destroy();
  if (m_missile) m_missile->Destroy();
  if (Hips) Hips->Destroy();  // A jetpack may have them.
}

void AiCharacter::OnFrame() {
  switch (currentState) {
    case Idle: IdleStep(); break;
    case Walking: WalkingStep(); break;
    case Regdoll: RegdollStep(); break;
    case GettingUp: GettingUpStep(); break;
    case Punch: PunchStep(); break;
    case Combat: CombatStep(); break;
    case Missile: MissilState(); break;
  }
  if (m_eyesLockTarget) {
    LockEye(leftEye);
    LockEye(rightEye);
  }
  if (m_scanLookAt) ScanLookAt();
}

void AiCharacter::OnAnimationEvent(std::string_view name) {
  if (name == "AnimationEvent_OnPunch") AnimationEvent_OnPunch();
}

bool AiCharacter::IsMale() const { return outfitSystem && outfitSystem->Gender >= kMaleFrom; }

bool AiCharacter::isDown() const { return currentState == Regdoll || currentState == GettingUp; }

// The pending call covers a noise reaction, which plays out while the state is already Idle.
bool AiCharacter::standsFree() const {
  return currentState == Idle && !isLimp() && !isRiding() && !onExitMovement &&
         !IsCallPending("SetToIdleFromSpin");
}

// A limp body finishes its flinch or fall first: nothing else would give it back to the animator.
void AiCharacter::EnterIdle() {
  if (!isLimp()) currentState = Idle;
}

void AiCharacter::Hush() {
  animator->SetBool("Talking", false);
  animator->SetBool("CombatState", false);
}

void AiCharacter::IdleStep() {
  FollowAgent();
  if (inSearchState) {
    Speak();
    if (const Ref<SceneObject> player = GameManager::instance->playerTransform) {
      TurnTowards(LookRotation(player->position() - position(), up()));
    }
  }
  if (onExitMovement) CountDownToLeaving();
}

// One voice at a time: a noise goes before the outfit line, and that before chatter. The timers of
// those that wait stand still.
void AiCharacter::Speak() {
  if (m_isNoisePlaying) {
    if ((m_noiseWaitTime += Time::delta()) < m_noiseThresholdTime) return;
    animator->SetBool("Talking", false);
    m_isNoisePlaying = false;
    m_noiseWaitTime = 0;
  } else if (m_isOutfitRemoveState) {
    if ((m_outfitVoiceTime += Time::delta()) <= outfitRemoveVoiceTime) return;
    animator->SetBool("Talking", false);
    m_isOutfitRemoveState = false;
  } else {
    Chatter();
  }
}

void AiCharacter::Chatter() {
  // One timer measures silence and speech in turn. From the start, 3 seconds of silence pass by
  // default, then a line plays for as long as PlayTalking returned.
  if (m_talkingTimeWait >= (isTalking ? talkingTimeThreshold : talkingRepeatTime)) {
    isTalking = !isTalking;
    m_talkingTimeWait = 0;
    animator->SetBool("Talking", isTalking);
    if (isTalking) {
      talkingTimeThreshold = GameManager::instance->crowdManager->PlayTalking(IsMale());
      animator->SetBool("Sad", false);
    }
  }
  m_talkingTimeWait += Time::delta();
}

void AiCharacter::RemoveOutFitState(float stateTime) {
  outfitRemoveVoiceTime = stateTime;
  m_isOutfitRemoveState = true;
  m_outfitVoiceTime = 0;
  animator->SetBool("Talking", true);
}

void AiCharacter::SendAiCharacterToClub() {
  CrowdManager& queue = *GameManager::instance->crowdManager;
  // The voice line starts while the arguments are evaluated, and its length becomes the countdown
  // before the callback.
  Leave("Happy", queue.PlayAccept(IsMale()), Bind(queue, &CrowdManager::SendAiCharacterToClub));
}

void AiCharacter::SendAiCharacterToExit() {
  CrowdManager& queue = *GameManager::instance->crowdManager;
  Leave("Sad", queue.PlayReject(IsMale()), Bind(queue, &CrowdManager::SendAiCharacterToExit));
}

// EndFlinch has to come before EnterIdle, which leaves a limp body's state alone. The countdown
// runs in Idle, so a customer who is still down gets up before leaving.
void AiCharacter::Leave(const char* mood, float lineSeconds, Completion then) {
  if (!isDown() && !isRiding()) EndFlinch();  // The stamp has the last word; a fall has its own end.
  EnterIdle();
  inSearchState = false;
  animator->SetBool(mood, true);
  animator->SetBool("Talking", true);
  animator->SetBool("CombatState", false);
  exitTimeThreshold = lineSeconds;
  onExitMovement = true;
  onMovementComlete = std::move(then);
}

void AiCharacter::CountDownToLeaving() {
  if (m_exitTime > exitTimeThreshold) {
    // The flag is cleared afterwards, so standsFree still answers false inside the callback.
    Complete();
    onExitMovement = false;
  }
  m_exitTime += Time::delta();
}

void AiCharacter::OnStampApply() {
  EnterIdle();
  Hush();
  LookatHeadWeight(0);
}

void AiCharacter::MoveTowerds(unsigned id, Vec3 position, Completion onComplete) {
  // A refused call is dropped: onComplete is neither kept nor called.
  if (currentState != Idle) return;
  m_id = id;
  onMovementComlete = std::move(onComplete);
  targetPosition = position;
  currentState = Walking;
  isMoving = isTurning = false;
}

// Takes up the last walk again, when there has been one.
void AiCharacter::WalkOn() {
  // MoveTowerds accepts nothing but Idle, so the state is set first.
  currentState = Idle;
  if (onMovementComlete) MoveTowerds(m_id, targetPosition, onMovementComlete);
}

void AiCharacter::WalkingStep() {
  // Measured from the ground, or raised soles would add to the distance left.
  const Vec3 toTarget = targetPosition - standsAt();
  const Quat wanted = LookRotation(Flat(toTarget));
  // A customer 90 degrees off turns on the spot until less than 30 remain, then sets off. Clearing
  // isMoving makes StartWalking run again after such a turn.
  if (Angle(rotation(), wanted) >= kTurnInPlaceFrom) {
    if (!std::exchange(isTurning, true)) {
      animator->SetBool("IsMale", IsMale());
      animator->SetBool("IsTurning", true);
    }
    isMoving = false;
    TurnTowards(wanted);
  } else if (!isMoving) {
    StartWalking();
  } else {
    // The root still stands where the last frame left it, so this is the agent's latest step.
    // FollowAgent must come after it, or the step would be zero.
    const Vec3 step = Flat(navMeshAgent->position() - position());
    if (!IsZero(step)) object().SetRotation(LookRotation(step));
    if (Length(toTarget) <= stopingDistance) Arrive();
  }
  FollowAgent();
}

void AiCharacter::StartWalking() {
  isMoving = true;
  isTurning = false;
  animator->SetBool("IsMale", IsMale());
  animator->SetBool("IsTurning", false);
  animator->SetBool("Walking", true);
  // A fall can end where no path leads out: on a roof, or behind bars.
  const NavPath wayBack = Navigation::FindPath(targetPosition, position());
  // The search ran from the target towards the customer, so a partial path ends at a place that is
  // connected to the target. The agent is put there and can walk.
  if (wayBack.status == NavPath::Status::Partial) navMeshAgent->Warp(wayBack.corners.back());
  navMeshAgent->SetDestination(targetPosition);
  navMeshAgent->isStopped = false;
  if (inSearchState) LookatHeadWeight(1);
}

void AiCharacter::Arrive() {
  navMeshAgent->isStopped = true;
  animator->SetBool("Walking", false);
  // Set before Complete, because the callback may ask for the next walk at once.
  currentState = Idle;
  Complete();
}

void AiCharacter::Complete() {
  const Completion action = onMovementComlete;  // It may start the next walk, and so replace itself.
  if (action) action(m_id);
}

void AiCharacter::TurnTowards(Quat wanted) {
  // Only the yaw is kept, so the body stays upright.
  object().SetRotation(Yaw(EulerAngles(RotateTowards(rotation(), wanted, rotationSpeed * Time::delta())).y));
}

void AiCharacter::SetEyesTarget(Ref<SceneObject> target, bool defaultTarget) {
  m_eyesLockTarget = target;
  m_defaultLookTarget = defaultTarget;
}

void AiCharacter::LockEye(const EyesLock& eye) {
  SceneObject& ball = *eye.eyeTransform;
  ball.LookAt(m_eyesLockTarget->position());
  const Vec3 look = ball.localEulerAngles();
  // Goes from 0 at 1.5 or farther to 1 at the eye itself. At 0.75 it is 0.5, and an xOffset of 10
  // adds 5 degrees of pitch.
  const float nearness =
      1 - Clamp01(Distance(ball.position(), m_eyesLockTarget->position()) / kEyesCrossWithin);
  ball.SetLocalEulerAngles({m_defaultLookTarget ? 0 : look.x + eye.xOffset * nearness, look.y, 0});
}

}  // namespace Orlesk

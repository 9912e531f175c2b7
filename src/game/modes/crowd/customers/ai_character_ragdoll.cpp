#include "engine/physics/queries.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

using enum AiCharacter::CharacterState;

constexpr float kPunchLasts = 1.03f;
constexpr const char* kRaisedSole = "Raised sole";

const char* GetUpState(bool fromFront) { return fromFront ? "Getting Up Front" : "Getting Up Back"; }

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

const char* NameOf(AiCharacter::CharacterState state) {
  constexpr const char* kNames[] = {"Idle", "Walking", "Regdoll", "GettingUp", "Punch", "Combat", "Missile"};
  return kNames[static_cast<int>(state)];
}

// Off the line from a limb's root to its end, the way that its elbow or knee points.
Vec3 BendOf(const SceneObject& upper, const SceneObject& lower, const SceneObject& end) {
  return Normalized(ProjectOnPlane(lower.position() - upper.position(), end.position() - upper.position()));
}

// Bends and swings a limb's bones to bring its wrist or ankle as near to `target` as it reaches, with the
// elbow or knee pointing `bend`.
void Reach(SceneObject& upper, SceneObject& lower, const SceneObject& end, Vec3 hinge, Vec3 target,
           Vec3 bend) {
  constexpr float kSlack = 1e-3f;  // Metres short of straight or of folded flat, where the bend is lost.
  const Vec3 top = upper.position(), joint = lower.position(), tip = end.position();
  const float a = Distance(top, joint), b = Distance(joint, tip);
  if (a < kSlack || b < kSlack) return;
  const float reach = Clamp(Distance(top, target), std::abs(a - b) + kSlack, a + b - kSlack);
  // A positive turn about it folds the limb. A straight limb folds the natural way.
  Vec3 fold = Cross(tip - joint, top - joint);
  fold = SqrLength(fold) > 1e-10f ? Normalized(fold) : upper.rotation() * hinge;
  const float folded = std::acos(Clamp((a * a + b * b - reach * reach) / (2 * a * b), -1, 1)) * kRadToDeg;
  lower.SetRotation(AngleAxis(Angle(tip - joint, top - joint) - folded, fold) * lower.rotation());
  upper.SetRotation(FromToRotation(end.position() - top, target - top) * upper.rotation());
  const Vec3 along = end.position() - top;
  const Vec3 now = ProjectOnPlane(lower.position() - top, along), wanted = ProjectOnPlane(bend, along);
  if (SqrLength(now) > 1e-10f && SqrLength(wanted) > 1e-10f)
    upper.SetRotation(FromToRotation(now, wanted) * upper.rotation());
}

// Turns a limb about the line from its root to its end, no further than it takes to lift the elbow or knee
// to `lowest`, or as high as it goes.
void LiftJoint(SceneObject& upper, const SceneObject& lower, const SceneObject& end, float lowest) {
  const Vec3 top = upper.position(), along = Normalized(end.position() - top);
  const Vec3 center = top + Project(lower.position() - top, along), out = lower.position() - center;
  const float radius = Length(out);
  if (lower.position().y >= lowest || radius < 1e-4f) return;
  const Vec3 side = Cross(along, out / radius) * radius;
  // The joint's height is center.y + out.y cos(turn) + side.y sin(turn).
  const float most = std::hypot(out.y, side.y), toHighest = std::atan2(side.y, out.y);
  const float turn = toHighest - std::acos(Clamp((lowest - center.y) / std::max(most, 1e-4f), -1, 1));
  upper.SetRotation(AngleAxis(turn * kRadToDeg, along) * upper.rotation());
}

}  // namespace

void AiCharacter::PreparePoses() {
  regdollRigidbodys = Hips->GetAllInChildren<RigidBody>();
  UpdateBones();
  for (BodyPose* pose :
       {&_standupFrontPose, &_standupBackPose, &_regdollPose, &_puchAnimPose, &_puchRegdollPose}) {
    pose->resize(allBones.size());
    RecordPose(*pose);
  }
  for (const bool fromFront : {true, false}) {
    animator->SampleClip(GetUpState(fromFront), 0);
    RecordPose(fromFront ? _standupFrontPose : _standupBackPose);
  }
  BlendPose(_regdollPose, _regdollPose, 0);  // The joints take their limits from the pose at rest.
}

void AiCharacter::RecordPose(BodyPose& pose) const {
  for (size_t i = 0; i < std::min(pose.size(), allBones.size()); ++i) pose[i] = allBones[i]->localPose();
}

void AiCharacter::BlendPose(const BodyPose& from, const BodyPose& to, float t) {
  for (size_t i = 0; i < std::min(from.size(), allBones.size()); ++i) {
    allBones[i]->SetLocalPose(
        {Lerp(from[i].position, to[i].position, t), Slerp(from[i].rotation, to[i].rotation, t)});
  }
}

void AiCharacter::RegDollState(bool state) {
  for (const Ref<RigidBody>& body : regdollRigidbodys) body->isKinematic = !state;
}

void AiCharacter::SetLimp(bool limp) {
  if (limp) FitSoles();
  animator->SetEnabled(!limp);
  RegDollState(limp);
}

// Soles that raise the guest reach below the shapes of its feet: a limp body would rest them in the floor,
// or, after they have come off, stand on soles that are no longer there.
void AiCharacter::FitSoles() {
  if (raisedBy() == soleThickness_) return;
  for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot}) {
    SceneObject& foot = *animator->bone(bone);
    if (const Ref<SceneObject> worn = foot.FindChild(kRaisedSole)) worn->Destroy();
    const Ref<BoxCollider> shape = foot.Get<BoxCollider>();
    if (!shape || raisedBy() <= 0) continue;
    SceneObject& sole = foot.AddChild(kRaisedSole);
    sole.SetLayer(foot.layer());
    sole.Add<BoxCollider>(Vec3{shape->size().x, raisedBy(), shape->size().z},
                          shape->center() - kUp * ((shape->size().y + raisedBy()) / 2));
  }
  soleThickness_ = raisedBy();
}

void AiCharacter::OnHitReaction(OnHit& onHitBone, Vec3 hitDiraction) {
  if (currentState == Regdoll) return;
  if (currentState == Walking) return OnHitToRegdoll(onHitBone, hitDiraction);
  GameManager::instance->crowdManager->PlayPunchVoice(IsMale());
  Log("{}", NameOf(currentState));
  RecordPose(_puchAnimPose);
  SetLimp(true);
  flinch_ = StartRoutine(Flinch());
  Log("Hit Reaction Is Movnig {}", TrueOrFalse(isMoving));
  navMeshAgent->isStopped = true;
}

Routine AiCharacter::Flinch() {
  co_await WaitSeconds(punchHitReactionTime);
  _punchElapsedTime = 0;
  if (isDown()) {
    Log("Time of getting up or regdoll ");
    LieDown();
    co_return;
  }
  currentState = Punch;
  RecordPose(_puchRegdollPose);
  animator->SetTrigger("HitTrigger");
}

// Gives the body back to the animator at once, so that nothing of the flinch follows.
void AiCharacter::EndFlinch() {
  if (!flinch_.running() && currentState != Punch) return;
  flinch_.Stop();
  if (currentState == Punch) currentState = Idle;
  SetLimp(false);
}

void AiCharacter::PunchStep() {
  _punchElapsedTime += Time::delta();
  const float t = _punchElapsedTime / punchRegdollRevertTime;
  BlendPose(_puchRegdollPose, _puchAnimPose, t);
  if (t < 1) return;
  SetLimp(false);
  m_punchWait = 0;
  const bool provoked = !onceRegdollHappend && ++m_punchCount > punchCountToReactThreshold;
  if (!inSearchState) return WalkOn();
  currentState = provoked ? Combat : Idle;
  if (provoked) animator->SetBool("CombatState", true);
}

void AiCharacter::CombatStep() {
  if (m_punchWait >= punchWaitTime) {
    animator->SetTrigger("PunchTrigger");
    m_punchWait = -kPunchLasts;
  }
  m_punchWait += Time::delta();
}

void AiCharacter::AnimationEvent_OnPunch() {
  Log("Punch Event");
  GameManager& hub = *GameManager::instance;
  const Vec3 toPlayer = hub.playerBody().playerCamera->position() - headBone->position();
  const Hit hit = Physics::Raycast(headBone->position(), toPlayer, rayCastDistance, layerMask);
  if (hit && hit.object->tag == "Player") hub.uIManager->OnPlayerHitUI();
}

void AiCharacter::OnHitToRegdoll(OnHit& /*onHitBone*/, Vec3 /*hitDiraction*/) {
  FallOffMissile();
  detectCollision = true;
  SetLimp(true);
  LookatHeadWeight(0.5f);
  LieDown();
  onceRegdollHappend = true;
  navMeshAgent->isStopped = true;
  Log("Regdoll Is Movnig {}", TrueOrFalse(isMoving));
  if (std::exchange(isIncreasingStar, true)) return;  // One star for a blast that reaches several parts.
  GameManager::instance->IncreaseStar();
  CallLater("DisableIncreasing", 1, [this] { DisableIncreasing(); });
}

void AiCharacter::LieDown() {
  CancelCalls("SendAiCharacterToClub");  // The next get-up asks again.
  m_getUpTime = 0;
  // Halfway into the get-up the legs swing through the floor, and a body that falls limp from there stays
  // under it: it falls from where it lay.
  if (std::exchange(boneAllignmnet, false)) BlendPose(_regdollPose, _regdollPose, 0);
  currentState = Regdoll;
  Hush();
}

void AiCharacter::OnHitCollision(const Collision& collision, OutfitType outfitType) {
  if (outfitType != OutfitType::Top || !detectCollision || collision.object->tag != "Ground") return;
  detectCollision = false;
  PlayEffect(Effect::kBodyFall);
  AlignWithHips();
}

void AiCharacter::RegdollStep() {
  if (boneAllignmnet) return BlendToStandUp();
  if (m_getUpTime > getUpAfterTime) {
    AlignWithHips();
    RecordPose(_regdollPose);
    RecordEnds(regdollEnds_);
    BlendPose(_regdollPose, _currentStandUpPose(), 1);
    RecordEnds(standUpEnds_);
    BlendPose(_regdollPose, _regdollPose, 0);
    _elapsedBoneResetTime = 0;
    boneAllignmnet = true;
    Log("<color=red>Bone Aligning Must Start Here</color>");
  }
  m_getUpTime += Time::delta();
}

// Moves the root to where the get-up's first pose lies over the fallen body, which stays put.
void AiCharacter::AlignWithHips() {
  const Pose hips = Hips->pose();
  standUpFromFront = Hips->eulerAngles().x > 180;  // Its front is up.
  const Vec3 facing = Normalized(Flat(Hips->up() * (standUpFromFront ? -1.0f : 1.0f)));
  const Quat heading = IsZero(facing) ? Yaw(object().eulerAngles().y) : LookRotation(facing);
  Vec3 root = hips.position - heading * Flat(_currentStandUpPose().front().position);
  if (const Hit ground = Physics::Raycast(hips.position, kDown, kInfinity, groundLayerMask))
    root.y = ground.point.y + raisedBy();
  object().SetPose({root, heading});
  Hips->SetPose(hips);
  navMeshAgent->object().SetPose({root - kUp * raisedBy(), heading});
}

void AiCharacter::BlendToStandUp() {
  _elapsedBoneResetTime += Time::delta();
  const float t = _elapsedBoneResetTime / getUpResetBoneTime;
  BlendPose(_regdollPose, _currentStandUpPose(), t);
  BlendEnds(Clamp01(t));
  if (t < 1) return;
  SetLimp(false);
  animator->SetBool("CombatState", false);
  animator->Play(GetUpState(standUpFromFront));
  currentState = GettingUp;
  if (std::exchange(missileState, false)) {
    bool isNPCTalk = false;
    GameManager::instance->crowdManager->PlayMissileLand(IsMale(), isNPCTalk);
  }
  boneAllignmnet = false;
  CallLater("SendAiCharacterToClub", 1, [this] { SendAiCharacterToClub(); });
}

void AiCharacter::RecordEnds(BodyPlaces& places) const {
  for (const Limb limb : kLimbs) {
    const LimbChain& chain = ChainOf(limb);
    const SceneObject &upper = *animator->bone(chain.upper), &lower = *animator->bone(chain.lower),
                      &end = *animator->bone(chain.end);
    places[Index(limb)] = {object().InverseTransformDirection(BendOf(upper, lower, end)),
                           Inverse(object().pose()) * end.pose()};
  }
}

// Bones blended one by one swing the limbs through the floor between a lying pose and the stand-up one.
// The wrists and ankles go straight from the one place to the other instead, above the floor all the way,
// and the elbows and knees turn from the one way to the other rather than swing down through it.
void AiCharacter::BlendEnds(float t) {
  for (const Limb limb : kLimbs) {
    const LimbChain& chain = ChainOf(limb);
    const LimbPlaces &from = regdollEnds_[Index(limb)], &to = standUpEnds_[Index(limb)];
    SceneObject &upper = *animator->bone(chain.upper), &end = *animator->bone(chain.end);
    Reach(upper, *animator->bone(chain.lower), end, chain.hinge,
          object().TransformPoint(Lerp(from.end.position, to.end.position, t)),
          object().TransformDirection(Lerp(from.bend, to.bend, t)));
    // The line between lying and standing can still lead the joint below the floor.
    LiftJoint(upper, *animator->bone(chain.lower), end,
              position().y - raisedBy() + upper.Get<CapsuleCollider>()->radius());
    end.SetRotation(rotation() * Slerp(from.end.rotation, to.end.rotation, t));
  }
}

void AiCharacter::GettingUpStep() {
  if (!animator->IsInState(GetUpState(standUpFromFront))) WalkOn();
}

}  // namespace Orlesk

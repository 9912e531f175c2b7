/*
 * Runs the gadgets used on a customer: a missile ride, a jetpack, a noise and a body scan. The
 * ride is a timed routine that ends by handing the limp body to LieDown, and FallOffMissile cuts
 * it short when a hit comes first. The jetpack takes the hips away from the root, while the noise
 * plays an animation and leaves its voice line to Speak. The scan picks materials and veins by
 * type and turns its image towards the camera.
 */
#include "engine/scene/random.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/customers/jet_pack.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

const char* TakeNextFlight(int& animNumber) {
  // Any number but 0 or 1 counts as 2. The caller's counter is moved on, so rides go through the
  // flights in turn: 0, 1, 2, 0.
  const int flight = animNumber == 0 || animNumber == 1 ? animNumber : 2;
  animNumber = (flight + 1) % 3;
  constexpr const char* kFlights[] = {"Missile", "Missile_1", "Missile_2"};
  return kFlights[flight];
}

}  // namespace

void AiCharacter::MissileSit(int missileIndex) {
  GameManager& hub = *GameManager::instance;
  if (isDown() || isRiding() || !hub.GetMissile(missileIndex)) return;
  currentState = CharacterState::Missile;
  SetLimp(false);  // A flinch ends here.
  Hush();
  animator->SetBool("IsTurning", false);
  animator->SetBool("Walking", false);
  animator->SetTrigger("MissileSit");

  // From here isRiding answers true, which keeps out a second missile or a jetpack.
  m_missile = hub.GetMissile(missileIndex)->Copy(position(), rotation());
  m_missile->Get<ClipPlayer>()->Play(TakeNextFlight(hub.animNumber));
  SceneObject& rocket = *m_missile->children().front();
  hub.playerBody().CameraLookAt(10, rocket);
  hub.crowdManager->StopVoiceOver();
  // The handle lets FallOffMissile stop the routine halfway.
  ride_ = StartRoutine(LaunchMissile(rocket));
}

// Counted from the start, the voice comes at 1 second, the launch at 4.5, the blast at 7 and the
// end at 10.
Routine AiCharacter::LaunchMissile(Ref<SceneObject> rocket) {
  const Ref<CrowdManager> queue = GameManager::instance->crowdManager;
  co_await WaitSeconds(1);
  queue->PlayMissileSit(IsMale());

  co_await WaitSeconds(3.5f);
  PlayEffect(Effect::kMissileLaunch);
  object().SetParent(rocket);
  queue->PlayMissileLaunch(IsMale());
  // Without the animator the body counts as limp, so EnterIdle can't change its state during the
  // flight.
  animator->SetEnabled(false);
  Hips->Get<RigidBody>()->isKinematic = true;

  co_await WaitSeconds(2.5f);
  BlowUpMissile(*rocket);

  co_await WaitSeconds(3);
  // The root is still the rocket's child, so it must be let go before the missile is destroyed.
  object().SetParent(nullptr);
  m_missile->Destroy();
  SetLimp(true);  // A flinch on the way may have ended on its feet.
  navMeshAgent->isStopped = true;
  // Makes the next get-up play the landing line, once.
  missileState = true;
  LieDown();  // With the lying time from zero, as after any knock-down.
}

void AiCharacter::BlowUpMissile(SceneObject& rocket) {
  GameManager& hub = *GameManager::instance;
  hub.missileBlastParicles->object().SetPosition(rocket.position());
  hub.missileBlastParicles->Play();
  hub.missileBlastParicles->Get<AudioSource>()->Play();
  // Lets OnHitCollision answer the torso's next touch of the ground.
  detectCollision = true;
  RegDollState(true);
  // FallOffMissile reads this as the sign that the blast has already happened, and so doesn't
  // repeat it.
  rocket.GetInChildren<MeshRenderer>()->SetEnabled(false);
  rocket.Get<AudioSource>()->Stop();
  rocket.children().front()->SetActive(false);  // The exhaust.
  hub.playerBody().CameraLookAt(2, Hips);
  GenerateBlastImpact();
}

// Or the launch would drag the fallen body along, and through the ground.
void AiCharacter::FallOffMissile() {
  if (!ride_.running()) return;
  ride_.Stop();
  SceneObject& rocket = *m_missile->children().front();
  if (rocket.GetInChildren<MeshRenderer>()->enabled()) BlowUpMissile(rocket);
  object().SetParent(nullptr);
  m_missile->Destroy();
}

void AiCharacter::GenerateJetPack() {
  if (isRiding()) return;
  GameManager& hub = *GameManager::instance;
  JetPack& jetPack = *hub.jetPack->Copy(Hips->position(), kIdentity).Get<JetPack>();
  SetLimp(true);
  Hips->SetParent(jetPack.parent);
  Hips->SetLocalRotation(kIdentity);
  // Must follow SetLimp, which sets every body free. The hips are held by the jetpack while the
  // limbs dangle.
  Hips->Get<RigidBody>()->isKinematic = true;
  // Set directly, since EnterIdle does nothing for a limp body.
  currentState = CharacterState::Idle;
  jetPack.object().SetActive(true);
  jetPack.Initilize(object());
  hub.crowdManager->StopVoiceOver();
}

void AiCharacter::NoiseEffect() {
  m_noiseIndex = Random().Range(0, 2);
  Hush();
  // Otherwise the call left from an earlier noise would cut this one short.
  CancelCalls("SetToIdleFromSpin");
  animator->Play(m_noiseIndex == 0 ? "Spin In Place" : "Agony");
  CallLater("SetToIdleFromSpin", m_noiseIndex == 0 ? 4 : 3.2f, [this] { SetToIdleFromSpin(); });
  EnterIdle();
  m_talkingTimeWait = 0;
  GameManager::instance->crowdManager->StopVoiceOver();
  PlayEffect(Effect::kStartle);
}

void AiCharacter::SetToIdleFromSpin() {
  EnterIdle();
  m_talkingTimeWait = 0;
  bool isNPCTalk = false;
  m_noiseThresholdTime = GameManager::instance->crowdManager->PlayNoise(IsMale(), isNPCTalk);
  if (isNPCTalk) animator->SetBool("Talking", true);
  m_noiseWaitTime = 0;
  // Speak now counts up to the line's length and then ends the talking.
  m_isNoisePlaying = true;
}

void AiCharacter::ScanLookAt(Ref<SceneObject> camera, int scanType) {
  scanLookAtTransform = camera;
  ScanType(scanType);
}

void AiCharacter::ScanType(int type) {
  if (type < 0 || type >= std::ssize(skeletonMaterials)) return;
  // Type 0 shows neither image nor veins, 1 the image alone, and 2 or more both.
  VainsState(type > 1);
  m_scanLookAt = type > 0;
  scanMRIImageTransform->SetActive(m_scanLookAt);
  ChangeSkeletonMaterial(type);
}

void AiCharacter::ChangeSkeletonMaterial(int index) {
  if (index < 0 || index >= std::ssize(skeletonMaterials)) return;
  for (const Ref<Renderer>& mesh : seletonMeshes) mesh->SetMaterial(skeletonMaterials[index]);
}

void AiCharacter::VainsState(bool shown) {
  for (const Ref<SceneObject>& veins : vainsObjects) veins->SetActive(shown);
}

void AiCharacter::ScanLookAt() {
  if (!scanLookAtTransform) return ScanLookAtDisable();
  scanMRIImageTransform->LookAt(scanLookAtTransform->position());
  // Keeps only the turn about the image's own upright axis, so it doesn't tilt with the camera's
  // height.
  scanMRIImageTransform->SetLocalEulerAngles({0, scanMRIImageTransform->localEulerAngles().y, 0});
}

}  // namespace Orlesk

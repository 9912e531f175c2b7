/*
 * Flies a customer off by setting the pack's velocity each frame and copying its position to the
 * customer. Straight climbs alternate with turns until count reaches minimumBreakes, then it only
 * climbs. When destroyAfter has passed, the customer is handed to the crowd manager and the pack
 * destroys itself.
 */
#include "game/modes/crowd/customers/jet_pack.h"

#include "engine/scene/random.h"
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace {

constexpr float kTopSpeed = 5;
constexpr float kStartSoundLasts = 0.705f;

}  // namespace

void JetPack::OnStart() {
  rb = Get<RigidBody>();
  audioSource = Get<AudioSource>();
  waitTimeThreshold = Random().Range(minAccelrationTime, maxAccelrationTime);
  PlaySound(jetPackStart, false);
  CallLater("ChangeSoundToLoop", kStartSoundLasts, [this] { ChangeSoundToLoop(); });
}

void JetPack::PlaySound(AudioClipPtr clip, bool loop) {
  audioSource->clip = std::move(clip);
  audioSource->loop = loop;
  audioSource->Play();
}

void JetPack::Initilize(SceneObject& customer) {
  m_charTransform = customer;
  usingUpdate = true;
}

void JetPack::OnFrame() {
  // Time runs even before Initilize is called, so a pack without a customer also ends.
  if ((destroyTime += Time::delta()) > destroyAfter) return EndFlight();
  if (!usingUpdate || !m_charTransform) return;
  const bool turning = waitTime >= waitTimeThreshold && count < minimumBreakes;
  turning ? Turn() : Climb();
  // Speed grows by accelerationMultiplyer each second up to 5, and every turn sets it back to 0.
  acceleration = Clamp(acceleration + Time::delta() * accelerationMultiplyer, 0, kTopSpeed);
  rb->velocity = (turning ? forward() : up()) * acceleration;
  m_charTransform->SetPosition(position());
}

void JetPack::Turn() {
  // Picks the new heading once per turn. From a yaw of 20, a draw of 16 gives 36, and half a
  // second in the yaw is 28.
  if (!std::exchange(isRotationGenerated, true)) {
    oldEuler = object().localEulerAngles();
    newEuler = {0, oldEuler.y + Random().Range(10, 30), 0};
    acceleration = 0;
  }
  rotationTime += Time::delta();
  object().SetEulerAngles({0, Lerp(oldEuler.y, newEuler.y, rotationTime), 0});
  if (rotationTime < 1) return;
  ++count;
  isRotationGenerated = false;
  waitTime = rotationTime = acceleration = 0;
  waitTimeThreshold = Random().Range(minAccelrationTime, maxAccelrationTime);
}

void JetPack::Climb() {
  if (count >= minimumBreakes) {
    rotationTime += Time::delta();
    object().SetEulerAngles(Lerp(oldEuler, kZero, rotationTime));
  }
  waitTime += Time::delta();
}

void JetPack::EndFlight() {
  if (m_charTransform) {
    GameManager::instance->crowdManager->SendAICharcterToSky(
        m_charTransform->Get<Orlesk::AiCharacter>()->m_id);
  }
  object().Destroy();
}

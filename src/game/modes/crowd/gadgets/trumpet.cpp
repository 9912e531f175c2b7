/*
 * In toggle mode each press flips the sound. Otherwise a press starts one blast, and further
 * presses are ignored until OnFrame has counted past `shootTime`.
 */
#include "game/modes/crowd/gadgets/trumpet.h"

void Trumpet::OnStart() {
  state = false;
  if (target) target->Stop();
}

void Trumpet::Sound(bool on) {
  if (target) on ? target->Play() : target->Stop();
  if (audioSource) on ? audioSource->Play() : audioSource->Stop();
}

void Trumpet::Shoot() {
  if (isToogle) return Sound(state = !state);
  if (std::exchange(isPlaing, true)) return;
  Sound(true);
  playerDetection->_firstPersonController->PlayNoise(shootTime);
  playerDetection->TrumpetDetection();
}

void Trumpet::OnFrame() {
  // Time is added only while a blast runs, since the earlier tests cut the expression short.
  if (isToogle || !isPlaing || (waitTime += Time::delta()) <= shootTime) return;
  waitTime = 0;
  isPlaing = false;
  if (target) target->Stop();
}

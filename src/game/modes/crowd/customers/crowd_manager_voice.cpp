/*
 * Speaks the lines of customers and robot, with subtitles, and reports how long each lasts.
 * Everything goes through the one audioSource, so a new line replaces the one playing. Initialize
 * must have set that source before a line is played or stopped.
 */
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {

float CrowdManager::Say(VoiceList& list, bool male) {
  // An empty list leaves the current sound and subtitle alone and counts as zero seconds.
  if (list.lines.empty()) return 0;
  const VoiceOverInfo line = list.Next();
  audioSource->clip = male ? line.maleVoice : line.femaleVoice;
  audioSource->Play();
  GameManager::instance->SubtitleShow(line.subtitle, 0.5f);
  return audioSource->clip ? audioSource->clip->length() : 0;
}

float CrowdManager::SayInTurn(VoiceList& own, VoiceList& robot, int& turn, bool male, bool& isNPCTalk) {
  // Turn 0 is the customer's and turn 1 the robot's, so calls alternate, starting with the
  // customer. The robot's lines are read from the male slot, whatever the customer is.
  isNPCTalk = turn == 0;
  turn = isNPCTalk ? 1 : 0;
  return isNPCTalk ? Say(own, male) : Say(robot, true);
}

float CrowdManager::SayOfOutfit(OutfitType type, bool putOn, bool male) {
  using enum OutfitType;
  switch (type) {
    case Face: return Say(putOn ? wearFaceVoiceOvers : grabFaceVoiceOvers, male);
    case HairFront:
    case HairBack: return Say(putOn ? wearHairsVoiceOvers : grabHairsVoiceOvers, male);
    case Top: return Say(putOn ? wearTopVoiceOvers : grabTopVoiceOvers, male);
    case Bottom: return Say(putOn ? wearBottomVoiceOvers : grabBottomVoiceOvers, male);
    case Feet: return Say(putOn ? wearFeetVoiceOvers : grabFeetVoiceOvers, male);
    case Hat: return Say(putOn ? wearHatVoiceOvers : grabHatVoiceOvers, male);
    default: Log("<color=red> Wrong Outfit type </color>"); return 0;
  }
}

float CrowdManager::PlayNoise(bool male, bool& isNPCTalk) {
  return SayInTurn(noiseVoiceOvers, noiseRobotVoiceOvers, robot_noise_Turn_Index, male, isNPCTalk);
}

float CrowdManager::PlayMissileLand(bool male, bool& isNPCTalk) {
  return SayInTurn(missileLandVoiceOver, missileLandRobotVoiceOver, robot_missileLnd_Turn_Index, male,
                   isNPCTalk);
}

void CrowdManager::PlayPunchVoice(bool male) {
  // Holds the time at which the current punch line ends: a two-second line begun at 10 blocks
  // others until 12 has passed.
  if (Time::now() > punchSoundPlayTime) punchSoundPlayTime = Time::now() + Say(punchVoiceOvers, male);
}

void CrowdManager::StopVoiceOver() {
  audioSource->Stop();
  GameManager::instance->uIManager->HideSubtitle();
}

}  // namespace Orlesk

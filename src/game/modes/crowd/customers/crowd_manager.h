#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/customers/voice_list.h"

namespace Orlesk {

// The queue: it makes the customers, walks them to inspection one at a time, and sees them off. It also
// speaks for them. An operation on an id that has left does nothing.
class CrowdManager : public Component {
 public:
  void OnStart() override;

  void StartCrowd();
  void Initialize();
  void GenerateCharacter();
  Ref<AiCharacter> GetCurrentAI() const { return aiCharacters.empty() ? nullptr : aiCharacters.front(); }
  Routine MoveCharacterToLinePoint(unsigned id, float time);
  static Routine RotateSmooth(Ref<SceneObject> obj, Quat targetRot, float duration);

  void MoveTowordsSearchPoint(int index);  // A place in `aiCharacters`.
  void CheckForSearchPoint();
  void SendAiCharacterToClub(unsigned id);
  void SendAiCharacterToExit(unsigned id);
  void SendAICharcterToSky(unsigned id);

  void OnCompleteLinePoint(unsigned id);
  void OnCompleteCheckingTurnPoint(unsigned id);
  void OnCompleteCheckingPoint(unsigned id);
  void OnCompeleteClubEntry(unsigned id);
  void OnCompeleteClubEntryInner(unsigned id) { Remove(id); }
  void OnCompleteCharacterExit(unsigned id);
  void OnCompleteCharacterAiLeave(unsigned id) { Remove(id); }

  void SetScanerCamera(Ref<Camera> camera, int scanType);
  void RemoveScanerCamera();

  // Each returns the length of its line in seconds. Every other noise and landing line is the robot's,
  // and leaves `isNPCTalk` false.
  float PlayTalking(bool male) { return Say(friendlyVoiceOvers, male); }
  float PlayAccept(bool male) { return Say(acceptVoiceOvers, male); }
  float PlayReject(bool male) { return Say(rejectVoiceOvers, male); }
  float PlayRemoveOutfit(bool male, OutfitType outfitType) { return SayOfOutfit(outfitType, false, male); }
  float PlayWearOutfit(bool male, OutfitType outfitType) { return SayOfOutfit(outfitType, true, male); }
  float PlayNoise(bool male, bool& isNPCTalk);
  float PlayMissileSit(bool ismale) { return Say(missileSitVoiceOver, ismale); }
  float PlayMissileLaunch(bool ismale) { return Say(missileLaunchVoiceOver, ismale); }
  float PlayMissileLand(bool male, bool& isNPCTalk);
  void PlayPunchVoice(bool male);  // These never cut one another off.
  void StopVoiceOver();

  Ref<SceneObject> spawnPointTransform, checkingTurnPointTransform;
  std::vector<Ref<SceneObject>> lineStopPointTransform, checkingPointTransform;
  Ref<SceneObject> clubPointTransform, innerClubPointTransform, exitPointTransform, leavePointTransform;

  Ref<AiCharacter> customerTemplate;
  std::vector<Ref<AiCharacter>> aiCharacters;  // Oldest first.

  std::vector<std::shared_ptr<Vorn_CharacterObject>> vornObjects;
  bool sequence = false;  // Presets in order rather than at random.
  int currentOutfitIndex = -1;
  std::array<int, 2> currentOutfitIndexArray{};  // The last two random presets, older first.

  std::vector<BodyHidenInteractable> bodyHideInteractables;
  std::vector<int> m_hideableRandomIndexArray;
  int m_currentHideableIndex = -1;

  bool queueIsBusy = false;
  int lineStop = 0;
  int currentPoint = 0;
  int m_checkIndex = 0;
  unsigned levelNumber = 1;
  unsigned currentLevelId = 0;

  Ref<AudioSource> audioSource;
  VoiceList friendlyVoiceOvers, acceptVoiceOvers, rejectVoiceOvers, punchVoiceOvers;
  VoiceList grabTopVoiceOvers, wearTopVoiceOvers, grabBottomVoiceOvers, wearBottomVoiceOvers;
  VoiceList grabHatVoiceOvers, wearHatVoiceOvers, grabFaceVoiceOvers, wearFaceVoiceOvers;
  VoiceList grabFeetVoiceOvers, wearFeetVoiceOvers, grabHairsVoiceOvers, wearHairsVoiceOvers;
  VoiceList noiseVoiceOvers, noiseRobotVoiceOvers, missileSitVoiceOver, missileLaunchVoiceOver;
  VoiceList missileLandVoiceOver, missileLandRobotVoiceOver;
  int robot_noise_Turn_Index = 0;
  int robot_missileLnd_Turn_Index = 0;
  float punchSoundPlayTime = 0;

 private:
  using Arrival = void (CrowdManager::*)(unsigned id);

  // What the queue expects of a customer.
  struct Ticket {
    bool queued = false;
    bool seenOff = false;
    bool replaced = false;  // Its successor has been called.
    Vec3 destination;
    Arrival arrival = nullptr;  // Null between walks.
  };

  Ref<AiCharacter> Customer(unsigned id) const;
  std::shared_ptr<Vorn_CharacterObject> NextPreset();
  void HideItemOn(AiCharacter& customer);
  void Walk(unsigned id, Vec3 destination, Arrival arrival);
  bool SeeOff(unsigned id, const SceneObject& point, Arrival arrival);
  void CallSuccessor(unsigned id);
  void KeepQueueMoving();
  void Remove(unsigned id);

  float Say(VoiceList& list, bool male);
  float SayInTurn(VoiceList& own, VoiceList& robot, int& turn, bool male, bool& isNPCTalk);
  float SayOfOutfit(OutfitType type, bool putOn, bool male);

  unsigned nextId_ = 0;
  std::map<unsigned, Ticket> tickets_;
};

}  // namespace Orlesk

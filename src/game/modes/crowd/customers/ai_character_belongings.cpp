/*
 * Keeps track of what is on a customer's body: stamps, marks on the face and hidden items. Marks
 * are held in lists, oldest first, with a limit for each, and OnToolRayCast washes the face lists
 * away over time. Hidden items are copied onto a spot of the body and recorded, until
 * EnableChestInteractable drops those in the clothes.
 */
#include "engine/scene/random.h"
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

constexpr size_t kMostStamps = 5;
constexpr size_t kMostFaceMarks = 10;

void RemoveOldest(AiCharacter::Marks& marks) {
  // The list must not be empty. The mark itself may be gone already, and its entry is still
  // removed.
  if (marks.front()) marks.front()->Destroy();
  marks.erase(marks.begin());
}

void AddMark(AiCharacter::Marks& marks, SceneObject& mark, size_t most) {
  marks.push_back(mark);
  if (marks.size() > most) RemoveOldest(marks);
}

float RandomTilt() { return static_cast<float>(Random().Range(-36, 36)); }

bool PicksRight() { return Random().Range(0, 10) > 4; }

}  // namespace

void AiCharacter::DecalsStamps_ToList(SceneObject& decal) { AddMark(decalsStampsList, decal, kMostStamps); }

void AiCharacter::GeneratePunchDeclas(int count) {
  MarkFace(*GameManager::instance->punchDeacals, count, decalsPunchList);
}

void AiCharacter::GenerateBlastImpact() {
  MarkFace(*GameManager::instance->blastDeacals, 6, decalsBlastList);
}

void AiCharacter::MarkFace(const DecalProjector& mark, int count, Marks& marks) {
  for (int i = 0; i < count; ++i) {
    // As a child of the face's object, the mark moves along with the head.
    SceneObject& copy = mark.object().Copy(faceDiractionTrasnform);
    copy.SetLocalPose({kZero, Euler({RandomTilt(), RandomTilt(), RandomTilt()})});
    AddMark(marks, copy, kMostFaceMarks);
  }
  // New marks start the washing over, whatever had been done so far.
  m_washTime = 0;
  isFaceBlacked = true;
}

void AiCharacter::GeneratePunchDeclas(Vec3 point) {
  SceneObject& mark = GameManager::instance->punchDeacals->object().Copy(faceDiractionTrasnform);
  // Points from the place of the hit into the face.
  mark.SetLocalPose({kZero, LookRotation(faceDiractionTrasnform->position() - point)});
  AddMark(decalsPunchList, mark, kMostFaceMarks);
}

void AiCharacter::OnToolRayCast() {
  if (!isFaceBlacked) return;
  m_washTime += Time::delta();
  for (Marks* marks : {&decalsBlastList, &decalsPunchList}) {
    // The clock is not reset between removals, so fewer marks take longer. With 3 seconds and 6
    // marks they go at 0.5, 0.6, 0.75, 1, 1.5 and 3 seconds. Both lists share the clock and finish
    // together.
    if (!marks->empty() && m_washTime >= m_washTimeThreshhold / marks->size()) RemoveOldest(*marks);
  }
  isFaceBlacked = !decalsBlastList.empty() || !decalsPunchList.empty();
}

SceneObject& AiCharacter::HidingSpot(InteractableHideType type) const {
  using enum InteractableHideType;
  switch (type) {
    case Hands: return PicksRight() ? *rightHandPosTransform : *leftHandPosTransform;
    case LeftHand: return *leftHandPosTransform;
    case RightHand: return *rightHandPosTransform;
    case Pockets: return PicksRight() ? *rightPocketPosTransform : *leftPocketPosTransform;
    default: return *chestPosTransform;
  }
}

void AiCharacter::GenerateInteractableInBody(const BodyHidenInteractable& record) {
  SceneObject& spot = HidingSpot(record.hideType);
  SceneObject& item = record.interactable->Copy(spot.position(), spot.rotation(), spot);
  const bool underClothes = record.hideType == InteractableHideType::Chest;
  item.Get<Concealable>()->Conceal(underClothes);
  m_BodyHideInteractbale.push_back({record.hideType, item});
  // Once set by a chest item, this stays set when others are added.
  hideinClothes |= underClothes;
}

void AiCharacter::EnableChestInteractable() {
  using enum InteractableHideType;
  const auto inClothes = [](const BodyHidenInteractable& record) {
    return record.hideType == Chest || record.hideType == Pockets;
  };
  for (const BodyHidenInteractable& record : m_BodyHideInteractbale) {
    const Ref<SceneObject>& item = record.interactable;
    const bool stillThere = item && item->IsWithin(*Hips);  // A pocket may have been picked.
    if (inClothes(record) && stillThere) item->Get<Concealable>()->FallOut();
  }
  // Records of items that were already taken go too. It waits for the loop, which still reads
  // them.
  std::erase_if(m_BodyHideInteractbale, inClothes);
}

}  // namespace Orlesk

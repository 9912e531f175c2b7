/*
 * Takes each customer from a copy of the template through the line and inspection to one of three
 * ways out. Steps are chained by id: Walk stores a destination and an arrival handler in the
 * customer's ticket, and the handler starts the next step or removes the customer. The order of
 * aiCharacters gives the places in the queue, and queueIsBusy holds back further calls while one
 * customer is dealt with. A departure calls the next customer and orders a replacement, and a
 * check once a second revives walks and calls that got lost.
 */
#include "game/modes/crowd/customers/crowd_manager.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

constexpr unsigned kHighestLevel = 9;
constexpr float kDressingTime = 3;  // Spent at the spawn point.

// The entry at `cursor`, which then moves on and comes round at the end.
SceneObject& TakeTurn(const std::vector<Ref<SceneObject>>& points, int& cursor) {
  // The cursor moves on, but its old value picks the point: with three points, cursor 2 gives the
  // third and becomes 0. The floor of 1 avoids a division by zero on an empty list, where at()
  // then throws.
  return *points.at(std::exchange(cursor, (cursor + 1) % std::max(static_cast<int>(points.size()), 1)));
}

}  // namespace

void CrowdManager::OnStart() {
  if (levelNumber > kHighestLevel) levelNumber = 0;
  GameManager::instance->uIManager->LevelNumberUpdate(levelNumber);
  GameManager::instance->onStartCrowd.Subscribe(*this, [this] { StartCrowd(); });
}

void CrowdManager::StartCrowd() {
  CallLater("Initialize", 2, [this] { Initialize(); });
}

void CrowdManager::Initialize() {
  audioSource = Get<AudioSource>();
  customerTemplate->object().SetActive(false);  // A copy must have its preset before it starts.
  queueIsBusy = false;
  GenerateCharacter();
  CallLater("GenerateCharacter", 2, [this] { GenerateCharacter(); });
  CallRepeating("KeepQueueMoving", 1, 1, [this] { KeepQueueMoving(); });
}

void CrowdManager::GenerateCharacter() {
  AiCharacter& customer =
      CopyOf(*customerTemplate, spawnPointTransform->position(), spawnPointTransform->rotation());
  if (!vornObjects.empty()) customer.Get<OutfitSystem>()->characterData = NextPreset();
  aiCharacters.push_back(customer);
  // The copy stays inactive until its preset is in place. The routine below holds only the id, so
  // the list entry and the id must be set for it to find the customer.
  customer.object().SetActive(true);
  customer.m_id = nextId_++;
  tickets_[customer.m_id] = {};
  StartRoutine(MoveCharacterToLinePoint(customer.m_id, kDressingTime));
  if (Random().Range(0, 4) != 3 && !bodyHideInteractables.empty()) HideItemOn(customer);
}

std::shared_ptr<Vorn_CharacterObject> CrowdManager::NextPreset() {
  const int count = static_cast<int>(vornObjects.size());
  // The index starts at -1, so three presets come as 0, 1, 2, 0.
  if (sequence) return vornObjects[currentOutfitIndex = (currentOutfitIndex + 1) % count];
  int drawn = Random().Range(0, count);
  // Redraws while the preset is one of the last two. With two presets or fewer both could be in
  // the history and the loop might never end, so repeats are allowed there. With three presets and
  // history {0, 2}, only 1 passes, and the history becomes {2, 1}.
  while (count > 2 && std::ranges::count(currentOutfitIndexArray, drawn) > 0)
    drawn = Random().Range(0, count);
  currentOutfitIndexArray = {currentOutfitIndexArray[1], drawn};
  return vornObjects[drawn];
}

void CrowdManager::HideItemOn(AiCharacter& customer) {
  const int count = static_cast<int>(bodyHideInteractables.size());
  // Starts a new random order on first use and when the last one is used up: with three items,
  // index 3 brings a reshuffle.
  if (m_currentHideableIndex == -1 || m_currentHideableIndex >= count) {
    m_currentHideableIndex = 0;
    m_hideableRandomIndexArray = GameManager::UniqueRandomNumbers(0, count, count);
  }
  customer.GenerateInteractableInBody(
      bodyHideInteractables[m_hideableRandomIndexArray[m_currentHideableIndex++]]);
}

Routine CrowdManager::MoveCharacterToLinePoint(unsigned id, float time) {
  co_await WaitSeconds(time);
  // Looked up only after the wait, since the customer may have been removed meanwhile.
  const Ref<AiCharacter> customer = Customer(id);
  if (!customer) co_return;
  const SceneObject& spot = TakeTurn(lineStopPointTransform, lineStop);
  Walk(id, spot.position(), &CrowdManager::OnCompleteLinePoint);
  StartRoutine(RotateSmooth(customer->object(), spot.rotation(), 0.3f));
}

Routine CrowdManager::RotateSmooth(Ref<SceneObject> obj, Quat targetRot, float duration) {
  const Quat start = obj->rotation();
  // The object can vanish between frames, so it is tested on each pass. A duration of zero skips
  // the loop and its division, and the last line sets the exact target.
  for (float elapsed = 0; obj && elapsed < duration;) {
    elapsed += Time::delta();
    obj->SetRotation(Slerp(start, targetRot, elapsed / duration));
    co_await NextFrame();
  }
  if (obj) obj->SetRotation(targetRot);
}

Ref<AiCharacter> CrowdManager::Customer(unsigned id) const {
  const auto found =
      std::ranges::find(aiCharacters, id, [](const Ref<AiCharacter>& each) { return each->m_id; });
  return found == aiCharacters.end() ? nullptr : *found;
}

void CrowdManager::Walk(unsigned id, Vec3 destination, Arrival arrival) {
  const Ref<AiCharacter> customer = Customer(id);
  if (!customer) return;
  Ticket& ticket = tickets_[id];
  // Keeps seenOff and replaced from earlier walks. The destination and handler are stored so that
  // KeepQueueMoving can issue the same walk again.
  ticket = {true, ticket.seenOff, ticket.replaced, destination, arrival};
  customer->MoveTowerds(id, destination, [queue = Ref(*this), arrival](unsigned arrived) {
    if (!queue->Customer(arrived)) return;
    // Cleared before the handler runs, because the handler may start another walk and store its
    // own arrival, which clearing afterwards would wipe out.
    queue->tickets_[arrived].arrival = nullptr;
    (queue.get()->*arrival)(arrived);
  });
}

void CrowdManager::OnCompleteLinePoint(unsigned /*id*/) {
  if (!queueIsBusy) MoveTowordsSearchPoint(0);
}

void CrowdManager::MoveTowordsSearchPoint(int index) {
  m_checkIndex = index;
  CheckForSearchPoint();
}

void CrowdManager::CheckForSearchPoint() {
  if (m_checkIndex < 0 || m_checkIndex >= std::ssize(aiCharacters)) return;
  // Places shift as the list changes, and someone who is leaving must not be called back.
  const auto waits = [this](const Ref<AiCharacter>& each) { return !tickets_[each->m_id].seenOff; };
  if (!waits(aiCharacters[m_checkIndex])) {
    // If nobody waits, the index equals the list size and the range test above ends the search.
    return MoveTowordsSearchPoint(std::ranges::find_if(aiCharacters, waits) - aiCharacters.begin());
  }
  const AiCharacter& customer = *aiCharacters[m_checkIndex];
  // Tries again every half second. The index is a member, so a retry uses the latest one asked
  // for.
  if (queueIsBusy || customer.currentState != AiCharacter::CharacterState::Idle) {
    return CallLater("CheckForSearchPoint", 0.5f, [this] { CheckForSearchPoint(); });
  }
  queueIsBusy = true;
  Walk(customer.m_id, checkingTurnPointTransform->position(), &CrowdManager::OnCompleteCheckingTurnPoint);
}

void CrowdManager::OnCompleteCheckingTurnPoint(unsigned id) {
  if (!Customer(id)) return;
  Walk(id, TakeTurn(checkingPointTransform, currentPoint).position(), &CrowdManager::OnCompleteCheckingPoint);
}

void CrowdManager::OnCompleteCheckingPoint(unsigned id) {
  const Ref<AiCharacter> customer = Customer(id);
  if (!customer) return;
  // A repeat arrival by the same customer does not raise the level. Both currentLevelId and the
  // first id are 0, so the first customer keeps the starting level 1 and the next, id 1, raises it
  // to 2. After 9 comes 0.
  if (std::exchange(currentLevelId, id) != id) {
    levelNumber = levelNumber < kHighestLevel ? levelNumber + 1 : 0;
    GameManager::instance->uIManager->LevelNumberUpdate(levelNumber);
  }
  customer->inSearchState = true;
  customer->isStamped = false;
}

bool CrowdManager::SeeOff(unsigned id, const SceneObject& point, Arrival arrival) {
  const Ref<AiCharacter> customer = Customer(id);
  if (!customer) return false;
  // Set before the walk, so that from here on CheckForSearchPoint passes over this customer.
  tickets_[id].seenOff = true;
  customer->OnStampApply();
  customer->inSearchState = false;
  Walk(id, point.position(), arrival);
  return true;
}

void CrowdManager::SendAiCharacterToClub(unsigned id) {
  if (!SeeOff(id, *clubPointTransform, &CrowdManager::OnCompeleteClubEntry)) return;
  // A pending check would find the queue free and call someone at once. The next call is left to
  // CallSuccessor, when this customer reaches the club point.
  CancelCalls("CheckForSearchPoint");
  queueIsBusy = false;
}

void CrowdManager::SendAiCharacterToExit(unsigned id) {
  SeeOff(id, *exitPointTransform, &CrowdManager::OnCompleteCharacterExit);
}

void CrowdManager::SendAICharcterToSky(unsigned id) {
  if (!Customer(id)) return;
  CancelCalls("CheckForSearchPoint");
  queueIsBusy = false;
  tickets_[id].seenOff = true;
  // Used here for its call to the successor. The walk it starts ends at once, as Remove destroys
  // the customer.
  OnCompeleteClubEntry(id);
  Remove(id);
}

void CrowdManager::OnCompeleteClubEntry(unsigned id) {
  if (!Customer(id)) return;
  Log("Send Next Customer_Accept");
  CallSuccessor(id);
  Walk(id, innerClubPointTransform->position(), &CrowdManager::OnCompeleteClubEntryInner);
}

void CrowdManager::OnCompleteCharacterExit(unsigned id) {
  if (!Customer(id)) return;
  Log("Send Next Customer_Reject");
  CallSuccessor(id);
  Walk(id, leavePointTransform->position(), &CrowdManager::OnCompleteCharacterAiLeave);
  // Unlike the club route, the queue stays busy until the exit is reached. A successor called just
  // above therefore meets a busy queue and is tried again half a second later.
  queueIsBusy = false;
}

// Once for each customer, however often it is knocked down or sent off.
void CrowdManager::CallSuccessor(unsigned id) {
  if (std::exchange(tickets_[id].replaced, true)) return;
  // Asks for the newest place before the replacement exists: with two in the list and the first
  // leaving, that is index 1. If the newest is itself leaving, CheckForSearchPoint picks the first
  // who waits.
  MoveTowordsSearchPoint(static_cast<int>(aiCharacters.size()) - 1);
  CallLater("GenerateCharacter", 1, [this] { GenerateCharacter(); });
}

// A flinch or a trumpet can cut a walk short, and a call to inspection can go to someone who then leaves.
void CrowdManager::KeepQueueMoving() {
  bool allWaiting = !aiCharacters.empty();
  for (const Ref<AiCharacter>& customer : aiCharacters) {
    const Ticket ticket = tickets_[customer->m_id];
    if (ticket.arrival && customer->standsFree()) Walk(customer->m_id, ticket.destination, ticket.arrival);
    // A customer that has not yet begun its first walk is not queued, and one under inspection is
    // in search state. Either keeps the queue from being reset below.
    allWaiting &= ticket.queued && customer->standsFree() && !customer->inSearchState;
  }
  if (!allWaiting) return;
  CancelCalls("CheckForSearchPoint");
  queueIsBusy = false;
  MoveTowordsSearchPoint(0);
}

void CrowdManager::Remove(unsigned id) {
  const Ref<AiCharacter> customer = Customer(id);
  if (!customer) return;
  customer->object().Destroy();
  std::erase(aiCharacters, customer);
  // With list entry and ticket both gone, late callbacks for this id find no customer and stop.
  tickets_.erase(id);
}

void CrowdManager::SetScanerCamera(Ref<Camera> camera, int scanType) {
  for (const Ref<AiCharacter>& customer : aiCharacters) customer->ScanLookAt(camera->object(), scanType);
}

void CrowdManager::RemoveScanerCamera() {
  for (const Ref<AiCharacter>& customer : aiCharacters) {
    if (customer) customer->ScanLookAtDisable();  // They may have gone first, with the scene.
  }
}

}  // namespace Orlesk

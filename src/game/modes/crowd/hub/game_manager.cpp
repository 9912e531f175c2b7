/*
 * Sets up the mode's screen and monkey textures, starts the crowd once the intro ends or is
 * skipped, and keeps the star count. Changes to the count go through UpdateStars, which redraws
 * the icons. Reaching the top count brings in a police patrol, and the routine that removes it
 * also sets the stars back to zero.
 */
#include "game/modes/crowd/hub/game_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/device/prefs.h"
#include "engine/scene/random.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/hub/cloth_manager.h"

namespace {

constexpr int kMostStars = 3;
// Seconds.
constexpr float kPoliceStay = 47;

void ApplyStoredTexture(Material& material, const std::vector<TexturePtr>& textures, std::string_view key) {
  const int stored = Prefs::GetInt(key);
  // An index outside the list falls back to the first texture: a stored 5 with 3 textures gives 0.
  // The list must not be empty, or `at` throws.
  material.SetTexture("_BaseMap", textures.at(stored >= 0 && stored < std::ssize(textures) ? stored : 0));
  Log("{} {}", key, stored);
}

}  // namespace

std::vector<int> GameManager::UniqueRandomNumbers(int min, int max, int howMany) {
  if (max - min < howMany) {
    throw std::invalid_argument(
        Format("Range {}-{} is too small to have {} unique random numbers.", min, max, howMany));
  }
  std::vector<int> numbers;
  // When the whole range is wanted it is filled directly, as 2, 3, 4 for min 2, max 5; the loop
  // below then has nothing to add. Drawing at random would waste many tries on the last numbers.
  if (max - min == howMany) {
    numbers.resize(howMany);
    std::iota(numbers.begin(), numbers.end(), min);
  }
  // Redraws duplicates. This ends because the range holds more numbers than are asked for.
  while (std::ssize(numbers) < howMany) {
    const int drawn = Random().Range(min, max);
    if (std::ranges::count(numbers, drawn) == 0) numbers.push_back(drawn);
  }
  return numbers;
}

void GameManager::OnStart() {
  SendDesignEvent("land_in_gameplay");
  AskForSmallBanners();
  if (Ads_Manager::instance()) idleAdTime = static_cast<int>(AdIDs().idle_ad_time);
  CallLater("DecreaseTime", 1, [this] { DecreaseTime(); });
  // Must follow the reading of `idleAdTime`, which it prints.
  UpdateAdText();
  ApplyStoredTexture(*monkeyPlayerMat, monkeyPlayerTextures, "PlayerMonkeyTexture");
  ApplyStoredTexture(*kidMonkeyMat, kidMonkeyTextures, "KidMonkeyTexture");
  ResetStars();
  uIManager->ShowUI();
}

void GameManager::UpdateAdText() {
  adDurationText->text = "AD IN : " + UIManager::SecToTimeString(idleAdTime);
}

void GameManager::OnCutSceneComplete() {
  // The player is active before the event fires, so listeners find it in the scene.
  playerTransform->SetActive(true);
  onStartCrowd();
  uIManager->ShowUI();
}

void GameManager::SkipCutscene() {
  if (AdIDs().enableAllAds) AskForInterstitial();
  // Skipping ends the intro by the same path as watching it, so the crowd starts either way.
  OnCutSceneComplete();
}

void GameManager::IncreaseStar() {
  Log("One star increase");
  // At the top count a further star changes nothing, so it can't call a second patrol.
  if (currentStars >= kMostStars) return;
  ++currentStars;
  UpdateStars();
  if (currentStars < kMostStars) return;
  police = policePrefeb->Copy(policePosition->position(), policePosition->rotation());
  StartRoutine(DisablePoliceAI());
}

Routine GameManager::DisablePoliceAI() {
  Log("Police AI Disbled ");
  // Its own reference, because `police` is overwritten if the stars drop and reach the top again
  // during the wait.
  const Ref<SceneObject> patrol = police;
  co_await WaitSeconds(kPoliceStay);
  if (patrol) patrol->Destroy();
  // Runs even if the patrol has already been destroyed.
  ResetStars();
}

void GameManager::DecreaseStar() {
  if (currentStars == 0) return;
  --currentStars;
  UpdateStars();
}

void GameManager::ResetStars() {
  currentStars = 0;
  UpdateStars();
}

void GameManager::UpdateStars() {
  for (int i = 0; i < std::ssize(stars); ++i) {
    // Two stars light icons 0 and 1. Icons beyond the top count stay off, and empty slots are
    // skipped.
    if (stars[i]) stars[i]->SetActive(i < currentStars);
  }
}

Ref<SceneObject> GameManager::GetMissile(int index) const {
  return index >= 0 && index < std::ssize(missiles) ? missiles[index] : nullptr;
}

void GameManager::PlayerDefaultLookAt() { playerBody().CameraLookAt(2, playerDefaultLookAt); }

// The ClothManager must sit on the hub's own object, since the result is dereferenced at once.
ClothManager& GameManager::clothManager() const { return *Get<ClothManager>(); }

FirstPersonController& GameManager::playerBody() const {
  return *playerTransform->Get<FirstPersonController>();
}

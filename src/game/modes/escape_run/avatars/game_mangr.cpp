/*
 * Shows one of the player's bodies, dresses it, and replaces a skinned prop with a baked mesh.
 * OnStart reads the stored choice, and SetupAvatar then activates the boy or the girl, which shows
 * the body first and applies the costume second. A costume sets six materials and switches on the
 * props of one name. A prop with a skinned renderer is baked into a child holder, and
 * trackedBakedMeshes remembers each bake so that it can be let go when the prop is baked again or
 * the component is destroyed.
 */
#include "game/modes/escape_run/avatars/game_mangr.h"

#include <array>

#include "engine/device/prefs.h"
#include "game/app/ads/ads_manager.h"

namespace {

constexpr char kHolderName[] = "BakedMeshHolder";

// In the order of the costume's materials.
using Parts = std::array<Ref<SkinnedMeshRenderer>, 6>;

void Dress(const Parts& parts, const GameMangr::BoysMaterials& costume) {
  // Paired with the parts by position, so this order, that of Parts and that of the callers' lists
  // must stay the same: right leg, left leg, head, body, right arm, left arm.
  const MaterialPtr materials[] = {costume.leg_right, costume.leg_left,  costume.head,
                                   costume.body,      costume.arm_right, costume.arm_left};
  for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetMaterial(materials[i]);
}

MeshRenderer& HolderOf(SceneObject& prop) {
  // An existing holder is used again, so repeated bakes of a prop do not pile up children.
  for (SceneObject* child : prop.children()) {
    if (child->name == kHolderName)
      return child->Get<MeshRenderer>() ? *child->Get<MeshRenderer>() : child->Add<MeshRenderer>();
  }
  return prop.AddChild(kHolderName).Add<MeshRenderer>();
}

}  // namespace

void GameMangr::OnStart() {
  // Without an ads manager the stored name is not read and Avatar keeps the value it has, "Boy" by
  // default.
  if (Ads_Manager::instance()) Avatar = Prefs::GetString("Avatar", "Boy");
  selectedAvatarIndex = Prefs::GetInt("SelectedCostume");
  Log("Selected Costume index: {}", selectedAvatarIndex);
  SetupAvatar();
}

void GameMangr::OnDestroy() {
  // The list is emptied up front, and its shares in the meshes end with the loop. A holder may
  // already be gone, hence the test.
  for (const TrackedMesh& baked : std::exchange(trackedBakedMeshes, {})) {
    if (baked.ownerFilter) baked.ownerFilter->mesh = nullptr;
  }
}

void GameMangr::OnApplicationQuit() {
  // Puts the stored choice back to the boy in costume 0, so that it does not carry over to the
  // next launch.
  Prefs::SetString("Avatar", "Boy");
  Prefs::SetInt("SelectedCostume", 0);
  Prefs::Flush();
}

void GameMangr::SetupAvatar() {
  HideBodies();
  // Any name other than "Girl" gives the boy.
  Avatar == "Girl" ? ActivateGirl() : ActivateBoy();
}

void GameMangr::HideBodies() {
  for (const auto& body : {boyPlayer, girlPlayer, newplayer}) {
    if (body) body->SetActive(false);
  }
}

void GameMangr::ShowBody(Ref<SceneObject> shown, const std::shared_ptr<const engine::Avatar>& avatar) {
  for (const auto& body : {boyPlayer, girlPlayer, newplayer}) {
    if (body) body->SetActive(body == shown);
  }
  // With no animator or no avatar, the body is still switched and the animator keeps what it had.
  if (targetAnimator && avatar) targetAnimator->SetAvatar(avatar);
}

void GameMangr::ActivateBoy() {
  ShowBody(boyPlayer, boyAvatar);
  ChangeCostume(selectedAvatarIndex);
  Log("Boy active in gameplay");
}

void GameMangr::ActivateGirl() {
  ShowBody(girlPlayer, girlAvatar);
  ChangeCostumegirl(selectedAvatarIndex);
  Log("Girl active in gameplay");
}

void GameMangr::ActivateNewPlayer() {
  if (!newplayer) return LogWarning(" No new player assigned!");
  ShowBody(newplayer, newchar);
  Log("New player active in gameplay");
}

void GameMangr::ChangeCostume(int index) {
  if (boysMaterials.empty()) return LogError("boysMaterials is EMPTY!");
  if (boysPropsNames.empty()) return LogError("boysPropsNames is EMPTY!");
  // The exchange hands the bad index to the log and sets it to 0 in one go: with 4 costumes, 7 is
  // logged and costume 0 is worn.
  if (index < 0 || index >= std::ssize(boysMaterials))
    LogWarning("Index {} is out of range! Reset to 0", std::exchange(index, 0));
  // Both lists are read with the same index, so a short list of names resets the materials too.
  // With 5 costumes and 3 names, index 4 becomes 0 for both.
  if (index >= std::ssize(boysPropsNames)) {
    LogWarning("Props array is smaller! Reset index to 0");
    index = 0;
  }
  Dress({boyLegRight, boyLegLeft, boyHead, boyBody, boyArmRight, boyArmLeft}, boysMaterials[index]);
  EnableChildByName(*boyPlayer, boysPropsNames[index]);
}

void GameMangr::ChangeCostumegirl(int index) {
  if (girlsMaterials.empty() || girlPropsNames.empty()) return;
  // The same fallback as for the boy, but without a log.
  if (index < 0 || index >= std::ssize(girlsMaterials) || index >= std::ssize(girlPropsNames)) index = 0;
  Dress({girlLegRight, girlLegLeft, girlHead, girlBody, girlArmRight, girlArmLeft}, girlsMaterials[index]);
  EnableChildByName(*girlPlayer, girlPropsNames[index]);
}

void GameMangr::ChangeCostumeWithVideo(int index) {
  // Stored as given; ChangeCostume corrects only its own copy, so the range is checked again
  // whenever the stored index is used.
  selectedAvatarIndex = index;
  ChangeCostume(index);
}

void GameMangr::EnableChildByName(SceneObject& parent, const std::string& childName) {
  // The props of the last costume go off before the new ones go on, so a prop that both share ends
  // up on.
  for (const auto& prop : std::exchange(propsObjects, {})) {
    if (prop) prop->SetActive(false);
  }
  // Inactive objects must be included, since the wanted prop may be switched off, perhaps by the
  // loop above. Every object of that name is enabled, not just the first.
  for (const auto& prop : parent.Subtree(Inactive::Include)) {
    if (prop->name != childName) continue;
    prop->SetActive(true);
    propsObjects.push_back(prop);
    if (const auto skin = prop->Get<SkinnedMeshRenderer>()) Bake(*skin);
  }
}

void GameMangr::Bake(SkinnedMeshRenderer& skin) {
  SceneObject& prop = skin.object();
  // Lets go of the prop's earlier bake before a new one is tracked for the same holder.
  ReleaseBakes(prop);
  MeshRenderer& holder = HolderOf(prop);
  const auto mesh = std::make_shared<Mesh>();
  mesh->name = prop.name + "_bakedMesh";
  // Returning here leaves the skinned renderer enabled, so it is not switched off without a mesh
  // to take its place.
  if (!skin.Bake(*mesh)) return LogWarning("BakeMesh failed for {}: it has no mesh", prop.name);
  holder.mesh = mesh;
  holder.SetMaterial(skin.sharedMaterial());
  trackedBakedMeshes.push_back({mesh, holder});
  // The skin goes off a frame later, when the holder already has its mesh and material.
  StartRoutine(DisableComponentNextFrame(skin));
}

void GameMangr::ReleaseBakes(const SceneObject& prop) {
  // The predicate does work as well as testing: it detaches the mesh and hands it to a routine
  // that keeps it until the end of the frame. That holds because erase_if applies it once to each
  // entry.
  std::erase_if(trackedBakedMeshes, [&](const TrackedMesh& baked) {
    if (!baked.ownerFilter || !baked.ownerFilter->object().IsWithin(prop)) return false;
    baked.ownerFilter->mesh = nullptr;
    StartRoutine(SafeDestroyMeshEndOfFrame(baked.mesh));
    return true;
  });
}

Routine GameMangr::DisableComponentNextFrame(Ref<Component> comp) {
  co_await NextFrame();
  // The component may have been destroyed during the wait.
  if (comp) comp->SetEnabled(false);
}

// A mesh ends with its last owner, which this is until the frame has been drawn.
Routine GameMangr::SafeDestroyMeshEndOfFrame(MeshPtr mesh) {
  co_await EndOfFrame();
  mesh.reset();
}

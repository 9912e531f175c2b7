/*
 * Holds the references, costume tables and records by which the escape run picks the player's
 * look, next to the handlers for leaving, restarting and skipping. Avatar and selectedAvatarIndex
 * carry the choice from start to activation. Materials and prop names are parallel lists for each
 * body, read with one index. The props shown and the meshes baked are recorded so that the next
 * costume change can undo them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/component.h"
#include "game/modes/escape_run/progress/respawn_counter.h"

// The player's three bodies and their costumes, and what the run's panel buttons do.
class GameMangr : public Component, public RespawnCounter {
 public:
  struct BoysMaterials {
    MaterialPtr leg_right, leg_left, head, body, arm_right, arm_left;
  };
  using GirlsMaterials = BoysMaterials;

  // Ties a baked mesh to the renderer that shows it. The mesh is shared with that renderer, which
  // may be gone before this entry is.
  struct TrackedMesh {
    MeshPtr mesh;
    Ref<MeshRenderer> ownerFilter;
  };

  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void home();
  void restart();
  void skipad();
  void ResetGameToStart();

  void SetupAvatar();
  void ActivateBoy();
  void ActivateGirl();
  // Applies no costume, unlike the other two. Without a newplayer it only warns and leaves the
  // bodies as they are.
  void ActivateNewPlayer();
  void HideBodies();
  void ChangeCostume(int index);  // The boy's.
  void ChangeCostumegirl(int index);
  // Also stores the index, so a later activation of either body starts from it.
  void ChangeCostumeWithVideo(int index);
  // Puts the stored costume on the boy again, at once.
  void ChangeCostumeWithDelay() { ChangeCostume(selectedAvatarIndex); }
  void EnableChildByName(SceneObject& parent, const std::string& childName);
  Routine DisableComponentNextFrame(Ref<Component> comp);
  Routine SafeDestroyMeshEndOfFrame(MeshPtr mesh);

  Ref<SceneObject> boyPlayer, girlPlayer, newplayer;  // The last may be left out.
  Ref<Animator> targetAnimator;
  std::shared_ptr<const engine::Avatar> boyAvatar, girlAvatar, newchar;
  Ref<SkinnedMeshRenderer> boyLegRight, boyLegLeft, boyHead, boyBody, boyArmRight, boyArmLeft;
  std::vector<BoysMaterials> boysMaterials;
  Ref<SkinnedMeshRenderer> girlLegRight, girlLegLeft, girlHead, girlBody, girlArmRight, girlArmLeft;
  std::vector<GirlsMaterials> girlsMaterials;
  std::string Avatar = "Boy";
  int selectedAvatarIndex = 0;  // The costume that a body is activated in.
  // Matched to the materials by index. An index beyond the end of a list falls back to 0.
  std::vector<std::string> girlPropsNames, boysPropsNames;
  std::vector<TrackedMesh> trackedBakedMeshes;
  std::vector<Ref<SceneObject>> propsObjects;

 private:
  void ShowBody(Ref<SceneObject> body, const std::shared_ptr<const engine::Avatar>& avatar);
  void ReleaseBakes(const SceneObject& prop);
  void Bake(SkinnedMeshRenderer& skin);
};

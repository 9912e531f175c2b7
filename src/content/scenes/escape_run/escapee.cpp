/*
 * Gives the character three bodies, a boy, a girl and a robot, and records their parts, costumes
 * and avatars in GameMangr. AddCharacter is handed AddBodies as a callback, and AddEscapee then
 * sets the animator to the boy's avatar, as his is the one body left active. SettleCharacter
 * stands apart from the building and is used whenever the player is placed or the fail panel
 * switches.
 */
#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/scenes/escape_run/escape_run.h"
#include "game/core/locomotion/locomotion_controller.h"
#include "game/modes/escape_run/extras/player.h"
#include "game/parkour/parkour_controller.h"

namespace content {
namespace {

std::vector<GameMangr::BoysMaterials> CostumeTable(const CostumedFigure& figure) {
  std::vector<GameMangr::BoysMaterials> table;
  // One row per costume with the same material in all six slots, so two materials give two rows of
  // six.
  for (const MaterialPtr& all : figure.materials) table.push_back({all, all, all, all, all, all});
  return table;
}

std::shared_ptr<const Avatar> AvatarOf(const SceneObject& body) {
  return std::make_shared<Avatar>(Avatar{body.name});
}

void AddBodies(GameMangr& looks, SceneObject& root) {
  const CostumedFigure boy = AddCostumedFigure(root, "Boy", BoyCostumes());
  looks.boyPlayer = boy.body;
  // Paired by position alone, so the order must match the figure's parts: right leg, left leg,
  // head, body, right arm, left arm.
  std::tie(looks.boyLegRight, looks.boyLegLeft, looks.boyHead, looks.boyBody, looks.boyArmRight,
           looks.boyArmLeft) = std::tuple_cat(boy.parts);
  looks.boysMaterials = CostumeTable(boy);
  looks.boysPropsNames = boy.propNames;
  looks.boyAvatar = AvatarOf(*boy.body);

  const CostumedFigure girl = AddCostumedFigure(root, "Girl", GirlCostumes());
  looks.girlPlayer = girl.body;
  std::tie(looks.girlLegRight, looks.girlLegLeft, looks.girlHead, looks.girlBody, looks.girlArmRight,
           looks.girlArmLeft) = std::tuple_cat(girl.parts);
  looks.girlsMaterials = CostumeTable(girl);
  looks.girlPropsNames = girl.propNames;
  looks.girlAvatar = AvatarOf(*girl.body);

  looks.newplayer = AddFigure(root, "Robot", RobotLook());
  looks.newchar = AvatarOf(*looks.newplayer);
  for (const auto& waiting : {looks.girlPlayer, looks.newplayer}) waiting->SetActive(false);

  PlayerRides& rides = root.Add<PlayerRides>();
  rides.boy = boy.body;
  rides.girl = girl.body;
}

}  // namespace

Character AddEscapee(GameMangr& looks, const Pose& start) {
  const Character player = AddCharacter(start.position, EulerAngles(start.rotation).y,
                                        {.addFigures = [&](SceneObject& root) { AddBodies(looks, root); }});
  looks.targetAnimator = player.body.Get<Animator>();
  // Reads what AddBodies stored, so it can only follow AddCharacter.
  looks.targetAnimator->SetAvatar(looks.boyAvatar);
  return player;
}

void SettleCharacter(SceneObject& body, Kelvo_ThirdPerson::CameraController& camera) {
  body.Get<Kelvo_ParkourSystem::ParkourController>()->CancelMoves();
  body.Get<Kelvo_ThirdPerson::LocomotionController>()->StandStill();
  // Both yaw fields take the body's heading, so that they agree.
  camera.rotationY = camera.yRot = body.eulerAngles().y;
}

}  // namespace content

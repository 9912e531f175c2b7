/*
 * Sets up the queue at the club door: a single object whose CrowdManager receives the customer
 * template, the outfits, the route, the voice lines and the goods that customers may hide.
 * AddQueue registers the manager with the hub and then fills it in step by step. The player's body
 * and camera must already be in the hub, because the customer template is made from that camera's
 * object.
 */
#include "content/art/club/things.h"
#include "content/art/club/voices.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/club_door/club_door.h"
#include "content/scenes/club_door/customer.h"
#include "content/scenes/club_door/items.h"
#include "content/templates/outfits/presets.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/customers/crowd_manager.h"

namespace content::club_door {
namespace {

using namespace Orlesk;

// Each stop is an empty child of the queue's object at height 0, so the whole route moves with
// that object. The heading is a yaw in degrees and stays 0 where none is given.
void LayOutRoute(CrowdManager& queue) {
  const auto point = [&](const char* name, float x, float z, float heading = 0) -> SceneObject& {
    return queue.object().AddChild(name, {x, 0, z}, Yaw(heading));
  };
  queue.spawnPointTransform = point("Spawn", -12.4f, 11.2f, 120);
  // The order counts: the front comes first. Both ends share z 6.3 and lie 1.2 apart in x, so the
  // line runs west, away from the turn.
  queue.lineStopPointTransform = {point("Front of the line", -3.4f, 6.3f, 105),
                                  point("Back of the line", -4.6f, 6.3f, 105)};
  queue.checkingTurnPointTransform = point("Turn", -1.5f, 6.2f);
  queue.checkingPointTransform = {point("Inspection", 0, 4.5f)};
  // The door marker stands 0.4 in front of the facade at z 8, and the next one 3.3 behind it.
  queue.clubPointTransform = point("Door", 0, 7.6f);
  queue.innerClubPointTransform = point("Inside", 0, 11.3f);
  queue.exitPointTransform = point("Exit", -3.5f, 2.8f);
  queue.leavePointTransform = point("Gone", -17, 1);
}

void GiveVoices(CrowdManager& queue) {
  // Pairs each list of the manager with the key of its lines. The first half of a pair is a
  // reference, so nothing is copied here and the pairs are good only while the queue lives.
  const std::pair<VoiceList&, const char*> lists[] = {{queue.friendlyVoiceOvers, "friendly"},
                                                      {queue.acceptVoiceOvers, "accept"},
                                                      {queue.rejectVoiceOvers, "reject"},
                                                      {queue.punchVoiceOvers, "punch"},
                                                      {queue.grabTopVoiceOvers, "grabTop"},
                                                      {queue.wearTopVoiceOvers, "wearTop"},
                                                      {queue.grabBottomVoiceOvers, "grabBottom"},
                                                      {queue.wearBottomVoiceOvers, "wearBottom"},
                                                      {queue.grabHatVoiceOvers, "grabHat"},
                                                      {queue.wearHatVoiceOvers, "wearHat"},
                                                      {queue.grabFaceVoiceOvers, "grabFace"},
                                                      {queue.wearFaceVoiceOvers, "wearFace"},
                                                      {queue.grabFeetVoiceOvers, "grabFeet"},
                                                      {queue.wearFeetVoiceOvers, "wearFeet"},
                                                      {queue.grabHairsVoiceOvers, "grabHairs"},
                                                      {queue.wearHairsVoiceOvers, "wearHairs"},
                                                      {queue.noiseVoiceOvers, "noise"},
                                                      {queue.noiseRobotVoiceOvers, "noiseRobot"},
                                                      {queue.missileSitVoiceOver, "missileSit"},
                                                      {queue.missileLaunchVoiceOver, "missileLaunch"},
                                                      {queue.missileLandVoiceOver, "missileLand"},
                                                      {queue.missileLandRobotVoiceOver, "missileLandRobot"}};
  // The pairs are const, but a reference member does not pass that on, so this assignment writes
  // straight into the manager's own lists.
  for (const auto& [list, occasion] : lists) list = LinesFor(occasion);
}

// The template takes its name from the mesh, so the mesh must not be null. The item is returned so
// that a caller can add to it, as GiveContraband does for the dynamite.
InteractableItem& Contraband(const MeshPtr& mesh, int price) {
  InteractableItem& item =
      MakeItem(SceneObject::CreateTemplate(mesh->name), mesh, "Sell it at the green till");
  item.sellPrice = price;
  return item;
}

void GiveContraband(CrowdManager& queue) {
  using enum InteractableHideType;
  // Made ahead of the list because it needs a further step before its object is entered there.
  InteractableItem& dynamite = Contraband(things::Dynamite(), 60);
  MakeExplosive(dynamite, {0.02f, 0.14f, 0});
  // This is a list and not a map: Chest occurs twice, once with the gold bar and once with the
  // dynamite.
  queue.bodyHideInteractables = {{Chest, Contraband(things::GoldBar(), 250).object()},
                                 {Hands, Contraband(things::Fish(), 8).object()},
                                 {Pockets, Contraband(things::Flask(), 35).object()},
                                 {Chest, dynamite.object()},
                                 {RightHand, Contraband(things::Lollipop(), 3).object()},
                                 {LeftHand, Contraband(things::Duck(), 12).object()}};
}

}  // namespace

void AddQueue(GameManager& hub) {
  SceneObject& object = SceneObject::Create("Queue");
  AddRoutedSource(object, mix::Bus::Voice);
  CrowdManager& queue = object.Add<CrowdManager>();
  hub.crowdManager = queue;
  // Takes the camera from the hub, so AddQueue has to run after the player is set up.
  queue.customerTemplate = CustomerTemplate(hub.playerBody().playerCamera->object());
  queue.vornObjects = Presets();
  LayOutRoute(queue);
  GiveVoices(queue);
  GiveContraband(queue);
}

}  // namespace content::club_door

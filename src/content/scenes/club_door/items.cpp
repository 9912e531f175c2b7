/*
 * Turns plain objects into things the player can pick up, throw, blow up or break. MakeItem comes
 * first, because it creates the body and colliders that the other functions read; they then add
 * one trait each to the finished item. Effects, fuse and shards are attached in advance, so that
 * the game only has to switch them on.
 */
#include "content/scenes/club_door/items.h"

#include "content/art/club/club_sounds.h"
#include "content/art/club/effects.h"
#include "content/art/club/things.h"
#include "content/art/layers.h"
#include "content/art/mesh_builder.h"
#include "content/art/props.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/widgets.h"
#include "engine/render/outline.h"
#include "game/app/services/quality_settings_adjuster.h"

namespace content::club_door {

using namespace ui;

InteractableItem& MakeItem(SceneObject& object, const MeshPtr& mesh, std::string task, Quat turn,
                           float scale) {
  constexpr float kAimMargin = 0.12f;
  // Builds a throwaway copy just to measure the mesh as turned and scaled. The model is later
  // shifted by minus this centre, so the object's origin is the middle of the item.
  const Bounds bounds = MeshBuilder().At(kZero, turn, Vec3(scale)).Add(*mesh).Build()->bounds();
  object.tag = kInteractableTag;
  object.Add<Outline>(theme::kGold).SetEnabled(false);
  InteractableItem& item = object.Add<InteractableItem>();
  item.taskString = std::move(task);
  item._rigidbody = object.Add<RigidBody>();
  item._rigidbody->isKinematic = true;
  item._rigidbody->angularDamping = 0.8f;
  // The margin is added to the whole size, so it gives 0.06 on each side: a 0.30 wide item is
  // aimed at as if it were 0.42.
  item._outerCollider = object.Add<BoxCollider>(bounds.size() + kAimMargin).SetTrigger();

  SceneObject& body = object.AddChild("Body");
  body.SetLayer(kLooseItemLayer);
  // At least 4 cm thick each way, so a flat card still has a solid body to land on.
  item._innerCollider = body.Add<BoxCollider>(Max(bounds.size(), Vec3(0.04f)));
  AddModel(body, "Model", mesh, -bounds.center, turn).SetLocalScale(Vec3(scale));

  ThrowAt(item, 7.5f);
  item.pickedOffset = {-0.03f, 0.06f, 0.05f};  // In the glove's grip.
  // Comes to 0.26 over the diagonal, capped at 0.8: a diagonal of 0.52 is halved, while one of 0.2
  // would give 1.3 and is cut to 0.8.
  item.pickedScale =
      Vec3(std::min(0.2f / Length(bounds.size()) * 1.3f, 0.8f));  // Big or small, it fits a glove.
  return item;
}

// The force acts for one physics step, so it is given by the speed it leaves the hand at, in metres a
// second: 50 newtons for one step would toss a 1 kg item at 1.7 m/s, to land at the player's feet.
void ThrowAt(InteractableItem& item, float speed) {
  // Reads the mass as it is now, so call this again after changing it.
  item.throwForce = item._rigidbody->mass * speed / QualitySettingsAdjuster::kPhysicsStep;
}

InteractableItem& SetDown(InteractableItem& item) {
  // The origin is the item's middle, so half the height brings its underside to the point. Call it
  // once: each call lifts the item again.
  item.object().Translate(kUp * item._innerCollider->bounds().extents.y);
  return item;
}

void MakeExplosive(InteractableItem& item, Vec3 fuseTip) {
  item.isExplosive = true;
  item.hitEffect = false;  // Its blast does the hitting.
  ThrowAt(item, 3);        // Use rolls it away, gently.
  AddRoutedSource(item.object(), mix::Bus::Effects, club_sounds::Explosion());
  item._destroyParticels = effects::AddFireball(item.object(), 0.9f);
  item._fuseParticels = effects::AddFlame(item.object(), fuseTip, kUp, 0.16f);
  SceneObject& fuse = item._fuseParticels->object();
  // Switched off before the hiss is added, so playOnEnable starts nothing yet; switching the fuse
  // on later brings flame and sound together.
  fuse.SetActive(false);
  AudioSource& hiss = AddRoutedSource(fuse, mix::Bus::Effects, club_sounds::Hiss());
  hiss.loop = hiss.playOnEnable = true;
}

void MakeFragile(InteractableItem& item, Color color) {
  item.isFragile = true;
  // MakeExplosive fills the same field, so on one item the later call wins.
  item._destroyParticels = effects::AddPuff(item.object(), color);
  item.picesRigidBodys = AddShards(item.object(), color);
}

void LockBehindVideo(InteractableItem& item) {
  SceneObject& sign = item.object().AddChild("Lock", kUp * 0.45f);
  // 120 units at 0.003 make a sign 0.36 across.
  sign.Add<WorldCanvas>(Vec2{120, 120}, 0.003f);
  ADCanvasIntractable& lock = sign.Add<ADCanvasIntractable>();
  SceneObject& back = AddImage(sign, "Back", Box::Fill(), theme::DiscSprite(), theme::kNight).object();
  lock.fillImage = AddImage(back, "Ring", Box::Fill(), theme::RingSprite(), theme::kGo);
  lock.fillImage->fillKind = Image::FillKind::Radial;
  lock.adIcon = AddIcon(sign, Box::Fill(26, 26), Icon::Video);
  lock.adTimeText = AddTitle(sign, Box::Fill(), "", 42);
  lock.interractable = item;
  item.adCanvasIntract = lock;
  item.isRewardedAdUnlock = true;
}

std::vector<Ref<RigidBody>> AddShards(SceneObject& parent, Color color) {
  const MeshPtr mesh = things::Shard(color);
  std::vector<Ref<RigidBody>> shards;
  // Five shards, 72 degrees apart, make an even ring 0.07 from the centre.
  for (const float yaw : {0, 72, 144, 216, 288}) {
    SceneObject& shard = AddModel(parent, "Shard", mesh, Yaw(yaw) * kForward * 0.07f, Euler(20, yaw, yaw));
    shard.SetActive(false);
    shard.SetLayer(kLooseItemLayer);
    shard.Add<BoxCollider>(mesh->bounds().size());
    shards.push_back(shard.Add<RigidBody>());
    shards.back()->mass = 0.25f;
  }
  return shards;
}

}  // namespace content::club_door

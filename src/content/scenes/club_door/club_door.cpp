/*
 * Puts the scene together: the street, the navigation, the quality settings and the collision
 * rules come first, then a hub is made and handed to one Add function after another. Each of these
 * fills in its share of the hub, so the GameManager is the state they have in common.
 */
#include "content/scenes/club_door/club_door.h"

#include "content/art/club/club_sounds.h"
#include "content/art/club/effects.h"
#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/sound/music.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/club_door/street.h"
#include "content/templates/services/services.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/queries.h"

namespace content {
namespace club_door {
namespace {

DecalProjector& FaceMarkTemplate(std::string name, MaterialPtr material) {
  return SceneObject::CreateTemplate(std::move(name))
      .Add<DecalProjector>(std::move(material), Vec3{0.24f, 0.24f, 0.2f});
}

void AddNavigation() {
  NavMeshSurface& surface = SceneObject::Create("Navigation").Add<NavMeshSurface>();
  // Opposite corners of the box that the surface covers: 34 wide, 24 deep, and from 1 below the
  // ground to 2.5 above it.
  surface.volume = Bounds::Between({-20, -1, -10}, {14, 2.5f, 14});
  surface.cellSize = 0.2f;
}

}  // namespace

void AddSounds(GameManager& hub) {
  SceneObject& object = SceneObject::Create("Sounds");
  AddRoutedSource(object, mix::Bus::Interface);
  SoundManager& sounds = object.Add<SoundManager>();
  sounds.loopingAudioSource = AddMusic(object, music::Club(), mix::kClubMusicDb);
  sounds.btnClickSfx = sounds::Click();
  sounds.effectClips = club_sounds::EffectTable();
  sounds.sfxMixerGroup = std::make_shared<AudioGroup>(0.8f, mix::Group(mix::Bus::Effects));
  hub.soundManager = sounds;
}

void AddEffects(GameManager& hub) {
  SceneObject& all = SceneObject::Create("Effects");
  hub.hitParticels = effects::AddStarBurst(all, 7, palette::kClimbable);
  hub.hitParticelsBig = {effects::AddStarBurst(all, 22, palette::kClimbable),
                         effects::AddStarBurst(all, 30, palette::kDeadly)};
  hub.missileBlastParicles = effects::AddFireball(all, 1.6f);
  // The explosion's source sits on the fireball's own object, so the fireball has to be made
  // first.
  AddRoutedSource(hub.missileBlastParicles->object(), mix::Bus::Effects, club_sounds::Explosion());
  hub.sellItemDollorParticels = effects::AddBanknotes(all);
  hub.punchDeacals = FaceMarkTemplate("Bruise", effects::BruiseMark());
  hub.blastDeacals = FaceMarkTemplate("Soot", effects::SootMark());
}

}  // namespace club_door

void BuildClubDoor() {
  using namespace club_door;
  BuildClubStreet();
  AddNavigation();
  AddQualityAdjuster(QualitySettingsAdjuster::SceneType::Gameplay);
  // Loose items pass through customers and characters. The loop only touches these two pairs of
  // layers.
  for (const int body : {kCustomerLayer, kCharacterLayer})
    Physics::SetLayersCollide(kLooseItemLayer, body, false);

  GameManager& hub = SceneObject::Create("Hub").Add<GameManager>();
  // The order of the list is the order of building, so a step that reads what another put on the
  // hub has to stand after it. All entries need the same signature, or the list has no single
  // type.
  for (const auto add : {AddSounds, AddEffects, AddHud, AddPlayer, AddCage, AddClothes, AddQueue, AddRides,
                         AddPolice, AddIntro}) {
    add(hub);
  }
}

}  // namespace content

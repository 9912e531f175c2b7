/*
 * Checks which body and costume the escape run's player wears, how triggers and rides change that,
 * and how a premium stand counts towards its unlock. The choices live in Prefs, so a test that
 * wants a stored look writes it before OpenRun starts the game, and others read Prefs afterwards
 * to see what was saved. Triggers are entered by calling their handler with a collider, while
 * removals and timers need frames or time to run before they show.
 */
#include "engine/device/prefs.h"
#include "engine/physics/collider.h"
#include "game/app_world.h"
#include "game/modes/escape_run/avatars/game_mangr.h"
#include "game/modes/escape_run/avatars/look_triggers.h"
#include "game/modes/escape_run/avatars/premium_character.h"
#include "game/modes/escape_run/extras/player.h"

namespace {

// Returns a reference into the running scene, so it is good only as long as the world and that
// scene last. The 1.2 s lets the start finish before a test touches the looks.
GameMangr& OpenRun(AppWorld& world, bool ads) {
  Prefs::SetInt("AdShownForLevel_0", 1);
  content::RegisterContent();
  content::StartGame({"EscapeRun", ads});
  world.Run(1.2f);
  return *Find<GameMangr>();
}

// Works only after OpenRun, since the player is looked up by name in the scene.
Collider& PlayerCollider() { return *FindObject("Player")->Get<Collider>(); }

TEST(Avatars, TheStoredLookIsWornWithItsPropBakedOnce) {
  AppWorld world;
  Prefs::SetString("Avatar", "Girl");
  Prefs::SetInt("SelectedCostume", 2);
  GameMangr& looks = OpenRun(world, true);
  EXPECT_TRUE(looks.girlPlayer->activeSelf() && !looks.boyPlayer->activeSelf());
  EXPECT_EQ(looks.girlHead->sharedMaterial(), looks.girlsMaterials[2].head);
  const Ref<SceneObject> prop = looks.propsObjects.at(0);
  EXPECT_EQ(prop->name, looks.girlPropsNames[2]);
  // The skinned renderer is off because a baked mesh, held by the prop's single child, is drawn in
  // its place.
  EXPECT_FALSE(prop->Get<SkinnedMeshRenderer>()->enabled());

  // A weak pointer watches the first bake without keeping it alive. Putting the same costume on
  // again must replace that mesh and not add a second, and the old one goes only when a frame has
  // passed.
  const std::weak_ptr<const Mesh> first = looks.trackedBakedMeshes.at(0).mesh;
  looks.ChangeCostumegirl(2);
  EXPECT_FALSE(first.expired());
  world.Frames();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(looks.trackedBakedMeshes.size(), 1);
  EXPECT_EQ(prop->children().size(), 1);

  // This is the boy's costume call, so the girl's prop has to be hidden, and the index falls back
  // to 0 with a message.
  looks.ChangeCostume(7);
  EXPECT_EQ(world.CountLogged("Index 7 is out of range! Reset to 0"), 1);
  EXPECT_FALSE(prop->activeSelf());
}

TEST(Avatars, OnlyAChosenCostumeOutlastsAChangeOfBody) {
  AppWorld world;
  GameMangr& looks = OpenRun(world, false);
  looks.ChangeCostumeWithVideo(2);
  // This costume is only put on, while the one before it was chosen. After the change to the girl
  // and back the boy must wear 2 again, not 1.
  looks.ChangeCostume(1);
  looks.ActivateGirl();
  looks.ActivateBoy();
  EXPECT_EQ(looks.boyBody->sharedMaterial(), looks.boysMaterials[2].body);
}

TEST(Avatars, ACostumeTriggerWorksOnceAndThenHides) {
  AppWorld world;
  GameMangr& looks = OpenRun(world, false);
  CostumeTrigger& trigger = *FindObject("Alley cat")->Get<CostumeTrigger>();
  // Both entries come before any time has passed, so the trigger is still there for the second one
  // and has to know by itself that it was used.
  for (int entry = 0; entry < 2; ++entry) trigger.OnTriggerEnter(PlayerCollider());
  world.Run(0.25f);
  EXPECT_EQ(world.CountLogged("Girl costume 1 applied"), 1);
  EXPECT_EQ(Prefs::GetString("Avatar"), "Girl");
  EXPECT_EQ(looks.targetAnimator->avatar(), looks.girlAvatar);
  EXPECT_EQ(looks.selectedAvatarIndex, 0);
  EXPECT_FALSE(trigger.object().activeSelf());
}

TEST(Avatars, AnythingEnteringASwitchGetsAnAdButOnlyThePlayerIsSwitched) {
  AppWorld world;
  GameMangr& looks = OpenRun(world, true);
  CharacterSwitchTrigger& trigger = *Find<CharacterSwitchTrigger>();
  // The crate brings up the ad, which suspends the world, but the boy stays. The trigger must
  // still work for the player afterwards.
  trigger.OnTriggerEnter(SceneObject::Create("Crate").Add<BoxCollider>());
  EXPECT_TRUE(world.suspended() && looks.boyPlayer->activeSelf());
  trigger.OnTriggerEnter(PlayerCollider());
  EXPECT_TRUE(looks.newplayer->activeSelf() && !looks.boyPlayer->activeSelf());
  EXPECT_TRUE(Near(looks.newplayer->position(), looks.boyPlayer->position()));
  EXPECT_EQ(Prefs::GetString("ActiveCharacter"), "Robot");
}

TEST(PlayerRides, CancellingPutsTheBodiesBack) {
  AppWorld world;
  OpenRun(world, false);
  PlayerRides& rides = *PlayerRides::instance();
  // The cart stands away from the rides object, so the boy, who hangs on it, has visibly moved if
  // he ends at the object's position.
  SceneObject& cart = SceneObject::Create("Cart", kOne);
  rides.rides = {{cart}};
  rides.unrideBtn = SceneObject::Create("Get off");
  rides.boy->SetParent(cart, Keep::LocalPose);
  rides.riding = true;
  rides.CancelRide();
  world.Frames();
  EXPECT_FALSE(cart.activeSelf() || rides.unrideBtn->activeSelf());
  EXPECT_TRUE(Near(rides.boy->position(), rides.position()));
}

PremiumCharacter& AddStand(float minutes) {
  PremiumCharacter& stand = SceneObject::Create("Stand").Add<PremiumCharacter>();
  // The name becomes part of the Prefs key and the index part of the logged event. Stands made
  // here therefore share one stored count.
  stand.characterName = "Ace";
  stand.characterIndex = 2;
  stand.unlockTimeMinutes = minutes;
  stand.infoPanel = stand.object().AddChild("Info");
  stand.timeText = stand.object().Add<WorldText>();
  return stand;
}

TEST(PremiumStand, CountsOneRewardASecond) {
  AppWorld world;
  world.StartServices(R"({"UseOppenAppAds": false})");
  Prefs::SetInt("PremiumCharacter_Ace", 8);
  Prefs::SetInt("Hack", 1);
  PremiumCharacter& stand = AddStand(90);
  // The calls are 0.6 s apart. The first counts, the second comes too soon, and the third, 1.2 s
  // after the first, makes it 10. The fifth would be late enough again, but the count stops at 10.
  for (const int watched : {9, 9, 10, 10, 10}) {
    world.Run(0.6f);
    stand.WatchVideo();
    EXPECT_EQ(Prefs::GetInt("PremiumCharacter_Ace"), watched);
  }
  EXPECT_EQ(world.CountLogged("premium_avatar_2_rv9of10") + world.CountLogged("premium_avatar_2_unlocked"),
            2);
  EXPECT_FALSE(stand.infoPanel->activeSelf());
}

TEST(PremiumStand, CountsDownToItsUnlock) {
  TestWorld world;
  PremiumCharacter &soon = AddStand(1.5f), &late = AddStand(90);
  late.spriteRenderer = late.object().AddChild("Fill").Add<SpriteRenderer>();
  late.StartRoutine(late.FillOverTime(2));
  world.Run(0.5f);
  // After half a second 89.5 s are left, shown rounded down as 01:29. The other stand has 5399.5 s
  // left, and hours appear in its text.
  EXPECT_EQ(soon.timeText->text, "Unlocking in  01:29");
  EXPECT_EQ(late.timeText->text, "Unlocking in  01:29:59");
  // Half a second of a two second fill is a quarter.
  EXPECT_NEAR(late.spriteRenderer->ownMaterial()->GetFloat("_Fill"), 0.25f, 0.02f);
  // This brings the total to 90.1 s, just past the minute and a half, and time alone fills the
  // count to 10.
  world.Run(89.6f);
  EXPECT_EQ(Prefs::GetInt("PremiumCharacter_Ace"), 10);
  EXPECT_FALSE(soon.infoPanel->activeSelf() || late.spriteRenderer->object().activeSelf());
}

}  // namespace

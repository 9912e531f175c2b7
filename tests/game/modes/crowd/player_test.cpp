/*
 * Puts the crowd mode's player through moving, hitting, handling items, dressing guests and using
 * gadgets. Keys go into the InputFeed through Hold and Press, while StandBefore places the body
 * and aims the camera so that the player's detection has something to find. The usual order is
 * therefore to stand, let time run, press, and then look at PlayerDetection, the item or the
 * guest. Where aiming or input is beside the point, a test sets the player's fields directly.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "game/modes/crowd/club.h"
#include "game/modes/crowd/gadgets/sling_shot.h"
#include "game/modes/crowd/gadgets/trajectory.h"
#include "game/modes/crowd/gadgets/trumpet.h"
#include "game/modes/crowd/hub/cloth_manager.h"
#include "game/modes/crowd/player/hand_hits.h"
#include "game/modes/crowd/player/player_detection.h"

namespace {

using namespace Orlesk;
using enum KeyCode;

// The key stays as it was set after this returns. Tests use that to stack keys, such as W with
// LeftShift, and have to let go of a key with a second call.
void Hold(Club& club, KeyCode key, bool down, float seconds = 0.1f) {
  InputFeed::Key(key, down);
  club.Run(seconds);
}

// The longer wait after the release gives the action time to play out before anything is checked.
void Press(Club& club, KeyCode key) {
  Hold(club, key, true);
  Hold(club, key, false, 0.4f);
}

// Hangs the player in the air before `point`, looking at it.
void StandBefore(Club& club, Vec3 point, Vec3 offset = {0, 0, -1.1f}) {
  FirstPersonController& body = club.hub().playerBody();
  // The body stands at height 1 whatever the height of the point and only turns towards it;
  // looking up or down is left to the pitch.
  body.object().SetPose({WithY(point + offset, 1), LookRotation(-offset)});
  // The pitch is worked out after the move because the camera travels with the body. DeltaAngle
  // turns an angle such as 350 into -10, so looking up gives a small negative pitch.
  body.pitch = DeltaAngle(0, EulerAngles(LookRotation(point - body.playerCamera->position())).x);
  club.Run(0.2f);
}

TEST(Body, OnFootItWalksSprintsJumpsAndStandsUpOnce) {
  Club club;
  FirstPersonController& body = club.hub().playerBody();
  // The body flies by default, so flight is switched off and gravity on, and OnStart is called
  // again once the walking settings are in place.
  body.enableFly = false;
  body.enableSprint = body.useSprintBar = body.enableJump = body.enableCrouch = body.rb->useGravity = true;
  body.rb->linearDamping = 0;
  body.OnStart();
  body.object().SetPose({{-17, 1, 1}, Yaw(90)});
  // Only the level part counts, so jumping or falling does not change the reading.
  const auto speed = [&] { return Length(Flat(body.rb->velocity)); };

  Hold(club, LeftControl, true);
  Hold(club, W, true, 1);
  EXPECT_NEAR(speed(), 2.5f, 0.1f);
  // Sprinting ends the crouch while LeftControl is still down. Letting go of that key later must
  // not stand the body up a second time, which is why the walk is expected back at 5 and no
  // faster.
  Hold(club, LeftShift, true, 0.5f);
  EXPECT_NEAR(speed(), 7, 0.1f);
  EXPECT_GT(body.playerCamera->fieldOfView, 75);
  Hold(club, LeftShift, false);
  Hold(club, LeftControl, false, 0.5f);
  EXPECT_NEAR(speed(), 5, 0.1f);
  Hold(club, Space, true, 0.4f);
  EXPECT_GT(body.position().y, 1.8f);

  // W is still held. The breath lasts for half of the 0.4 s, after which the speed drops to 5.
  // With LeftShift kept down, sprinting comes back by itself within the next 0.45 s.
  body.sprintRemaining = 0.2f;
  Hold(club, LeftShift, true, 0.4f);
  EXPECT_NEAR(speed(), 5, 0.1f) << "out of breath";
  club.Run(0.45f);
  EXPECT_NEAR(speed(), 7, 0.1f);
}

// Reads the body's height where each physics step ends.
struct StepWatch : Component {
  Routine Watch(Ref<SceneObject> body) {
    for (;;) {
      // Waiting for the physics step and not for the frame also catches an overshoot that is put
      // right before the frame ends.
      co_await NextPhysicsStep();
      lowest = std::min(lowest, body->position().y);
      highest = std::max(highest, body->position().y);
    }
  }
  // Both start beyond any real height, so the first reading replaces them.
  float lowest = 1e9f, highest = -1e9f;
};

TEST(Body, FliesNoHigherOrLowerThanItsBandAtAnyRate) {
  for (const float fps : {20.0f, 37.0f, 60.0f, 144.0f}) {
    Club club;
    club.fps = fps;
    FirstPersonController& body = club.hub().playerBody();
    StepWatch& watch = SceneObject::Create("Watch").Add<StepWatch>();
    watch.StartRoutine(watch.Watch(body.object()));
    Hold(club, Space, true, 2);
    // The first check shows that the limit is really reached, the second, far tighter one that no
    // step went past it. The same pair is used for the lower limit.
    EXPECT_NEAR(watch.highest, body.maxFlyHeight, 0.01f) << fps << " fps";
    EXPECT_LE(watch.highest, body.maxFlyHeight + 1e-4f) << fps << " fps";
    Hold(club, Space, false);
    Hold(club, LeftControl, true, 2);
    EXPECT_NEAR(watch.lowest, body.minFlyHeight, 0.01f) << fps << " fps";
    EXPECT_GE(watch.lowest, body.minFlyHeight - 1e-4f) << fps << " fps";
    Hold(club, LeftControl, false);
  }
}

TEST(Body, TiltsItsWingsNoFurtherThanTheirLimitAndLooksWhereItIsTold) {
  Club club;
  FirstPersonController& body = club.hub().playerBody();
  body.wings = body.object().AddChild("Wings");
  // So strong a tilt would go well past the limit, which leaves maxTiltAngle to decide the result.
  body.tiltStrength = 100;
  Hold(club, D, true, 0.5f);
  // Extra updates with no time run in between let the eased tilt settle.
  for (int frame = 0; frame < 120; ++frame) body.UpdateWingTilt();
  EXPECT_NEAR(body.wings->localEulerAngles().y, body.maxTiltAngle, 0.1f);
  Hold(club, D, false);

  club.hub().PlayerDefaultLookAt();
  club.Run(2.1f);
  const Vec3 toTarget = club.hub().playerDefaultLookAt->position() - body.playerCamera->position();
  EXPECT_LT(Angle(body.playerCamera->forward(), toTarget), 2);
  // The forced look has to end by itself, as the flag would otherwise stay set after the camera
  // has arrived.
  EXPECT_FALSE(body.isCameraForceTolook);
}

TEST(Hands, EveryNinthSlapAndEverySecondLoadedPunchKnocksDown) {
  const struct {
    bool slaps, loaded;
    // A value of 13 means that no blow knocks down: the loop ends there after twelve blows without
    // a break. Otherwise it breaks on the blow that did it, so a fall at the ninth leaves blows at
    // 9.
    int knocksDownAt;
  } cases[] = {{true, false, 9}, {false, true, 2}, {false, false, 13}};
  for (const auto& [slaps, loaded, knocksDownAt] : cases) {
    Club club;
    const Club::Guest guest = club.Next();
    PlayerDetection& player = *PlayerDetection::ins;
    player.handsAnimation->isRightHandBusy = loaded;
    // The target is put in directly, so no aiming is needed and the blows all go to the same
    // guest.
    player._detector->detectedOnhit = guest->Hips->Get<OnHit>();
    HandsAnimationEvents& hand = *player.handsAnimation->rightHandAnim->Get<HandsAnimationEvents>();
    int blows = 1;
    for (; blows < 13; ++blows) {
      slaps ? hand.Slap_Out() : hand.Punch();
      if (guest->currentState == Club::State::Regdoll) break;
    }
    EXPECT_EQ(blows, knocksDownAt);
  }
}

TEST(Hands, ATriggerOnTheHandLandsOneBlowHoweverManyPartsItTouches) {
  Club club;
  const Club::Guest guest = club.Next();
  StandBefore(club, guest->position() + kUp * 1.2f);
  PlayerDetection::ins->isPunching = true;
  SceneObject& fist = SceneObject::Create("Fist", guest->Hips->position());
  fist.SetLayer(kUnqueriedLayer);
  fist.Add<SphereCollider>(0.3f).SetTrigger();
  const HandHitCollider& hand = fist.Add<HandHitCollider>();
  club.Run(0.1f);
  // Several body parts are inside the trigger at once, yet only one punch is logged.
  EXPECT_GT(hand.colliderCount, 1);
  EXPECT_EQ(club.CountLogged("Punch Force "), 1);
  // Leaving must take off as many colliders as entering added, or the count would not get back to
  // 0.
  fist.Translate(kUp * 5.0f);
  club.Run(0.1f);
  EXPECT_EQ(hand.colliderCount, 0);
}

TEST(Items, ALockOpensAfterThreeSecondsAndClosesFiveMinutesLater) {
  Club club;
  InteractableItem& pan = *FindObject("Golden pan")->Get<InteractableItem>();
  ADCanvasIntractable& lock = *pan.adCanvasIntract;
  lock.adCalled = true;  // As after a video that was never shown.
  StandBefore(club, pan.position(), kLeft);
  // Four seconds is longer than the wait for the lock, but with adCalled still set nothing opens.
  club.Run(4);
  EXPECT_FALSE(club.hud().GrabButtonState());
  // Looking at an empty spot ends the encounter, so coming back to the pan starts a new one that
  // can open the lock.
  StandBefore(club, {4, 3, 4});
  StandBefore(club, pan.position(), kLeft);
  EXPECT_TRUE(club.RunUntil([&] { return !pan.isRewardedAdUnlock; }, 3));
  EXPECT_EQ(lock.adTimeText->text, "04:59");
  StandBefore(club, {4, 3, 4});
  // The value counts up towards 300, so one more second takes it from 299.5 past the five minutes.
  lock.adWaitTimeInSeconds = 299.5f;
  club.Run(1);
  EXPECT_TRUE(pan.isRewardedAdUnlock);
}

TEST(Items, ABoothHandsOutCopiesAndACounterItemComesBack) {
  for (const char* name : {"Tomatoes", "Vase", "Bomb", "Bat"}) {
    Club club;
    const Ref<InteractableItem> item = FindObject(name)->Get<InteractableItem>();
    const Vec3 place = item->position();
    StandBefore(club, place, item->isBoothItem ? kForward : kLeft);
    Press(club, F);
    const Ref<InteractableItem> held = PlayerDetection::ins->equipedIntrectableItem;
    ASSERT_TRUE(held) << name;
    // A booth keeps its own item and hands over a copy. From the counter the player takes the very
    // item.
    EXPECT_EQ(held == item, !item->isBoothItem);
    StandBefore(club, {-5, 1, 0});
    Press(club, item->isExplosive ? C : V);
    club.Run(item->resetTime + (item->isExplosive ? item->waitToExplode : 0) + 1);  // A fuse burns first.
    // The reference turns empty once its object is destroyed. That happens to the booth's copy,
    // while the counter item lives on and must be back in its place, active and ready to be
    // grabbed again.
    EXPECT_EQ(!held, item->isBoothItem);
    EXPECT_TRUE(Near(item->position(), place, 0.03f)) << name;
    EXPECT_TRUE(item->object().activeSelf() && item->_outerCollider->enabled());
  }
}

TEST(Items, UseDoesNothingToAGuestWhoIsGoneOrWithWhatIsNoGarment) {
  Club club;
  const Club::Guest guest = club.Next();
  PlayerDetection& player = *PlayerDetection::ins;
  StandBefore(club, FindObject("Tomatoes")->position(), kForward);
  Press(club, F);
  StandBefore(club, guest->position() + kUp * 1.3f);
  // The wear button is forced on, so the key is tried with tomatoes in the hand, which must not be
  // used up as clothing.
  club.hud().SetWearButtonState(true);
  Press(club, C);
  EXPECT_TRUE(player.equipedIntrectableItem);

  player.equipedIntrectableItem->isMissile = true;
  club.Frames();
  // Detection is switched off before the guest leaves, so the player is not given a new target in
  // the meantime.
  player._isEnabled = false;
  club.queue().SendAICharcterToSky(guest->m_id);
  club.Frames();
  Press(club, C);
  EXPECT_TRUE(player.equipedIntrectableItem);
}

TEST(Items, OneThatIsDestroyedInTheHandFreesIt) {
  Club club;
  PlayerDetection& player = *PlayerDetection::ins;
  StandBefore(club, FindObject("Bat")->position(), kLeft);
  Press(club, F);
  ASSERT_TRUE(player.isWeaponState);
  player.equipedIntrectableItem->object().Destroy();
  club.Frames(2);
  // Both flags have to clear. A right hand left busy would also make later punches count as loaded
  // ones.
  EXPECT_FALSE(player.isWeaponState || player.handsAnimation->isRightHandBusy);
}

TEST(Clothes, APreviewLeavesTheTemplateFitForTheNextGuest) {
  Club club;
  const Club::Guest guest = club.Next();
  ClothManager& clothes = club.hub().clothManager();
  const Ref<SceneObject> worn = guest->outfitSystem->GetOutfit(OutfitType::Feet);
  // The preview is of the very piece the guest wears, so removing it could easily take the worn
  // one with it.
  clothes.GenerateOutfitOutline(OutfitType::Feet, worn->name, guest->object());
  club.Frames(2);
  clothes.RemoveOutfitOutline();
  club.Frames();
  EXPECT_EQ(guest->outfitSystem->GetOutfit(OutfitType::Feet), worn);
  // The flag belongs to the shared templates, and one left cleared by the preview would carry over
  // to the next guest.
  for (const Ref<Outfit>& piece : clothes.allOutfits) EXPECT_TRUE(piece->removeCurrentOutfit);
}

TEST(SlingShot, IgnoresAnUnknownBulletAndDrawsOnlyAnArcThatLands) {
  Club club;
  SlingShot& sling = *Find<SlingShot>(Inactive::Include);
  Trajectory& arc = *Find<Trajectory>(Inactive::Include);
  sling.SetBulletIndex(1);
  // The valid index 1 is set first, so that ignoring -1 and 3 can be told from falling back to
  // bullet 0.
  for (const int index : {-1, 3}) sling.SetBulletIndex(index);
  EXPECT_EQ(sling.currentBullet, sling.bullet[1]);

  arc.object().SetActive(true);
  club.Frames();
  // The points are relative to the sling and the ground is at height 0, so from a height of 1.5
  // the last point would be at -1.5.
  EXPECT_NEAR(arc.lr->points.back().y, -sling.position().y, 0.02f);
  // Far below the ground the arc has nowhere to land, and the result is no points at all.
  sling.object().Translate(kDown * 50.0f);
  EXPECT_TRUE(arc.CalculateArcPoints().empty());
}

TEST(Trumpet, InToggleModeOnlySoundsUntilItIsUsedAgain) {
  Club club;
  Trumpet& trumpet = *Find<Trumpet>(Inactive::Include);
  trumpet.object().SetActive(true);
  trumpet.isToogle = true;
  club.Frames();
  // The first use starts the sound and the second stops it. In neither case may the body's own
  // noise begin.
  for (const bool sounds : {true, false}) {
    trumpet.Shoot();
    EXPECT_EQ(trumpet.audioSource->isPlaying(), sounds);
    EXPECT_FALSE(club.hub().playerBody().m_noisePlaying);
  }
}

}  // namespace

/*
 * Checks the club's guests and the queue that brings them to the door. A test starts a Club,
 * usually takes the guest from Next, strikes, dresses or stamps it, and runs frames until a state
 * is reached or a time limit passes. The ragdoll tests measure skin, colliders and joints against
 * a floor at height 0, and the queue tests ask whether another guest still comes up. The tests of
 * presets and voices call the crowd manager directly and compare what it picks.
 */
#include <gtest/gtest.h>

#include "allocations/allocations.h"
#include "content/templates/outfits/wardrobe.h"
#include "engine/physics/joint.h"
#include "engine/scene/random.h"
#include "game/modes/crowd/club.h"
#include "support/lowest_skin.h"

namespace {

using namespace Orlesk;
using State = Club::State;

// Keeps the lowest that the guest's skin goes for `seconds`.
float LowestOver(Club& club, const Club::Guest& guest, float seconds) {
  float lowest = kInfinity;
  // Two seconds at 60 fps are 120 frames. The rate comes from the club, so the same time is
  // covered at any rate.
  for (int frame = 0; frame < seconds * club.fps; ++frame) {
    club.Frames();
    lowest = std::min(lowest, LowestSkin(guest->object()));
  }
  return lowest;
}

TEST(Customer, StandsOnTheSolesOfWhatItWears) {
  Club club;
  const Club::Guest guest = club.Next();
  club.Run(1);                                                       // The preset has long been worn.
  for (const char* shoes : {"Sneakers", "Platforms", "Sneakers"}) {  // Back down off the platforms.
    content::Piece(OutfitType::Feet, shoes)->object().Copy(guest->object());
    // Gives the new shoes a frame to be put on, so that the change itself is not measured.
    club.Frames();
    EXPECT_NEAR(LowestOver(club, guest, 2), 0, 0.02f) << shoes << " at the door";
  }
}

TEST(Ragdoll, HoldsTogetherUnderTheHardestHitAndComesToRest) {
  for (const Bone bone : {Bone::Head, Bone::Spine, Bone::Hips, Bone::LeftLowerArm, Bone::RightLowerLeg}) {
    // The seed follows the bone, so each case has its own direction of blow, the same in each run.
    Club club(Index(bone) + 1);
    const Club::Guest guest = club.Next();
    // Keeps the guest down for the whole of the 6 s measured below, which getting up would
    // disturb.
    guest->getUpAfterTime = 100;
    // Holds each jointed part with its place in its parent before the blow. A joint that is pulled
    // apart shows as a distance from that place.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> sockets;
    for (const Ref<Joint>& joint : guest->Hips->GetAllInChildren<Joint>()) {
      sockets.emplace_back(joint->object(), joint->object().localPosition());
    }
    Club::Hit(guest, bone, Random().OnUnitSphere() * (guest->slapHitForce * 2),
              true);  // From the end of one's reach.
    float stretch = 0, lowest = 1;
    for (int frame = 0; frame < 360; ++frame) {
      club.Frames();
      for (const auto& [part, socket] : sockets) {
        stretch = std::max(stretch, Distance(part->localPosition(), socket));
        // Takes the centre of the shape, so a part may press a little into the floor but may not
        // sink through it by half.
        lowest = std::min(lowest, part->Get<Collider>()->bounds().center.y);
      }
    }
    EXPECT_LT(stretch, 0.08f) << BoneName(bone);
    EXPECT_GT(lowest, 0) << BoneName(bone);
    // Makes sure that the guest did fall; one still on its feet could pass the other checks.
    EXPECT_LT(guest->Hips->position().y, 0.5f) << BoneName(bone);
    for (const Ref<RigidBody>& body : guest->regdollRigidbodys)
      EXPECT_LT(Length(body->velocity), 0.2f) << BoneName(bone);
  }
}

// From the hit to the first frame of the get-up clip, lying and blending into the clip's first pose: the
// hands and feet, which ride on the forearms and shins, and which the blend swings round.
TEST(Ragdoll, KeepsItsHandsAndFeetOutOfTheFloorWhileItLiesAndRises) {
  // Picks bones by a part of their name, so LowestSkin looks at the skin of hands and feet and
  // leaves out the rest of the body.
  const auto ends = [](const SceneObject& bone) {
    for (const char* part : {"Hand", "Fingers", "Foot", "Toes"})
      if (bone.name.find(part) != std::string::npos) return true;
    return false;
  };
  const struct {
    Bone hit;
    const char* shoes;
  } cases[] = {{Bone::Head, "Sneakers"},         {Bone::Spine, "Sneakers"},         {Bone::Hips, "Sneakers"},
               {Bone::LeftLowerArm, "Sneakers"}, {Bone::RightLowerLeg, "Sneakers"}, {Bone::Head, "Platforms"},
               {Bone::Hips, "Platforms"},        {Bone::RightLowerLeg, "Platforms"}};
  for (const auto& [bone, shoes] : cases) {
    SCOPED_TRACE(Format("{} in {}", BoneName(bone), shoes));
    Club club(Index(bone) + 1);
    const Club::Guest guest = club.Next();
    club.Run(1);  // The preset has long been worn.
    // Fixes the shoes, trousers and top, so that the result does not hang on the preset that the
    // guest came in.
    for (const auto& [slot, name] :
         {std::pair{OutfitType::Feet, shoes}, {OutfitType::Bottom, "Jeans"}, {OutfitType::Top, "TShirt"}})
      content::Piece(slot, name)->object().Copy(guest->object());
    club.Frames();
    Club::Hit(guest, bone, guest->forward() * -guest->slapHitForce, true);
    float lowest = kInfinity;
    while (guest->currentState == State::Regdoll) {
      club.Frames();
      lowest = std::min(lowest, LowestSkin(guest->object(), ends));
      // Gives up on a guest who is still limp when its get-up time reaches 10, instead of looping
      // on.
      ASSERT_LT(guest->m_getUpTime, 10);
    }
    EXPECT_GT(lowest, -0.02f);
  }
}

// A guest floored at the same moment by the same blow lies the same way and picks the same get-up,
// whatever the frame rate.
TEST(Ragdoll, FallsAndRisesTheSameWayAtAnyFrameRate) {
  const struct {
    float towardsFront;  // Of the blow, along the guest's facing.
    bool standsUpFromFront;
  } cases[] = {{-1, true}, {1, false}};
  for (const auto& [towardsFront, standsUpFromFront] : cases) {
    std::vector<Vec3> places;
    for (const float fps : {20.0f, 30.0f, 60.0f, 113.0f, 144.0f}) {
      SCOPED_TRACE(Format("pushed {} at {} fps", towardsFront > 0 ? "from behind" : "from the front", fps));
      Club club(
          1, [] {}, false, fps);
      const Club::Guest guest = club.Next();
      // A guest may reach the door at a slightly different time at each rate. Waiting for the same
      // reading of the clock makes the blow fall at the same moment, to within a frame.
      ASSERT_TRUE(club.RunUntil([] { return Time::now() >= 20; }, 60));
      Club::Hit(guest, Bone::Spine, guest->forward() * (towardsFront * guest->slapHitForce), true);
      ASSERT_TRUE(club.RunUntil([&] { return guest->boneAllignmnet; }, 10));
      // A blow against the guest's facing must give true, and one along it false.
      EXPECT_EQ(guest->standUpFromFront, standsUpFromFront);
      places.push_back(guest->Hips->position());
      // The first entry is the run at 20 fps, so the higher rates are measured against the lowest.
      EXPECT_LT(Distance(places.back(), places.front()), 0.1f);
    }
  }
}

// Limp once in platforms, then floored once they are off: the shapes that it falls on end where its soles
// do, not where the platforms' did.
TEST(Ragdoll, FallsOnTheSolesThatItWearsNow) {
  Club club;
  const Club::Guest guest = club.Next();
  club.Run(1);  // The preset has long been worn.
  const auto feet = [](const SceneObject& bone) {
    return bone.name.find("Foot") != std::string::npos || bone.name.find("Toes") != std::string::npos;
  };
  // Covers the shapes on both feet and on whatever hangs below them, toes included, to match the
  // skin that the filter above picks.
  const auto lowestShape = [&] {
    float lowest = kInfinity;
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
      for (const Ref<Collider>& shape : guest->animator->bone(foot)->GetAllInChildren<Collider>())
        lowest = std::min(lowest, shape->bounds().min().y);
    }
    return lowest;
  };
  const struct {
    const char* shoes;
    bool knocksDown;
  } cases[] = {{"Platforms", false}, {"Sneakers", true}};
  for (const auto& [shoes, knocksDown] : cases) {
    content::Piece(OutfitType::Feet, shoes)->object().Copy(guest->object());
    club.Run(1);
    Club::Hit(guest, Bone::Spine, guest->forward() * -guest->slapHitForce, knocksDown);
    club.Frames();
    // Shapes still sized for the platforms would reach lower than the skin of the sneakers, and
    // the two heights would part.
    EXPECT_NEAR(lowestShape(), LowestSkin(guest->object(), feet), 0.02f) << shoes;
    if (!knocksDown) {  // Back on its feet after the flinch.
      ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::Idle; }, 3));
    }
  }
}

TEST(Ragdoll, BlendsItsPosesWithoutAllocating) {
  Club club;
  const Club::Guest guest = club.Next();
  for (const bool knocksDown : {false, true}) {
    Club::Hit(guest, Bone::Spine, kForward * 50.0f, knocksDown);
    // The two blows blend poses at different times: a flinch during Punch, and a knock-down once
    // the bones are being aligned for the get-up.
    ASSERT_TRUE(club.RunUntil(
        [&] { return knocksDown ? guest->boneAllignmnet : guest->currentState == State::Punch; }, 5));
    // Lets whatever is allocated at the start of a blend happen before the count is taken.
    club.Frames(2);
    const size_t before = Allocations();
    // Calls the guest's own update instead of running frames, so allocations elsewhere in the
    // world do not count.
    for (int i = 0; i < 10; ++i) guest->OnFrame();
    EXPECT_EQ(Allocations(), before);
    club.Run(0.5f);
  }
}

TEST(Customer, MarksAreCappedAndWashedOffOneByOne) {
  Club club;
  const Club::Guest guest = club.Next();
  guest->GeneratePunchDeclas(10);
  const Ref<SceneObject> oldest = guest->decalsPunchList.front();
  // One mark more than the ten that fit: the oldest must go, and the list must stay at ten.
  guest->GeneratePunchDeclas(guest->position());
  club.Frames();
  EXPECT_FALSE(oldest);
  EXPECT_EQ(guest->decalsPunchList.size(), 10u);

  guest->GenerateBlastImpact();
  std::vector<float> goneAt;
  // No frame runs in this loop; each call washes for one step of 1/60 s, so step 30 stands for 0.5
  // s.
  for (int frame = 1; guest->isFaceBlacked; ++frame) {
    guest->OnToolRayCast();
    // Marks left and marks noted add up to six until one more has gone; then the sum falls to five
    // and the time is noted.
    if (guest->decalsBlastList.size() + goneAt.size() < 6) goneAt.push_back(frame / 60.0f);
  }
  // These are 3 s divided by the marks still there at the start, from six down to one: 3/6, 3/5,
  // 3/4, 3/3, 3/2 and 3/1.
  const float expected[] = {0.5f, 0.6f, 0.75f, 1, 1.5f, 3};
  ASSERT_EQ(goneAt.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(goneAt[i], expected[i], 0.02f);
}

TEST(Customer, EyesFollowATargetAndDipWhenItIsClose) {
  Club club;
  const Club::Guest guest = club.Next();
  // With neither the body turning nor the animator posing the head, the eye's pitch can come from
  // its own aiming alone.
  guest->rotationSpeed = 0;
  guest->animator->SetEnabled(false);
  guest->leftEye.xOffset = 10;
  SceneObject& eye = *guest->leftEye.eyeTransform;
  const Vec3 ahead = eye.parent()->forward();
  SceneObject& target = SceneObject::Create("Target");
  guest->SetEyesTarget(target, false);
  // Straight ahead at 2 m the eye stays level; at 0.75 m it dips by 5 degrees, half of the offset
  // of 10 set above.
  for (const auto& [distance, pitch] : {std::pair{2.0f, 0.0f}, {0.75f, 5.0f}}) {
    target.SetPosition(eye.position() + ahead * distance);
    club.Frames();
    EXPECT_NEAR(DeltaAngle(0, eye.localEulerAngles().x), pitch, 0.1f);
  }
}

TEST(Queue, AGuestWhoIsFlooredAgainAndAgainCallsOneSuccessor) {
  Club club;
  const Club::Guest guest = club.Next();
  guest->SendAiCharacterToExit();
  ASSERT_TRUE(club.RunUntil([&] { return club.CountLogged("Customer_Reject") == 1; }, 20));
  for (int i = 0; i < 2; ++i) {
    Club::Hit(guest, Bone::Spine, kZero, true);
    // The guest is already down from the first blow, so the second must not add a star: one star
    // for each round, not two.
    Club::Hit(guest, Bone::Head, kZero, true);
    EXPECT_EQ(club.hub().currentStars, i + 1);
    ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::GettingUp; }, 10));
  }
  EXPECT_TRUE(club.RunUntil([&] { return !guest; }, 40));
  // A successor called again for each fall would make the queue longer than two.
  EXPECT_EQ(club.queue().aiCharacters.size(), 2u);
  EXPECT_TRUE(club.Next());
}

TEST(Customer, KnockedOffAMissileStaysOnTheGround) {
  Club club;
  const Club::Guest guest = club.Next();
  guest->MissileSit(0);
  club.Run(3);
  Club::Hit(guest, Bone::Spine, kBack * 100.0f, true);
  // The condition is true once the hips leave the band from 0 to 1.4 m, so the wait must run out
  // its 5 s without it.
  EXPECT_FALSE(club.RunUntil([&] { return std::abs(guest->Hips->position().y - 0.7f) > 0.7f; }, 5));
  EXPECT_FALSE(guest->m_missile);
}

TEST(Customer, LiesAsLongAfterAMissileRideWhateverBefellItBefore) {
  std::vector<float> lying;
  // The second pass floors the guest and lets it walk again before the ride. Time left over from
  // that first fall would make it rise too soon after the ride.
  for (const bool floored : {false, true}) {
    Club club;
    const Club::Guest guest = club.Next();
    if (floored) {
      Club::Hit(guest, Bone::Spine, kZero, true);
      ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::GettingUp; }, 10));
      ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::Walking; }, 10));
    }
    guest->MissileSit(0);
    ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::Regdoll; }, 12));
    const float dropped = Time::now();
    ASSERT_TRUE(club.RunUntil([&] { return guest->currentState == State::GettingUp; }, 10));
    lying.push_back(Time::now() - dropped);
    // Lying time is counted from the drop off the missile, and the ride itself does not shorten
    // it.
    EXPECT_NEAR(lying.back(), guest->getUpAfterTime + guest->getUpResetBoneTime, 0.1f) << floored;
  }
  EXPECT_NEAR(lying[1], lying[0], 0.05f) << "a guest floored before gets up as soon";
}

// A stamp ends a flinch: the guest leaves as the stamp says, as soon as one who was never slapped.
TEST(Customer, AStampIsTheLastWordOverAFlinch) {
  const struct {
    float slapBefore;  // Seconds before the stamp; 0 for none.
    bool accepted;
  } cases[] = {{0, true}, {0.05f, true}, {0.4f, true}, {0, false}, {0.05f, false}, {0.4f, false}};
  // Holds the leaving time of the guest who was not slapped, by verdict. The rows with 0 come
  // first for their verdict and fill it in; a slapped row placed ahead of them would be compared
  // with 0.
  std::map<bool, float> unslapped;
  for (const auto& [slapBefore, accepted] : cases) {
    Club club;
    const Club::Guest guest = club.Next();
    if (slapBefore > 0) {
      Club::Hit(guest, Bone::Spine, kZero, false);
      club.Run(slapBefore);
    }
    const CrowdManager& queue = club.queue();
    const Vec3 way = (accepted ? queue.clubPointTransform : queue.exitPointTransform)->position();
    accepted ? guest->SendAiCharacterToClub() : guest->SendAiCharacterToExit();
    const AudioClipPtr line = queue.audioSource->clip;
    const float stamped = Time::now();
    bool flinched = false;
    ASSERT_TRUE(club.RunUntil(
        [&] {
          // Looked at in each frame, as a flinch after the stamp could be over by the time the
          // guest walks.
          flinched |= guest->currentState == State::Punch;
          // Walking alone is not enough: the guest must also be heading for the place that the
          // stamp sends it to.
          return guest->currentState == State::Walking && Near(guest->targetPosition, way, 0.01f);
        },
        15))
        << slapBefore << (accepted ? " accepted" : " rejected");
    const float leftAfter = Time::now() - stamped;
    if (slapBefore == 0) unslapped[accepted] = leftAfter;
    EXPECT_FALSE(flinched) << slapBefore;
    EXPECT_TRUE(guest->animator->enabled()) << slapBefore;
    EXPECT_NEAR(leftAfter, unslapped[accepted], 0.05f)
        << slapBefore << (accepted ? " accepted" : " rejected");
    EXPECT_EQ(queue.audioSource->clip, line) << "its line is not cut off";
  }
}

TEST(Queue, NeverCallsBackAGuestWhoWasLetIn) {
  Club club;
  const Club::Guest guest = club.Next();
  std::ranges::reverse(club.queue().aiCharacters);  // As when the newer of two was called first.
  guest->SendAiCharacterToClub();
  EXPECT_TRUE(club.RunUntil([&] { return !guest; }, 12));
  EXPECT_TRUE(club.Next());
}

TEST(Queue, GoesOnWhateverBefallsTheGuestWhoWaits) {
  const std::function<void(Club::Guest)> mishaps[] = {
      [](Club::Guest guest) { guest->GenerateJetPack(); }, [](Club::Guest guest) { guest->MissileSit(0); },
      [](Club::Guest guest) { guest->NoiseEffect(); },
      [](Club::Guest guest) { guest->SendAiCharacterToExit(); },
      [](Club::Guest guest) { Club::Hit(guest, Bone::Spine, kBack * 100.0f, true); }};
  for (const auto& befall : mishaps) {
    Club club;
    club.Next()->SendAiCharacterToClub();
    club.Run(1);
    // The last in the list is the guest waiting behind the one just let in.
    befall(club.queue().aiCharacters.back());
    // One more guest could already have been on the way, so three in a row must come up to show
    // that the queue goes on.
    for (int i = 0; i < 3; ++i) {
      club.Run(15);
      const Club::Guest guest = club.Next();
      ASSERT_TRUE(guest) << &befall - mishaps;
      guest->SendAiCharacterToClub();
    }
    EXPECT_LE(club.queue().aiCharacters.size(), 3u);
  }
}

TEST(Queue, AGuestWhoFlinchesInLineNeverFightsAndStillComesUp) {
  Club club;
  const Club::Guest first = club.Next(), second = club.queue().aiCharacters.back();
  for (int blow = 0; blow < 4; ++blow) {
    // Each blow waits until the guest is on the move and stands free again, so that the four are
    // separate flinches.
    ASSERT_TRUE(club.RunUntil([&] { return second->isMoving && second->standsFree(); }, 20));
    Club::Hit(second, Bone::Spine, kZero, false);
    club.Run(2);
  }
  EXPECT_EQ(club.hub().currentStars, 0);
  first->SendAiCharacterToClub();
  EXPECT_EQ(club.Next(), second);
}

TEST(Queue, FreesItselfWhenItIsBusyWithNobody) {
  Club club;
  club.Run(2.5f);
  club.queue().queueIsBusy = true;  // As when the guest who was called has left by another way.
  EXPECT_TRUE(club.Next());
}

TEST(Queue, DrawsPresetsWithoutRepeatsAndCopesWithShortLists) {
  Club club;
  club.Run(2.5f);
  CrowdManager& queue = club.queue();
  // Adds a guest and returns the place of its preset in the list.
  const auto draw = [&] {
    queue.GenerateCharacter();
    const auto& preset = queue.aiCharacters.back()->Get<OutfitSystem>()->characterData;
    return std::ranges::find(queue.vornObjects, preset) - queue.vornObjects.begin();
  };
  queue.vornObjects.resize(3);
  // Makes preset 0 the one drawn in both of the last two turns.
  queue.currentOutfitIndexArray = {0, 0};
  const std::vector drawn{draw(), draw(), draw(), draw(), draw()};
  // The first draw must then be 1 or 2, the second the other one, 3 minus the first, and the third
  // 0, the one not among the last two. So the draws go 1, 2, 0, 1, 2 or 2, 1, 0, 2, 1. A braced
  // list calls draw from left to right, so the order holds.
  EXPECT_EQ(drawn, (std::vector{drawn[0], 3 - drawn[0], 0L, drawn[0], 3 - drawn[0]}));
  queue.sequence = true;
  EXPECT_EQ((std::vector{draw(), draw(), draw(), draw()}), (std::vector{0L, 1L, 2L, 0L}));

  queue.sequence = false;
  queue.bodyHideInteractables.clear();
  // With two presets or fewer, the last two drawn cannot always be avoided. The draws need only
  // come back, so their results are not compared.
  for (const size_t presets : {2, 1, 0}) {
    queue.vornObjects.resize(presets);
    for (int i = 0; i < 3; ++i) draw();
  }
  queue.friendlyVoiceOvers = {};
  EXPECT_EQ(queue.PlayTalking(true), 0);
  club.Run(1);
}

TEST(Voices, PlayInOrderThenShuffledAndTakeTurnsWithTheRobot) {
  Club club;
  club.Run(2.5f);
  CrowdManager& queue = club.queue();
  const std::vector<VoiceOverInfo> script = queue.friendlyVoiceOvers.lines;
  std::set<AudioClipPtr> secondPass;
  // The first pass keeps to the script's order, so the length returned is matched with each line
  // in turn.
  for (const VoiceOverInfo& line : script) EXPECT_EQ(queue.PlayTalking(true), line.maleVoice->length());
  for (size_t i = 0; i < script.size(); ++i) {
    EXPECT_GT(queue.PlayTalking(false), 0.5f);
    secondPass.insert(queue.audioSource->clip);
  }
  // The order of the second pass is left open, but as many different clips as there are lines
  // means that none was repeated.
  EXPECT_EQ(secondPass.size(), script.size());

  for (const bool own : {true, false, true}) {
    // PlayNoise writes its answer into this variable. It starts as the opposite of what is
    // expected, so a call that left it alone would fail.
    bool isNPCTalk = !own;
    EXPECT_GT(queue.PlayNoise(false, isNPCTalk), 0.5f);
    EXPECT_EQ(isNPCTalk, own);
  }
  queue.PlayPunchVoice(true);
  queue.PlayPunchVoice(true);
  // Two calls with no frame between them leave the index at 1, so the second did not move it on.
  EXPECT_EQ(queue.punchVoiceOvers.index, 1u);
}

TEST(Voices, EachGarmentHasItsOwnLinesAndTheGuestTalksForAsLongAsOneLasts) {
  Club club;
  const Club::Guest guest = club.Next();
  CrowdManager& queue = club.queue();
  using enum OutfitType;
  std::set<AudioClipPtr> heard;
  for (const OutfitType slot : {Face, HairFront, HairBack, Top, Bottom, Feet, Hat}) {
    for (const auto say : {&CrowdManager::PlayRemoveOutfit, &CrowdManager::PlayWearOutfit}) {
      (queue.*say)(true, slot);
      heard.insert(queue.audioSource->clip);
    }
  }
  // Seven slots with a line for taking off and one for putting on make 14; a line shared between
  // two would give fewer.
  EXPECT_EQ(heard.size(), 14u);
  // Gloves have no line, and the length returned is then 0.
  EXPECT_EQ(queue.PlayWearOutfit(true, Gloves), 0);

  // The argument is the length of the talk in seconds: the guest still talks after 0.9 s and has
  // stopped by 1.1 s.
  guest->RemoveOutFitState(1);
  club.Run(0.9f);
  EXPECT_TRUE(guest->animator->GetBool("Talking"));
  club.Run(0.2f);
  EXPECT_FALSE(guest->animator->GetBool("Talking"));
}

}  // namespace

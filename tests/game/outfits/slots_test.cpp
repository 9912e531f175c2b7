/*
 * Puts pieces on and off the fixture's character and checks who holds a slot, what is queued for
 * removal and what stays alive. A piece worn in replacing mode takes its slot; a preview over a
 * worn piece leaves that piece in place and queues it. Destroyed objects are checked after a frame
 * has run, so the tests step the world between actions and checks.
 */
#include "engine/animation/skeleton.h"
#include "engine/render/texture.h"
#include "game/outfits/fitting_room.h"

namespace {

using Slots = FittingRoom;

TEST_F(Slots, FollowTheSlotTable) {
  // Emptied means that the worn piece was destroyed directly, without being taken off its slot
  // first.
  enum Entry { Absent, Filled, Emptied };
  enum Holder { Nothing, Old, New };
  // Replacing, or a slot with no entry, makes the new piece the holder. A preview over a worn
  // piece keeps and queues the old one; over a destroyed one it leaves the slot without a holder.
  const struct {
    Entry entry;
    bool replacing;
    Holder holder;
    bool queued;
  } rows[] = {{Absent, true, New, false}, {Absent, false, New, false}, {Filled, true, New, false},
              {Filled, false, Old, true}, {Emptied, true, New, false}, {Emptied, false, Nothing, false}};
  for (const auto& [entry, replacing, holder, queued] : rows) {
    SCOPED_TRACE(Format("entry {}, replacing {}", static_cast<int>(entry), replacing));
    system->RemoveAllOutfits();
    system->toBeRemoveOutfitList.clear();
    const Ref<SceneObject> old = entry == Absent ? nullptr : Wear(Top, "Hoodie");
    if (entry == Emptied) old->Destroy();
    world.Frames();
    const Ref<SceneObject> piece = Wear(Top, "Blazer", replacing);
    world.Frames();
    EXPECT_EQ(system->GetOutfit(Top), holder == New ? piece : holder == Old ? old : nullptr);
    EXPECT_EQ(static_cast<bool>(old), holder == Old);
    EXPECT_EQ(!system->toBeRemoveOutfitList.empty(), queued);
    // A preview may hold no slot, so each row destroys its own piece by hand.
    piece->Destroy();
  }
}

TEST_F(Slots, AttachingAgainAndRemovingWithoutDestroyingOnlyTellListeners) {
  const Ref<SceneObject> top = Wear(Top, "Hoodie");
  world.Frames();
  std::vector<Ref<Outfit>> heard;
  system->OnOutfitChanged.Add([&](Ref<Outfit> piece) { heard.push_back(piece); });
  system->AttachSkinnedOutfit(*top->Get<Outfit>(), true);
  system->RemoveOutfit(Top, false);
  world.Frames();
  EXPECT_EQ(heard, (std::vector<Ref<Outfit>>{top->Get<Outfit>(), nullptr}));
  EXPECT_TRUE(system->CheckIfOutfitExists(Top));
  // The listener writes to a local vector, which dies before the fixture's world does.
  system->OnOutfitChanged.Clear();
}

TEST_F(Slots, APreviewQueuesTheWornPieceUntilItsSlotIsCleared) {
  const Ref<SceneObject> top = Wear(Top, "Hoodie"), shoes = Wear(Feet, "Boots");
  const Ref<SceneObject> preview = Wear(Top, "Blazer", false);
  Wear(Feet, "Sneakers", false);
  world.Frames();
  EXPECT_TRUE(top->activeSelf() && preview->activeSelf());

  // Clears the queue for the top slot alone: the boots stay queued.
  system->DestroyToBeRemove(Top);
  // Attaching the preview again, now in replacing mode, makes it the holder.
  system->AttachSkinnedOutfit(*preview->Get<Outfit>(), true);
  world.Frames();
  EXPECT_FALSE(top);
  EXPECT_EQ(system->GetOutfit(Top), preview);
  EXPECT_GT(world.CountLogged("Destroying: Club_Top_Hoodie(Clone)"), 0);
  ASSERT_FALSE(system->toBeRemoveOutfitList.empty());
  for (const Ref<SceneObject>& queued : system->toBeRemoveOutfitList) EXPECT_EQ(queued, shoes);
}

TEST_F(Slots, AHatHidesTheFringeUntilTheLastHatIsGone) {
  const Ref<SceneObject> fringe = Wear(HairFront, "Quiff");
  world.Frames();
  Wear(Hat, "Cap");
  // The fringe loses its slot at once, but its object lives on, switched off, and can come back.
  EXPECT_FALSE(system->CheckIfOutfitExists(HairFront));
  world.Frames();
  Wear(Hat, "TopHat");
  world.Frames(2);
  EXPECT_FALSE(fringe->activeSelf());

  // This piece empties the hat slot and then goes itself, which lets the fringe back into its own
  // slot.
  const Ref<SceneObject> eraser = Wear(Hat, "None");
  world.Frames();
  EXPECT_FALSE(eraser || system->GetOutfit(Hat));
  EXPECT_TRUE(system->CheckIfOutfitExists(HairFront));
}

TEST_F(Slots, AnOverallDestroysTopAndBottom) {
  const Ref<SceneObject> top = Wear(Top, "Hoodie"), bottom = Wear(Bottom, "Jeans");
  Wear(Overall, "Dress");
  world.Frames(2);
  // Unlike the fringe under a hat, these are destroyed, not hidden.
  EXPECT_FALSE(top || bottom);
  EXPECT_TRUE(system->CheckIfOutfitExists(Overall));
}

TEST_F(Slots, BigHairLiesFlatUnderAWornHatButNotAPreviewedOne) {
  const Ref<SceneObject> hair = Wear(HairBack, "Afro");
  const auto looks = [&] {
    return std::pair(hair->FindChild("Visual")->activeSelf(), hair->FindChild("UnderHat")->activeSelf());
  };
  const std::pair big{true, false}, flat{false, true};
  world.Frames();
  Wear(Hat, "Cap", false);
  EXPECT_EQ(looks(), big);
  Wear(Hat, "TopHat");
  EXPECT_EQ(looks(), flat);
  world.Frames();
  system->RemoveOutfit(Hat, true);
  world.Frames();
  EXPECT_EQ(looks(), flat) << "a removal changes no look";
  // Attaching a piece sets the look anew, even when it goes to another slot.
  Wear(Top, "Hoodie");
  EXPECT_EQ(looks(), big);
}

TEST_F(Slots, EveryPieceEndsUpOnTheBodysBones) {
  // With the body turned and away from the origin, a piece left at its template's place would miss
  // its bone.
  system->object().SetPose({{3, 0, 1}, Yaw(70)});
  for (const Ref<Outfit>& original : AllPieces()) {
    SceneObject& piece = original->object().Copy(system->object());
    world.Frames();
    if (const auto renderer = Skinned(piece)) {
      EXPECT_EQ(renderer->bones, body().bones) << piece.name;
      EXPECT_EQ(renderer->localBounds, body().localBounds) << piece.name;
      // A skinned piece comes with bones of its own; once it is on the body's bones, a single
      // child is left.
      EXPECT_EQ(piece.children().size(), 1u) << piece.name;
    } else {
      EXPECT_EQ(piece.parent(), body().bones[Index(Bone::Head)]) << piece.name;
      EXPECT_TRUE(Near(piece.position(), piece.parent()->position())) << piece.name;
    }
  }
}

TEST_F(Slots, ABoneWithNoNamesakeIsLoggedAndSkipped) {
  // Renamed on the templates, so that the copies worn below ask for bones that the body lacks.
  Piece(Top, "Hoodie")->object().FindChild("LeftHand")->name = "Tentacle";
  Piece(Hat, "Cap")->AttachPoint = "Horn";
  const Ref<SceneObject> top = Wear(Top, "Hoodie"), hat = Wear(Hat, "Cap");
  world.Frames();
  EXPECT_EQ(world.CountLogged("no bone \"Tentacle\""), 1);
  EXPECT_EQ(world.CountLogged("no bone \"Horn\""), 1);
  EXPECT_EQ(Skinned(top)->bones[Index(Bone::RightHand)], body().bones[Index(Bone::RightHand)]);
  EXPECT_EQ(hat->parent().get(), &system->object());
}

TEST_F(Slots, ABeardFollowsTheFaceAndPlatformsRaiseTheWearerOnce) {
  const auto beard = Skinned(Wear(LowerFace, "Beard"));
  Wear(Feet, "Platforms");
  system->SetFace(60);
  system->SetChest(25);
  world.Frames(3);
  EXPECT_EQ(beard->shapeWeight(beard->mesh->ShapeIndex("Beard.Face")), 60);
  EXPECT_EQ(beard->shapeWeight(beard->mesh->ShapeIndex("Beard.Chest")), 25)
      << "the body has no such shape to follow";
  // A raise repeated on each of the three frames would give 0.18.
  EXPECT_NEAR(system->object().position().y, 0.06f, 1e-5f);
}

TEST_F(Slots, AThousandSwapsLeaveNothingBehind) {
  std::vector<Ref<Outfit>> pieces = AllPieces();
  std::ranges::copy(DefaultPieces(), std::back_inserter(pieces));
  const auto census = [&] {
    // Loading the same preset puts the character in the same clothes for both counts.
    Load(Presets()[1]);
    return std::array{LiveObjectCount(), Mesh::liveCount(), Material::liveCount(), Texture::liveCount()};
  };
  const auto before = census();
  for (int swap = 0; swap < 1000; ++swap) {
    // Steps of 7 reach every piece as long as their number is not a multiple of 7.
    const Outfit& original = *pieces[swap * 7 % pieces.size()];
    SceneObject& piece = original.object().Copy(system->object());
    for (const auto& renderer : piece.GetAllInChildren<Renderer>()) {
      // Gives the worn copy a material of its own, which must go when the piece goes.
      renderer->ownMaterial();
      renderer->MeshFor({});  // As drawing does, which makes a shaped copy of the mesh.
    }
    world.Frames();
  }
  EXPECT_EQ(census(), before);
}

}  // namespace

/*
 * Meets guests at the club door until one hides something under a top, takes the top off and puts
 * it back, then picks up and sells what fell out. The steps depend on their order: the hidden item
 * drops during the swap, and the sale begins by checking that it lies on the floor. The guest and
 * a reference to the hidden object are carried through all the steps, so the checks follow the
 * same two objects to the end.
 */
#include "engine/render/outline.h"
#include "engine/scene/scenes.h"
#include "game/modes/crowd/hub/cloth_manager.h"
#include "playtest/bouncer.h"

namespace playtest {
namespace {

using enum KeyCode;
using Guest = Bouncer::Guest;
using Orlesk::OutfitType;

// Stamps each guest who does not fit and meets the next, up to 20. The one returned is left
// unstamped, and is sure to wear a top, which SwapTop reads without a check.
Guest MeetASmuggler(Bouncer& door) {
  door.Take("Let in");
  for (int guests = 0; guests < 20; ++guests) {
    const Guest guest = door.Meet();
    const bool wearsTop = guest->outfitSystem->CheckIfOutfitExists(OutfitType::Top);
    if (guest->IsHideSomethingInClothes() && wearsTop) return guest;
    door.Stamp(guest);
  }
  throw Failure("nobody hid anything under a top");
}

void Grab(Bouncer& door, Vec3 where) {
  door.LookAt(where);
  door.play.Expect(door.hud().GrabButtonState(), "Grab is offered");
  door.play.Shot("offered");
  door.play.Press(F);
  door.play.Wait(0.5f);
}

void SwapTop(Bouncer& door, Guest guest) {
  Playtest& play = door.play;
  // Asked anew at each call, because the guest's top changes twice below. A reference taken once
  // would go on naming the first one.
  const auto top = [&] { return guest->outfitSystem->GetOutfit(OutfitType::Top); };
  const std::string own = top()->name;
  OutfitColorPreset before, after;
  before.ReadFrom(*top());
  door.LookAt(door.Chest(guest) + kUp * 0.08f);
  play.Press(F);
  door.LookAt(door.Face(guest) + kUp);
  play.Wait(0.5f);
  play.Expect(top()->name != own && door.player().equipedIntrectableItem->object().name == own,
              "the top is in the hand");

  door.LookAt(door.Chest(guest) + kUp * 0.08f);
  const Ref<Orlesk::Outfit> preview = door.hub().clothManager().m_generatedOutline;
  play.Expect(preview && preview->Get<Outline>()->color == kGreen && door.hud().WearButtonState(),
              "the green preview shows");
  play.Shot("preview");
  play.Frames();
  play.Press(C);
  door.LookAt(door.Face(guest) + kUp);
  after.ReadFrom(*top());
  // Both name and colours are compared, since a top of the right name could come back in other
  // colours. The preview reference must also have gone empty, so no outline is left behind.
  play.Expect(top()->name == own && after.colors == before.colors && !preview,
              "the top is worn again as it was");
  door.LookAt(door.Chest(guest));
  play.Shot("worn");
}

// Picks the item up where it fell, or at the lost property once it is laid out there: at the guest's feet it
// lies behind the legs, and the walk round the guest may take longer than it lies on the ground.
void PickUp(Bouncer& door, Guest guest, Ref<InteractableItem> item) {
  const Vec3 beyond =
      Flat(item->position() - guest->position());  // Where the guest's legs are not in the way.
  // Steps to the far side of the item, on the line from guest through item. Within 0.1 m that line
  // has no dependable direction, so the player stays put.
  if (Length(beyond) > 0.1f) door.GoTo(item->position() + Normalized(beyond) * Bouncer::kUpClose);
  door.LookAt(item->position());
  if (door.player().currentIntrectableItem != item) {
    door.play.Until(
        "it is laid out at the lost property", [&] { return !item->isThrown; }, 8);
    // The position is read again here, because the item has moved since the first try.
    door.GoTo(item->position() + kLeft * Bouncer::kUpClose);
  }
  Grab(door, item->position());
}

void SellWhatFell(Bouncer& door, Guest guest, Ref<SceneObject> hidden) {
  Playtest& play = door.play;
  // No parent means that it has left the guest's body, and the height that it is not still in the
  // air.
  play.Expect(!hidden->parent() && hidden->position().y < 0.5f, "the hidden item has fallen out");
  PickUp(door, guest, hidden->Get<InteractableItem>());
  play.Expect(door.player().equipedIntrectableItem == hidden->Get<InteractableItem>(), "it is picked up");
  const Vec3 till = FindObject("Sell point")->position();
  door.GoTo(till + kBack * 1.2f);  // Before its face, with no guest in between.
  door.LookAt(till + kUp * 0.3f);
  play.Wait(0.4f);
  play.Expect(door.hud().SellButtonState(), "Sell is offered");
  play.Shot("price");
  play.Frames();
  play.Press(C);
  play.Wait(0.4f);
  play.Shot("sold");
  play.Frames();
  play.Expect(!hidden && !door.player().equipedIntrectableItem, "it is sold");
}

void PlayClubOutfits(Playtest& play) {
  play.Launch({"ClubDoor"});
  Bouncer door(play);
  door.SkipIntro();
  door.OpenCage();
  const Guest guest = MeetASmuggler(door);
  // Taken before the swap, while the item is still listed on the guest's body.
  const Ref<SceneObject> hidden = guest->m_BodyHideInteractbale.front().interactable;
  SwapTop(door, guest);
  SellWhatFell(door, guest, hidden);
}

const Play kClubOutfits("club-outfits", PlayClubOutfits);

}  // namespace
}  // namespace playtest

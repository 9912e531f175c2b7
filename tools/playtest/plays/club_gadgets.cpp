/*
 * Tries the door's items on guests, one after another in a single launch, and checks what each
 * does to the guest. Most steps start with MeetWith, which takes the item and goes up to a guest,
 * and C then uses it. The knock-downs end in SeeItGetUp, which measures how far the body slips as
 * it rises. The animator states that guests went through are checked once at the end, over the
 * whole run.
 */
#include "engine/scene/scenes.h"
#include "game/modes/crowd/gadgets/projectile.h"
#include "game/modes/crowd/gadgets/scaner.h"
#include "playtest/bouncer.h"

namespace playtest {
namespace {

using enum KeyCode;
using Guest = Bouncer::Guest;
using State = Bouncer::State;

Guest MeetWith(Bouncer& door, std::string_view item, float distance = Bouncer::kUpClose) {
  door.Take(item);
  const Guest guest = door.Meet(distance);
  door.play.Shot(item);
  door.play.Frames();
  return guest;
}

void SeeItGetUp(Bouncer& door, Guest guest) {
  door.play.Wait(1.2f);
  door.LookAt(guest->Hips->position());
  door.play.Shot("fallen");
  door.play.Until(
      "the guest starts to get up", [&] { return guest->boneAllignmnet; }, 6);
  // Taken once boneAllignmnet is set, so the fall itself doesn't count, only the shift from here
  // until GettingUp. Height is left out: 0.03 m along x and 0.04 m along z make 0.05 m, which
  // passes.
  const Vec3 lying = guest->Hips->position();
  door.play.Until(
      "the guest gets up", [&] { return guest->currentState == State::GettingUp; }, 2);
  const float moved = Length(Flat(guest->Hips->position() - lying));
  // Noted before the check, so that a failing run still has its figure.
  door.play.WorstFigure("worst_get_up_shift_m", moved);
  door.play.Limit("worst_get_up_shift_m", {.most = 0.1});
  door.play.Expect(moved < 0.1f, "it gets up where it lies, not {} m away", moved);
}

Guest KnockDownWith(Bouncer& door, std::string_view item, float distance = Bouncer::kUpClose) {
  const Guest guest = MeetWith(door, item, distance);
  door.play.Press(C);
  door.WaitUntilFallen(guest, item);
  door.play.Wait(0.15f);
  door.play.Shot("hit");
  SeeItGetUp(door, guest);
  return guest;
}

// Once up, the guest is let in and turns its back on the door: a swing at its back floors it on its face.
// A slap, which sweeps across, floors it on its side, where a fraction of a degree picks the get-up.
void FloorFromBehind(Bouncer& door, Guest guest) {
  Playtest& play = door.play;
  play.Until(
      "the guest is on its feet", [&] { return guest->currentState == State::Idle; }, 12);
  // Points from the guest to the club. Going back 0.7 m along it puts the player behind a guest
  // who faces the club.
  const Vec3 toClub =
      Normalized(Flat(Bouncer::hub().crowdManager->clubPointTransform->position() - guest->position()));
  door.GoTo(guest->position() - toClub * 0.7f);
  door.LookAt(door.Chest(guest));
  play.Until(
      "the guest walks off", [&] { return guest->currentState == State::Walking && guest->isMoving; }, 12);
  // Uses the item still in hand from the knock-down before, so nothing may be taken or thrown in
  // between.
  play.Press(C);
  door.WaitUntilFallen(guest, "a swing at its back");
  SeeItGetUp(door, guest);
  play.Expect(!guest->standUpFromFront, "the guest floored from behind gets up off its face");
}

void Search(Bouncer& door) {
  Playtest& play = door.play;
  // The same guest has to stay at the door for all three items, as the later checks still look at
  // this one.
  const Guest guest = MeetWith(door, "Scanner");
  play.Press(C);
  play.Until(
      "the scanner blinks", [] { return Find<Scaner>()->blink->activeSelf(); }, 2);
  MeetWith(door, "X-ray", 1.8f);
  play.Expect(guest->m_scanLookAt && guest->vainsObjects[0]->activeSelf(),
              "the x-ray shows the guest's insides");

  MeetWith(door, "Trumpet");
  // A blast may repeat an effect already seen, so it goes on until both have shown, for 20 blasts
  // at most.
  for (int blasts = 0; !play.OthersEntered("Spin In Place") || !play.OthersEntered("Agony"); ++blasts) {
    play.Expect(blasts < 20, "the trumpet has both its effects");
    door.LookAt(door.Chest(guest));
    play.Press(C);
    play.Wait(0.6f);
    if (blasts < 2) play.Shot("startled");
    play.Wait(4);
  }
}

void BruiseAndWash(Bouncer& door) {
  Playtest& play = door.play;
  const Guest guest = MeetWith(door, "Water gun");
  door.LookAt(door.Face(guest));
  play.Wait(0.1f);
  play.Press(G);
  // Proves that there is a mark to wash: without one, the wait for an empty list below could pass
  // at once.
  play.Until(
      "a punch marks the face", [&] { return guest->isFaceBlacked; }, 2);
  play.Wait(1);
  play.Shot("bruised");
  door.LookAt(door.Face(guest));
  play.Press(C);
  play.Wait(1);
  play.Shot("washing");
  play.Until(
      "the water washes it off", [&] { return guest->decalsPunchList.empty(); }, 5);
  play.Press(C);
}

void ThrowTomato(Bouncer& door) {
  const Guest guest = MeetWith(door, "Tomatoes");
  door.play.Press(V);
  door.play.Until(
      "the tomato makes the guest flinch", [&] { return guest->currentState == State::Punch; }, 2);
}

void Sling(Bouncer& door) {
  Playtest& play = door.play;
  const Guest guest = MeetWith(door, "Sling shot", 2.2f);
  play.Press(B);
  play.Wait(0.5f);
  play.Shot("bullets");
  play.Click("Bullet(Clone)");
  play.Expect(!door.hud().bulletSelectionPanel->activeSelf(), "choosing a bullet closes the panel");
  door.LookAt(door.Chest(guest) + guest->right() * 0.1f);
  play.Press(C);
  door.WaitUntilFallen(guest, "the bullet");
  play.Expect(Find<Projectile>()->isCharacterCollide, "the bullet bursts");
  SeeItGetUp(door, guest);
}

// The guest turns its back to leave.
void KnockOverFromBehind(Bouncer& door) {
  const Guest guest = MeetWith(door, "Let in", 0.85f);
  door.Stamp(guest);
  door.play.Until(
      "the guest walks off", [&] { return guest->currentState == State::Walking; }, 8);
  // Kept short so that the guest, met at 0.85 m, has begun to leave but is still within reach of a
  // slap.
  door.play.Wait(0.15f);
  door.play.Press(H, 0.1f);
  door.WaitUntilFallen(guest, "a slap on the way in");
  SeeItGetUp(door, guest);
}

void RideMissile(Bouncer& door, std::string_view booth) {
  Playtest& play = door.play;
  const Guest guest = MeetWith(door, booth, 2.6f);
  play.Press(C);
  // No wait comes before this: the guest has to be seated by the time the key press has been
  // played.
  play.Expect(guest->currentState == State::Missile, "the guest takes a seat");
  play.Wait(2);
  play.Shot("seated");
  play.Until(
      "the missile climbs", [&] { return guest->Hips->position().y > 3; }, 6);
  play.Shot("ride");
  play.Until(
      "it blows up", [&] { return !guest->decalsBlastList.empty(); }, 4);
  play.Wait(0.2f);
  play.Shot("blast");
  door.WaitUntilFallen(guest, "the missile");
  play.Until(
      "the guest gets up", [&] { return guest->currentState == State::GettingUp; }, 6);
}

void FlyAway(Bouncer& door) {
  const Guest guest = MeetWith(door, "Jetpacks", 2.6f);
  door.play.Press(C);
  door.play.Wait(1.2f);
  door.LookAt(guest->Hips->position());
  door.play.Shot("jetpack");
  door.play.Until(
      "the jetpack climbs", [&] { return guest->Hips->position().y > 10; }, 9);
  // The reference turns null when the guest is removed, so this step waits for no fall and no
  // getting up.
  door.play.Until(
      "the guest is gone", [&] { return !guest; }, 9);
}

void PlayClubGadgets(Playtest& play) {
  play.Launch({"ClubDoor"});
  Bouncer door(play);
  door.SkipIntro();
  door.OpenCage();
  // Has to start before the first knock-down to watch them all.
  door.WatchTheFallen();
  Search(door);
  BruiseAndWash(door);
  ThrowTomato(door);
  FloorFromBehind(door, KnockDownWith(door, "Bat"));
  for (const char* item : {"Golden pan", "Spring fist", "Vase", "Bomb", "Dynamite"})
    KnockDownWith(door, item);
  Sling(door);
  KnockOverFromBehind(door);
  RideMissile(door, "Red missiles");
  RideMissile(door, "Blue missiles");
  FlyAway(door);
  // Another guest has to come to the door after the one who flew off.
  door.Meet();
  play.ExpectOthersStates({"Getting Up Front", "Getting Up Back", "Spin In Place", "Agony"});
}

const Play kClubGadgets("club-gadgets", PlayClubGadgets);

}  // namespace
}  // namespace playtest

/*
 * Plays the door scene through key presses and mouse motion, and reads the live game objects to
 * tell when a step is done. Walking rests on aiming: GoTo splits a route into GlideTo legs, each
 * leg is aimed by LookAt, and LookAt steers the mouse by the angle that is still left. The object
 * holds nothing but the Playtest, so the player and the guests are looked up afresh for each step.
 * WatchTheFallen differs in that its check goes on running in later frames.
 */
#include "playtest/bouncer.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

constexpr Vec3 kInCage{3.6f, 0, 4.2f};

Vec3 Eye() { return Bouncer::player()._camera->position(); }

}  // namespace

Bouncer::Guest Bouncer::inspected() {
  for (const Guest& guest : hub().crowdManager->aiCharacters) {
    // A guest in a fight counts as upright even when standsFree() says no. The first match in the
    // crowd manager's order wins.
    const bool upright = guest->standsFree() || guest->currentState == State::Combat;
    if (guest->inSearchState && upright) return guest;
  }
  return nullptr;
}

void Bouncer::WatchTheFallen() {
  // Captures the Playtest and not `this`, so the hook doesn't depend on how long the Bouncer
  // lives.
  play.eachFrame.push_back([&play = play] {
    if (!GameManager::instance) return;  // Gone home.
    for (const Guest& guest : hub().crowdManager->aiCharacters) {
      if (guest->currentState != State::Regdoll || guest->boneAllignmnet) continue;
      // A fault rather than a failure, which the monkey's errands would shrug off.
      if (guest->Hips->position().y < -0.1f) LogFault("A guest has gone through the ground");
      for (const Ref<RigidBody>& part : guest->regdollRigidbodys) {
        // Takes the floor to be at y = 0: a middle at -0.05 is 0.05 m deep, and one at 0.2 gives
        // -0.2, which counts as 0 below.
        const float depth = -part->Get<Collider>()->bounds().center.y;
        play.WorstFigure("worst_sinking_m", std::max(depth, 0.0f));
        play.Limit("worst_sinking_m", {.most = 0});  // A part whose middle is under the floor is half in it.
      }
    }
  });
}

void Bouncer::SkipIntro() {
  play.Click("Skip");
  play.Until(
      "the player's turn",
      [] { return hub().playerTransform->activeSelf() && !World::Current().suspended(); }, 10);
  play.Wait(0.3f);
}

void Bouncer::OpenCage() {
  LookAt(FindObject("Key")->position());
  play.Shot("key");
  play.Press(KeyCode::F);
  play.Until(
      "the gate rises", [] { return FindObject("Shutter")->position().y > 2.8f; }, 4);
  play.Wait(0.8f);
}

void Bouncer::LookAt(Vec3 point) {
  const FirstPersonController& body = hub().playerBody();
  const auto turnNeeded = [&] {
    const Vec3 wanted = EulerAngles(LookRotation(point - Eye()));
    // DeltaAngle goes the short way round, so from 350 to 10 degrees is 20 and not -340. The
    // second part is negated because moving the mouse up lowers the pitch.
    return Vec2{DeltaAngle(body.object().eulerAngles().y, wanted.y), -DeltaAngle(body.pitch, wanted.x)};
  };
  // The angle is measured again after each step, so whatever one mouse move leaves over is made up
  // by the next.
  for (const double end = play.seconds() + 12; Length(turnNeeded()) > 0.2f; play.Frames()) {
    play.Expect(play.seconds() < end, "the view turns to ({}, {}, {})", point.x, point.y, point.z);
    // Turns by at most 500 degrees a second: at 50 frames a second that is 10 degrees a frame.
    const Vec3 degrees = ClampLength(Vec3(turnNeeded(), 0), 500 / play.settings().fps);
    // Dividing by the sensitivity makes the turn the same size whatever the player's setting is.
    play.MoveMouse(Vec2(degrees) * 10.0f / body.mouseSensitivity);
  }
  play.Frames();
}

void Bouncer::GoTo(Vec3 place) {
  const NavPath path = Navigation::FindPath(Flat(Eye()), Flat(place));
  // The first corner is the start and the last is the goal, which gets the tighter tolerance
  // below. Written as i + 1 < size, the test also holds up for an empty path, where size - 1 would
  // wrap round.
  for (size_t i = 1; i + 1 < path.corners.size(); ++i) GlideTo(path.corners[i], 0.35f);
  GlideTo(place, 0.2f);
}

// Lets go early by the distance that the body glides, and tries again from where that ends.
void Bouncer::GlideTo(Vec3 place, float within) {
  const auto left = [&] { return Length(Flat(place - Eye())); };
  const Ref<RigidBody> body = hub().playerBody().rb;
  for (int tries = 0; left() > within; ++tries) {
    play.Expect(tries < 12, "the way to ({}, {}) is free, not blocked at ({}, {})", place.x, place.z, Eye().x,
                Eye().z);
    // Aims at eye height, which keeps the view level on the way.
    LookAt(WithY(place, Eye().y));
    play.Hold(KeyCode::W);
    // At 4 m/s the key comes up 0.1 + 1.2 = 1.3 m before the place. Running out of the 3 s is no
    // failure here; it only uses up a try.
    play.WaitFor([&] { return left() < 0.1f + Length(body->velocity) * 0.3f; }, 3);
    play.Release(KeyCode::W);
    // Waits for a standstill, or the next look at the distance would still count the glide.
    play.WaitFor([&] { return Length(body->velocity) < 0.05f; }, 1.5f);
  }
}

void Bouncer::Take(std::string_view item) {
  // The last wait in this method accepts whatever item is in the hand, so one held from before has
  // to go first.
  if (player().equipedIntrectableItem) {
    LookAt(Eye() + Vec3{0, -0.3f, -1});  // Away from the guests.
    play.Press(KeyCode::V);
  }

  GoTo(kInCage);
  const Ref<InteractableItem> wanted = FindObject(item)->Get<InteractableItem>();
  play.Until(
      "the item is back in its place", [&] { return !wanted->isThrown; }, 8);
  LookAt(wanted->position());
  for (int looks = 0; wanted->isRewardedAdUnlock && looks < 3; ++looks) {  // The first only fetches a video.
    if (play.WaitFor([&] { return !wanted->isRewardedAdUnlock; }, 8)) break;
    // Looks away and back, so that the item comes into view anew for the next round.
    LookAt(wanted->position() + kUp * 2.0f);
    LookAt(wanted->position());
  }
  play.Until(
      Format("\"{}\" is offered", item),
      [&] { return player().currentIntrectableItem == wanted && hud().GrabButtonState(); }, 12);
  play.Press(KeyCode::F);
  play.Until(
      "it is in the hand", [] { return player().equipedIntrectableItem && !player().itemIsPicking; }, 2);
}

Bouncer::Guest Bouncer::Meet(float distance) {
  play.Until(
      "a guest steps up", [] { return static_cast<bool>(inspected()); }, 60);
  const Guest guest = inspected();
  FaceUpTo(guest, distance);
  play.Wait(0.6f);  // It turns to the player.
  // Aims again, because the chest has moved with the turn.
  LookAt(Chest(guest));
  return guest;
}

void Bouncer::FaceUpTo(Guest guest, float distance) {
  // Stands off along (0.51, 0, -0.86): at 0.8 m that is 0.41 m in x and -0.69 m in z. GoTo may
  // stop 0.2 m short, which still leaves the guest within 1 m.
  GoTo(guest->position() + Normalized(Vec3{0.6f, 0, -1}) * distance);
  LookAt(Chest(guest));
}

void Bouncer::Stamp(Guest guest) {
  LookAt(Chest(guest) + kUp * 0.1f);
  play.Press(KeyCode::C);
  play.Until(
      "the stamp lands", [&] { return guest->isStamped; }, 2);
}

void Bouncer::WaitUntilFallen(Guest guest, std::string_view cause) {
  play.Until(
      Format("{} knocks the guest down", cause), [&] { return guest->currentState == State::Regdoll; }, 5);
}

}  // namespace playtest

/*
 * Plays all three modes by touch alone, after forcing touch mode at launch. The left thumb (touch
 * 0) holds the stick while the right one (touch 1) swipes to look or presses Jump, and
 * `MoveAndLookAtOnce` checks that neither blocks the other. Aiming is done by `SwipeToLookAt`,
 * which the door mode uses before it grabs or stamps anything.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "playtest/bouncer.h"
#include "playtest/pilot.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {
namespace {

constexpr int kLeftThumb = 0, kRightThumb = 1;

Vec2 PlaceOf(Playtest& play, std::string_view control) {
  // Waits up to 20 s, because the touch controls may not show as soon as a mode starts.
  play.Until(
      control, [&] { return play.FindControl(control).has_value(); }, 20);
  return *play.FindControl(control);
}

// The thumb stays down when this returns, so the caller has to lift it.
void PushStick(Playtest& play) { play.TouchDown(kLeftThumb, PlaceOf(play, "Stick") + Vec2{0, 90}); }

void Swipe(Playtest& play, Vec2 pixels, float seconds) {
  const Vec2 from = Screen().size() * Vec2{0.55f, 0.6f};
  // At 60 frames a second, 0.6 s makes 36 frames. The minimum of 1 keeps the division below from
  // being by zero when the time is very short.
  const int frames = std::max(RoundToInt(seconds * play.settings().fps), 1);
  play.TouchDown(kRightThumb, from);
  for (int frame = 0; frame <= frames; ++frame) {
    play.TouchMove(kRightThumb, from + pixels * (static_cast<float>(frame) / frames));
    play.Frames();
  }
  play.TouchUp(kRightThumb);
  play.Frames();
}

// One thumb on the stick while the other swipes: `body` has to move, and the view to turn.
void MoveAndLookAtOnce(Playtest& play, const SceneObject& body) {
  const Vec3 start = body.position(), view = Camera::Main()->forward();
  PushStick(play);
  Swipe(play, {70, 0}, 0.6f);
  play.Shot("two-thumbs");
  play.Frames();
  play.TouchUp(kLeftThumb);
  // Only the turn about the vertical counts, since both directions are flattened first.
  const float moved = Distance(body.position(), start),
              turned = Angle(Flat(Camera::Main()->forward()), Flat(view));
  play.Expect(moved > 0.5f && turned > 4, "two thumbs move ({} m) and look ({} degrees) at once", moved,
              turned);
  // Swipes back by the same 70 pixels, so that the view ends about where it began.
  Swipe(play, {-70, 0}, 0.3f);
  play.Wait(1);
}

void RunAndJump(Playtest& play) {
  const Pilot pilot(play);
  play.Wait(1);
  MoveAndLookAtOnce(play, *pilot.body);
  PushStick(play);
  play.TouchDown(kRightThumb, PlaceOf(play, "Jump"));
  // The jump is judged against the height at this moment, as the ground need not be at zero.
  const float ground = pilot.position().y;
  play.Until(
      "Jump lifts the running character", [&] { return pilot.position().y > ground + 0.2f; }, 8);
  play.TouchUp(kRightThumb);
  play.TouchUp(kLeftThumb);
  play.Wait(2);
}

void SwipeToLookAt(Playtest& play, Vec3 point) {
  for (int swipes = 0; swipes < 30; ++swipes) {
    const Vec3 now = Camera::Main()->object().eulerAngles(),
               wanted = EulerAngles(LookRotation(point - Camera::Main()->position()));
    // `DeltaAngle` takes the short way round: from 350 to 10 degrees is 20, not -340. The pitch is
    // negated to match the direction of a swipe.
    const Vec2 degrees{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    if (Length(degrees) < 0.5f) return;
    // Six pixels for each degree, up to 200: 10 degrees off gives a swipe of 60, and 50 degrees
    // gives 300, cut to 200. The view is measured again after every swipe, so the rate needs only
    // to be roughly right.
    Swipe(play, Vec2(ClampLength(Vec3(degrees * 6.0f, 0), 200)), 0.15f);
  }
  throw Failure("swipes never turned the view to its target");
}

void GrabByTouch(Playtest& play, std::string_view item) {
  SwipeToLookAt(play, FindObject(item)->position());
  play.Click("Grab");
  play.Wait(2.5f);
}

void WorkTheDoor(Playtest& play) {
  Bouncer door(play);
  door.SkipIntro();
  GrabByTouch(play, "Key");
  SwipeToLookAt(play, {2, 1.6f, 3});
  MoveAndLookAtOnce(play, *door.hub().playerTransform);
  GrabByTouch(play, "Let in");
  play.Until(
      "a guest steps up", [&] { return static_cast<bool>(door.inspected()); }, 30);
  const Bouncer::Guest guest = door.inspected();
  SwipeToLookAt(play, door.Face(guest));
  PushStick(play);
  play.Until(
      "the guest is in reach",
      [&] {
        // Stopping 0.1 inside the combat distance leaves a margin for the stamp.
        return Distance(Camera::Main()->position(), door.Face(guest)) < door.player()._combatDistance - 0.1f;
      },
      5);
  play.TouchUp(kLeftThumb);
  play.Wait(1);
  // The walk has moved the camera, so the aim has to be taken again.
  SwipeToLookAt(play, door.Chest(guest));
  play.Click("Use");
  play.Until(
      "the stamp lands", [&] { return guest->isStamped; }, 2);
  play.Shot("stamped");
  play.Click("Pause");
}

void PlayTouch(Playtest& play) {
  play.Launch({}, [] { Input::ForceTouchMode(true); });
  ClaimDailyReward(play);
  for (const std::string_view mode : {"Escape run", "Club door", "Yard"}) {
    ChooseMode(play, mode);
    play.Wait(1);
    WaitOutAds(play);
    // Only a mode that opens with instructions has this button.
    if (play.FindControl("Go")) play.Click("Go");
    mode == "Club door" ? WorkTheDoor(play) : RunAndJump(play);
    GoHome(play);
  }
}

const Play kTouch("touch", PlayTouch);

}  // namespace
}  // namespace playtest

/*
 * Turns a wanted direction into mouse movement and a held W key, a frame at a time, and reads the
 * character and its animator to tell when to stop. The runs all go through Drive, which leaves W
 * down so that they can be chained without a halt; Stop lets go, and GoTo joins the two. Angles
 * are taken from the camera, not the body, because W follows the camera.
 */
#include "playtest/pilot.h"

namespace playtest {
namespace {

// Degrees of turn for one pixel at a sensitivity of 1, so a turn of 9 degrees takes 90 pixels.
constexpr float kLookPerPixel = 0.1f;
constexpr float kFastestTurn = 1080;  // Degrees a second.

}  // namespace

Pilot::Pilot(Playtest& play) : play(play), camera(Find<Kelvo_ThirdPerson::CameraController>()) {
  play.Expect(static_cast<bool>(camera), "a character to steer");
  locomotion = camera->followTarget->GetInParent<Kelvo_ThirdPerson::LocomotionController>();
  body = locomotion->object();
  animator = locomotion->Animator();
  if (!camera->settings) play.Frames();
}

float Pilot::speed() const { return Length(Flat(body->Get<CharacterController>()->velocity())); }

std::string_view Pilot::state() const { return animator->nextState().name; }

bool Pilot::resting() const {
  return state() == "Locomotion" && !locomotion->preventLocomotion && locomotion->IsGrounded() &&
         speed() < 0.02f;
}

float Pilot::YawTo(Vec3 direction) const {
  return SignedAngle(camera->PlanarRotation() * kForward, Flat(direction), kUp);
}

// The cap spreads a large turn over several frames: at 60 fps a frame turns 18 degrees at most, so
// facing about takes ten.
void Pilot::Steer(Vec3 direction) {
  const float most = kFastestTurn / play.settings().fps;
  play.MoveMouse({Clamp(YawTo(direction), -most, most) / (camera->settings->sensitivity * kLookPerPixel), 0});
}

void Pilot::Look(Vec3 direction) {
  const double deadline = play.seconds() + 2;
  while (std::abs(YawTo(direction)) > 0.1f) {
    play.Expect(play.seconds() < deadline, "the mouse turns the camera");
    Steer(direction);
    play.Frames();
  }
}

void Pilot::Drive(const std::function<Vec3()>& direction, std::string_view what,
                  const std::function<bool()>& done, float limitSeconds) {
  // From a near standstill it turns first, or it would set off the wrong way; at a run it curves
  // round instead. When `done` holds already, nothing is played and no key is pressed.
  if (speed() < 0.5f && !done()) Look(direction());
  const double deadline = play.seconds() + limitSeconds;
  while (!done()) {
    play.Expect(play.seconds() < deadline, "{}, but it is at ({:.2f}, {:.2f}, {:.2f}) in \"{}\"", what,
                position().x, position().y, position().z, state());
    Steer(direction());
    play.Hold(KeyCode::W);
    play.Frames();
  }
}

void Pilot::RunAlong(Vec3 direction, std::string_view what, const std::function<bool()>& done,
                     float limitSeconds) {
  Drive([&] { return direction; }, what, done, limitSeconds);
}

void Pilot::RunAt(Vec3 target, std::string_view what, const std::function<bool()>& done, float limitSeconds) {
  Drive([&] { return target - position(); }, what, done, limitSeconds);
}

void Pilot::Pass(Vec3 target, float within) {
  RunAt(target, Format("the character reaches ({}, {})", target.x, target.z),
        [&] { return Length(Flat(target - position())) < within; });
}

// In dashes, each of which ends where the character will just come to rest on the target.
void Pilot::GoTo(Vec3 target, float within) {
  const auto left = [&] { return Length(Flat(target - position())); };
  // Half a frame of travel, as the distance is tested once a frame, plus the way covered while
  // slowing down. At 4 m/s, 50 fps and a deceleration of 10 that is 0.04 + 0.8 = 0.84 m, or just
  // 0.04 m where the run stops dead.
  const auto brakingDistance = [&] {
    const bool stopsDead =
        locomotion->playQuickStopAnimation && locomotion->MoveAmount() > locomotion->runToStopThreshhold;
    return speed() *
           (0.5f / play.settings().fps + (stopsDead ? 0 : speed() / (2 * locomotion->deceleration)));
  };
  for (int dash = 0; left() > within || !resting(); ++dash) {
    play.Expect(dash < 8, "the character stops at ({}, {})", target.x, target.z);
    RunAt(target, Format("the character reaches ({}, {})", target.x, target.z),
          [&] { return left() < brakingDistance() + within / 2; });
    Stop();
  }
}

void Pilot::GoVia(std::initializer_list<Vec3> stops) {
  for (const Vec3 stop : stops) GoTo(stop);
}

void Pilot::WatchCamera() {
  // Holds its own reference to the camera, so the check can outlive the pilot; `play` has to stay
  // alive.
  play.eachFrame.push_back([&play = play, camera = camera] {
    for (const Vec3 corner : {Vec3{1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1}}) {
      const Vec3 point = camera->object().TransformPoint(corner * Vec3{0.1f, 0.058f, 0.1f});
      play.Expect(!Physics::AnyInSphere(point, 0.001f, LayerBit(0)),
                  "the camera stays out of walls at ({}, {}, {})", point.x, point.y, point.z);
    }
  });
}

void Pilot::Stop() {
  play.ReleaseAll();
  play.Frames();
  play.Until(
      "the character comes to rest", [this] { return resting(); }, 6);
}

}  // namespace playtest

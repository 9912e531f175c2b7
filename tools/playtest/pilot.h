#pragma once

#include "game/core/camera/camera_controller.h"
#include "playtest/playtest.h"

namespace playtest {

// Steers the player's character as a player would: the mouse turns the camera, and W goes where it looks.
// Make one after the scene has loaded. Targets count in plan; their height is ignored.
class Pilot {
 public:
  explicit Pilot(Playtest& play);

  Vec3 position() const { return body->position(); }
  float speed() const;             // Over the ground, in metres a second.
  std::string_view state() const;  // The animator's, or the one that it is entering.
  bool resting() const;            // Standing still in "Locomotion".

  void Steer(Vec3 direction);  // Moves the mouse for the next frame; plays none.
  void Look(Vec3 direction);   // Plays until the camera looks that way.
  // Each holds W until `done`, and leaves it held. They fail after `limitSeconds`, saying `what`.
  void RunAlong(Vec3 direction, std::string_view what, const std::function<bool()>& done,
                float limitSeconds = 15);
  void RunAt(Vec3 target, std::string_view what, const std::function<bool()>& done, float limitSeconds = 40);
  void Pass(Vec3 target, float within = 0.8f);  // Runs on.
  void GoTo(Vec3 target, float within = 0.2f);  // Stops there.
  void GoVia(std::initializer_list<Vec3> stops);
  void Stop();  // Lets go of every key and waits until the character rests.

  // From now on, fails in any frame whose picture starts inside something solid.
  void WatchCamera();

  Playtest& play;
  Ref<SceneObject> body;
  Ref<Animator> animator;
  Ref<Kelvo_ThirdPerson::LocomotionController> locomotion;
  Ref<Kelvo_ThirdPerson::CameraController> camera;

 private:
  float YawTo(Vec3 direction) const;
  void Drive(const std::function<Vec3()>& direction, std::string_view what, const std::function<bool()>& done,
             float limitSeconds);
};

}  // namespace playtest

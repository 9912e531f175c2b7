#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/component.h"

// Turns toward the player about the vertical, a little every so often.
class LookAtPlayerOptimized : public Component {
 public:
  void AfterFrame() override;

  Ref<SceneObject> player;
  float rotationSpeed = 5;
  float updateInterval = 0.1f;
  float minAngleToRotate = 2;

 private:
  float timer = 0;
};

// Faces the camera, staying upright.
class CameraFacing : public Component {
 public:
  void OnCreate() override { cameraToLookAt = Camera::Main(); }
  void OnFrame() override;

  Ref<Camera> cameraToLookAt;
};

// Faces the camera on every third frame.
class FaceCamera : public Component {
 public:
  void OnFrame() override;

 private:
  unsigned frameCounter = 0;
};

// Scrolls its renderer's texture.
class AcidMovement : public Component {
 public:
  void OnStart() override { rend = Get<Renderer>(); }
  void OnFrame() override;

  float scrollSpeedX = 0.2f, scrollSpeedY = 0.1f;  // Textures a second.

 private:
  Ref<Renderer> rend;
  Vec2 offset;
};

class RotateObject : public Component {
 public:
  void OnFrame() override { object().Rotate(rotationAxis * (speed * Time::delta())); }

  Vec3 rotationAxis = kRight;  // Its own.
  float speed = 200;           // Degrees a second.
};

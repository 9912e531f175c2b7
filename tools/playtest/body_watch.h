#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "playtest/playtest.h"

namespace playtest {

// Deepest that a body may go into a static solid, in metres: about the give of a sole on a floor.
constexpr float kBodyDepthLimit = 0.02f;

// Watches, from frame to frame while it lives, how deep the skin of bodies goes into static solids, and keeps
// the deepest as a figure. A body is the figures drawn below its object, sampled at their vertices.
class BodyWatch {
 public:
  BodyWatch(Playtest& play, std::string figure, float limit = kBodyDepthLimit);
  ~BodyWatch();

  void Add(const Ref<SceneObject>& body, const Ref<Animator>& animator);
  void AddPlayer();  // Whichever character the camera follows at the time.
  // Fails when the deepest went past the limit, saying where and in which move.
  void ExpectOutOfSolids() const;

 private:
  struct Measure;
  std::shared_ptr<Measure> measure_;
};

// Keeps as `figure` the deepest that a corner of the camera's near plane goes into a static solid, and fails
// in the frame that takes one past `limit`.
void WatchNearPlane(Playtest& play, Ref<Camera> camera, std::string figure, float limit = kBodyDepthLimit);

}  // namespace playtest

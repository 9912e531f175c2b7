/*
 * Loads the yard and checks that its crates start above 4, fall, and settle above the ground but
 * below 3.
 */
#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

void PlayLaunch(Playtest& play) {
  play.Launch({.scene = "Yard"});
  auto crates = FindAll<RigidBody>();
  std::erase_if(crates, [](const Ref<RigidBody>& body) { return body->object().name != "Crate"; });
  const auto highest = [&] {
    // With no crates this stays at minus infinity, so the first check fails and the later loop
    // can't pass by having nothing to look at.
    float top = -kInfinity;
    for (const auto& crate : crates) top = std::max(top, crate->position().y);
    return top;
  };
  play.Expect(highest() > 4, "crates start in the air");
  play.Wait(0.6f);
  play.Shot("falling");
  play.Wait(6);
  for (const auto& crate : crates) {
    play.Expect(crate->position().y > 0.3f && Length(crate->velocity) < 0.05f,
                "each crate rests above the ground");
  }
  play.Expect(highest() < 3, "the crates have come down");
  play.Shot("settled");
}

const Play kLaunch("launch", PlayLaunch);

}  // namespace
}  // namespace playtest

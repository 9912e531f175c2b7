#include "content/scenes/club_door/customer.h"
#include "content/templates/outfits/wardrobe.h"
#include "engine/animation/animator.h"
#include "support/lowest_skin.h"
#include "support/test_world.h"

namespace {

using namespace content;

constexpr float kGive = 0.02f;  // Of a sole or a palm pressed on the floor, in metres.

// Of the skin, from the root's height.
float LowestSkinOnRoot(const SceneObject& body) { return LowestSkin(body) - body.position().y; }

// A guest in the thinnest soles, standing at the origin.
struct Guest {
  Guest() {
    RegisterWardrobe();
    const Orlesk::AiCharacter& made =
        club_door::CustomerTemplate(SceneObject::Create("Watched", {0, 1.6f, 2}));
    SceneObject& guest = made.object().Copy();
    Piece(OutfitType::Feet, "Sneakers")->object().Copy(guest);
    world.Frames(2);
    body = guest;
    animator = guest.Get<Animator>();
  }

  TestWorld world;
  Ref<SceneObject> body;
  Ref<Animator> animator;
};

TEST(GuestClips, KeepTheSkinOutOfTheFloorFromStartToEnd) {
  Guest guest;
  for (const char* state : {"Idle", "Talk", "Cheer", "Sulk", "Turn", "Walk", "Guard", "Jab", "Rub Cheek",
                            "Dust Off", "Spin In Place", "Agony", "Getting Up Front", "Getting Up Back"}) {
    float lowest = kInfinity;
    for (float at = 0; at <= 1; at += 1.0f / 64) {
      guest.animator->Play(state, at);
      guest.animator->Step(0);
      lowest = std::min(lowest, LowestSkinOnRoot(*guest.body));
    }
    EXPECT_GT(lowest, -kGive) << state;
  }
}

// A leg of joints blended halfway between a stride and a stance is longer than in either.
TEST(GuestClips, FadesKeepTheFeetOutOfTheFloor) {
  Guest guest;
  const struct {
    const char *from, *to;
  } fades[] = {{"Walk", "Idle"}, {"Walk", "Turn"}, {"Walk", "Cheer"},        {"Walk", "Sulk"},
               {"Turn", "Walk"}, {"Idle", "Walk"}, {"Spin In Place", "Idle"}};
  for (const auto& [from, to] : fades) {
    float lowest = kInfinity;
    for (float at = 0; at < 1; at += 1.0f / 32) {
      guest.animator->Play(from, at);
      guest.animator->Step(0);
      guest.animator->CrossFadeSeconds(to, 0.2f);
      for (int frame = 0; frame < 12; ++frame) {
        guest.animator->Step(1.0f / 60);
        lowest = std::min(lowest, LowestSkinOnRoot(*guest.body));
      }
    }
    EXPECT_GT(lowest, -kGive) << from << " to " << to;
  }
}

}  // namespace

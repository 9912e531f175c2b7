#include "engine/audio/audio_source.h"
#include "engine/render/terrain.h"
#include "game/core/demo/set_layers_for_demoscene.h"
#include "playground.h"
#include "support/skin_depth.h"

namespace {

TEST(FootIk, TurnsTheFeetToASlopeUpToTheLimit) {
  for (const auto& [slope, turn] : {std::pair{20.0f, 20.0f}, {40.0f, 30.0f}}) {
    Playground world(50, {.footIk = true});
    world.floor->SetPose({Euler(-slope, 0, 0) * (kDown * 0.5f), Euler(-slope, 0, 0)});
    world.body->SetPosition(kUp * 0.1f);
    world.Run(2);
    // The rotation's weight is 0.6.
    EXPECT_NEAR(Angle(world.animator->bone(Bone::LeftFoot)->up(), kUp), 0.6f * turn, 1.5f);
  }
}

// A stride made for level ground would put the leading toes into a ramp, and the trailing heel into the
// ramp when going down it. With the placement off too, for the escape run leaves it off.
TEST(FootIk, FeetStayOutOfARampAtAnySpeed) {
  const struct {
    float slope;
    bool placement;
    std::initializer_list<KeyCode> keys;
  } cases[] = {{25, true, {KeyCode::W}},
               {25, false, {KeyCode::W}},
               {-25, true, {KeyCode::W}},
               {25, true, {KeyCode::Tab, KeyCode::W}}};
  for (const auto& [slope, placement, keys] : cases) {
    Playground world(50, {.footIk = placement});
    const Quat tilt = Euler(-slope, 0, 0);
    world.floor->SetPose({tilt * (kDown * 0.5f), tilt});
    world.body->SetPosition(kUp * 0.1f);
    world.Run(1);
    float deepest = 0;
    for (const KeyCode key : keys) InputFeed::Key(key, true);
    for (float time = 0; time < 2; time += Time::delta(), world.Frames()) {
      for (const Bone toes : {Bone::LeftToes, Bone::RightToes}) {
        const SceneObject& foot = *world.animator->bone(ParentOf(toes));
        for (const Vec3 sole : {world.animator->bone(toes)->TransformPoint({0, -0.025f, kToeLength}),
                                foot.TransformPoint({0, -kAnkleHeight, -kHeelLength})})
          deepest = std::max(deepest, -Dot(sole, tilt * kUp));
      }
    }
    for (const KeyCode key : keys) InputFeed::Key(key, false);
    EXPECT_LT(deepest, 0.02f) << slope << " degrees, placement " << placement << ", " << keys.size()
                              << " keys";
  }
}

// Running off a block, the body goes down at the push that holds it to the ground until its probe leaves the
// edge: up to half a metre in a frame at 20 fps, while the trailing foot is still over the top. Edges a few
// centimetres apart meet the stride at each of its phases.
TEST(FootIk, ATrailingFootStaysOutOfTheBlockThatTheBodyRunsOff) {
  constexpr float kHeight = 1;
  for (const float fps : {20, 23, 30, 60, 144}) {
    for (float edge = 2; edge < 3.6f; edge += 0.07f) {
      Playground world(50, {.quickStop = true, .footIk = true}, fps);
      const Vec3 low{-2, 0, -2}, high{2, kHeight, edge};
      world.Solid(low, high);
      world.body->SetPosition(kUp * kHeight);
      world.Run(0.5f);
      float deepest = 0;
      InputFeed::Key(KeyCode::W, true);
      for (float time = 0; time < 2; time += Time::delta(), world.Frames())
        deepest = std::max(deepest, SkinDepthIn(*world.body, low, high));
      InputFeed::ReleaseAll();
      EXPECT_GT(world.body->position().z, edge + 1) << "ran off";
      EXPECT_LT(deepest, 0.02f) << deepest << " m in, edge at " << edge << ", " << fps << " fps";
    }
  }
}

// Down a ramp that stands on the floor, the trailing foot's ball is still over the ramp's foot when its sole
// dips into the floor under it: the ramp and the floor are one solid there.
TEST(FootIk, TheFeetStayOutOfTheFootOfARampDownToTheFloor) {
  constexpr float kHeight = 1, kWidth = 4;
  for (const float length : {2.6f, 3.0f}) {
    const float slope = std::atan(kHeight / length);
    for (const float fps : {20, 37, 60, 113, 144}) {
      for (float top = 1; top < 2.4f; top += 0.1f) {
        Playground world(50, {.quickStop = true, .footIk = true}, fps);
        world.Solid({-kWidth / 2, 0, -2}, {kWidth / 2, kHeight, top});
        content::AddRamp(*world.level, "Slope", {0, kHeight / 2, top + length / 2}, {kWidth, kHeight, length},
                         Color{}, Yaw(180));
        const auto depthInRamp = [&](Vec3 at) {
          if (at.z < top || at.z > top + length || std::abs(at.x) > kWidth / 2) return 0.0f;
          const float surface = kHeight * (top + length - at.z) / length;
          return std::min((surface - at.y) * std::cos(slope), at.y);
        };
        world.body->SetPosition(kUp * kHeight);
        world.Run(0.5f);
        float deepest = 0;
        InputFeed::Key(KeyCode::W, true);
        for (float time = 0; time < 2; time += Time::delta(), world.Frames())
          deepest = std::max(deepest, SkinDepth(*world.body, depthInRamp));
        InputFeed::ReleaseAll();
        EXPECT_GT(world.body->position().z, top + length) << "ran down";
        EXPECT_LT(deepest, 0.02f) << deepest << " m in, " << length << " m long from " << top << ", " << fps
                                  << " fps";
      }
    }
  }
}

TEST(Footsteps, ATerrainGivesItsStrongestLayerEvenBeyondItsEdge) {
  Playground world;
  const auto texture = [](const char* name) { return std::make_shared<Texture>(name, 1, 1); };
  const TerrainData data{{2, {4, 4}, {0, 0, 0, 0}},
                         {{texture("Grass")}, {texture("Sand")}},
                         2,
                         {1, 0, 0.4f, 0.6f, 0.5f, 0.5f, 0, 1}};
  SceneObject& ground = SceneObject::Create("Terrain");
  ground.Add<Terrain>(std::make_shared<TerrainData>(data));
  const Collider& collider = ground.Add<TerrainCollider>(data.field);
  const std::pair<Vec3, std::string> cases[] = {{{1, 0, 1}, "grass"},   {{3, 0, 1}, "sand"},
                                                {{1, 0, 3}, "grass"},   {{4, 0, 4}, "sand"},
                                                {{-2, 0, -2}, "grass"}, {{3, 2, 1}, ""}};
  for (const auto& [place, name] : cases) {
    const FloorStepData floor(SceneObject::Create("Foot", place), *world.body->Get<FootStepEffects>(), ground,
                              collider, false);
    EXPECT_EQ(floor.materialName, name) << place.x << ", " << place.z;
  }
}

std::vector<Ref<AudioSource>> Footsteps() {
  auto sources = FindAll<AudioSource>();
  std::erase_if(sources, [](const auto& source) { return source->object().name != "Footstep"; });
  return sources;
}

TEST(Footsteps, SoundOncePerStepByTagAndSpeed) {
  Playground world;
  FootStepEffects& effects = *world.body->Get<FootStepEffects>();
  effects.overrideType = StepEffectsOverrideType::Tag;
  effects.overrideStepEffects.back().tag = "Planks";

  world.floor->SetActive(false);
  world.Solid({-9, -1, -9}, {9, 0, 30}).tag = "Planks";
  world.Hold({KeyCode::Tab, KeyCode::W}, 4);

  const auto steps = Footsteps();
  EXPECT_NEAR(steps.size(), 1.5f / 0.44f, 1) << "each lasts 1.5 s";
  EXPECT_EQ(steps.back()->clip->name, "Wood step");
  EXPECT_NEAR(steps.back()->volume, 2 / 4.5f / 1.5f, 0.01f);

  effects.soundIgnoreStates = {SystemState::Locomotion};
  world.Hold({KeyCode::W}, 2);
  EXPECT_TRUE(Footsteps().empty());
}

TEST(Footsteps, ADemoSceneMakesLedgesOfChildren) {
  Playground world;
  auto& setter = world.level->Add<Mirel_ParkourSystem::SetLayersForDemoscene>();
  setter.ledgeParent = {world.level};
  setter.footStepEffects = world.body->Get<FootStepEffects>();
  setter.footStepEffects->groundLayer = 0;
  world.Frames();
  EXPECT_EQ(setter.footStepEffects->groundLayer, LayerBit(world.floor->layer()));
  EXPECT_EQ(world.floor->layer(), content::kLedgeLayer);
}

}  // namespace

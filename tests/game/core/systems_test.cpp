/*
 * Checks how control passes between the character's systems, and also damage and the interaction
 * key. Two systems that note their calls are registered with the player controller; tests start
 * and end them through the locomotion controller or the manager, then compare the notes, the frame
 * counts and the reported states. Both write into one list, so the order of calls across the two
 * can be checked.
 */
#include <gmock/gmock.h>

#include "playground.h"

namespace {

using testing::ElementsAre;

struct NotingSystem : SystemBase {
  NotingSystem(std::string name, SystemState state, std::vector<std::string>& notes)
      : name(name), state(state), notes(notes) {
    // The handlers hold their own copy of the name but refer to the list, which must outlive them.
    OnStateEntered.Add([name, &notes] { notes.push_back(name + " state entered"); });
    OnStateExited.Add([name, &notes] { notes.push_back(name + " state exited"); });
  }
  SystemState State() const override { return state; }
  void HandleUpdate() override { ++frames; }
  void EnterSystem() override { notes.push_back(name + " enters"); }
  void ExitSystem() override { notes.push_back(name + " exits"); }

  std::string name;
  SystemState state;
  std::vector<std::string>& notes;
  int frames = 0;
};

// The order of the members matters: the systems need the list and the world to exist first, and as
// members are destroyed in reverse, the list outlives the world whose components write to it.
struct Systems : testing::Test {
  Systems() {
    world.manager->Register(swing);
    world.manager->Register(combat);
  }
  std::vector<std::string> notes;
  Playground world;
  NotingSystem& swing = world.body->Add<NotingSystem>("swing", SystemState::Swing, notes);
  NotingSystem& combat = world.body->Add<NotingSystem>("combat", SystemState::Combat, notes);
};

TEST_F(Systems, AHandOverPassesThroughLocomotion) {
  world.locomotion->OnStartSystem(swing);
  // Drops the notes of swing's own start, so that what follows is the hand-over alone.
  notes.clear();
  world.locomotion->OnStartSystem(combat);
  EXPECT_THAT(notes,
              ElementsAre("swing exits", "swing state exited", "combat enters", "combat state entered"));
  // Swing is ended before combat starts, so the state before combat is locomotion and not swing.
  EXPECT_EQ(world.manager->PreviousSystemState, SystemState::Locomotion);
  EXPECT_EQ(world.manager->FocusedSystemState(), SystemState::Combat);
}

TEST_F(Systems, AFocusedSystemRunsAloneEvenWhenDisabled) {
  swing.SetEnabled(false);
  world.Frames(2);
  world.locomotion->OnStartSystem(swing);
  world.Hold({KeyCode::W}, 0.5f);
  // These are the two frames from before swing took the focus; combat got none while swing had it.
  EXPECT_EQ(combat.frames, 2);
  // Half a second at 60 fps is 30 frames. The two earlier ones, when swing was disabled and out of
  // focus, do not count.
  EXPECT_EQ(swing.frames, 30);
  EXPECT_TRUE(Near(world.body->position(), kZero, 0.01f));

  world.locomotion->OnEndSystem(swing);
  world.locomotion->PreventAllSystems = true;
  world.Frames(2);
  EXPECT_EQ(combat.frames, 2);
}

TEST_F(Systems, RegisteringAgainOnlySortsByPriority) {
  combat.SetPriority(20);
  const size_t count = world.manager->managedScripts.size();
  // Swing is in the list already, so the count stays, but the list is sorted again: combat, with
  // priority 20, comes first although it was registered second.
  world.manager->Register(swing, true);
  EXPECT_EQ(world.manager->managedScripts.size(), count);
  EXPECT_EQ(world.manager->managedScripts.front().get(), &combat);
  EXPECT_EQ(world.manager->managedScripts.back().get(), &swing);
}

TEST_F(Systems, AStartingSystemHoldsControlWhileItWaitsItsTurn) {
  bool started = false;
  // A coroutine reaches its captures through the lambda object, so the lambda is kept in a local
  // that outlives the frames run below.
  const auto start = [&]() -> Routine {
    co_await world.manager->OnStartSystem(swing);
    started = true;
  };
  world.manager->WaitToStartSystem = true;
  swing.StartRoutine(start());
  world.Frames(5);
  EXPECT_TRUE(swing.IsInFocus && !started);
  world.manager->WaitToStartSystem = false;
  world.Frames();
  EXPECT_TRUE(started);

  notes.clear();
  world.manager->PreviousState();
  EXPECT_EQ(world.manager->CurrentSystemState, SystemState::Locomotion);
  EXPECT_TRUE(notes.empty()) << "going back calls nobody";
  world.manager->Unregister(swing);
  EXPECT_FALSE(world.manager->FocusedScript());
}

TEST(Damage, ReachesOnlyAnEnabledBodyAndStopsAtNothing) {
  Playground world;
  world.locomotion->SetEnabled(false);
  world.locomotion->OnHit(kForward, 500);
  world.locomotion->SetEnabled(true);
  world.locomotion->Parent()->OnHit(kForward, 4000);
  // The 500 dealt while disabled is lost: 10000 - 4000 = 6000. The 9000 that follows leaves 0, not
  // -3000.
  EXPECT_EQ(world.locomotion->Health, 6000);
  world.locomotion->OnHit(kForward, 9000);
  EXPECT_TRUE(world.locomotion->IsDead() && world.locomotion->Health == 0);
}

TEST(InputSnapshot, OneKeyHoldsTheDropAndPressesTheInteraction) {
  Playground world;
  const auto input = world.body->Get<LocomotionInputManager>();
  InputFeed::Key(KeyCode::E, true);
  world.Frames();
  EXPECT_TRUE(input->Drop && input->Interaction);
  // With the frame above this makes 30 frames held, or 0.5 s at 60 fps.
  world.Frames(29);
  EXPECT_TRUE(input->Drop && !input->Interaction);
  EXPECT_NEAR(input->InteractionButtonHoldTime, 0.5f, 1e-3f);
  InputFeed::Key(KeyCode::E, false);
  world.Frames(5);
  // After the release the time rests at one frame's length, not at zero.
  EXPECT_NEAR(input->InteractionButtonHoldTime, 1 / 60.0f, 1e-4f);
}

}  // namespace

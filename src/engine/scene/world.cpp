/*
 * Owns the state behind Shared and drives it frame by frame. Step sets the clocks, takes input and
 * posted work, runs the game frame unless suspended, then presents and draws. Settle comes last,
 * so destruction, scene loads and the freeing of ended routines happen when no component's frame
 * is running. Systems get their turn through RunPhase at fixed points in between.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/scene/clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// A stall of 3 s counts as 0.25 s. At scale 1 with a step of 0.05 s that brings 5 physics steps
// and not 60.
constexpr float kLongestFrame = 0.25f;

}  // namespace

struct MainThreadQueue::State {
  // Set when the World is constructed, so the thread that constructs it is the main thread.
  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

void MainThreadQueue::Post(std::function<void()> work) const {
  const std::lock_guard lock(state_->mutex);
  state_->work.push_back(std::move(work));
}

bool MainThreadQueue::OnMainThread() const { return std::this_thread::get_id() == state_->mainThread; }

World* World::current_ = nullptr;

World::World(uint64_t seed) : posted_(std::make_shared<MainThreadQueue::State>()) {
  if (current_) throw std::logic_error("only one world can exist at a time");
  // Has to be set before the calls below, which find the world through it.
  current_ = this;
  // These are made first and so end after any state that joins later.
  Shared<Clock>();
  Shared<Hierarchy>();
  Shared<Scheduler>();
  Random() = RandomStream(seed);
}

World::~World() {
  // Scene objects go while all shared state still exists, since their ends may call on it.
  Shared<Hierarchy>().DestroyScene(true);
  Shared<Scheduler>().Sweep();
  while (!owned_.empty()) {
    std::shared_ptr<void> last = std::move(owned_.back());
    // Taken off the list before it is ended, because its destructor may ask for new shared state;
    // that is appended and ended by a later pass.
    owned_.pop_back();
    void* const address = last.get();
    last.reset();
    std::ranges::replace(shared_, address, nullptr);
  }
  current_ = nullptr;
}

size_t World::NewSharedIndex() {
  static size_t count = 0;
  return count++;
}

void World::Adopt(size_t index, std::shared_ptr<void> made) {
  // A type keeps its index for the life of the process, so a later world may ask for a high one
  // first. The gaps are filled with null, which Shared takes as not yet made.
  if (index >= shared_.size()) shared_.resize(index + 1);
  shared_[index] = made.get();
  owned_.push_back(std::move(made));
}

void World::Step(float realSeconds, const std::function<void()>& draw) {
  Clock& clock = Shared<Clock>();
  ++clock.frame;
  clock.unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
  clock.unscaledNow += clock.unscaledDelta;
  // Stays 0 in a suspended frame.
  clock.delta = 0;

  RunPhase(Phase::Input);
  RunPosted();
  RunPhase(Phase::Pointer);
  // Read once, after input and posted work. A Suspend made there skips this game frame, while one
  // made during the game frame still lets the end-of-frame routines run.
  const bool playing = !suspended();
  if (playing) RunGameFrame();
  RunPhase(Phase::Present);
  if (draw) {
    RunPhase(Phase::BeforeDraw);
    draw();
    RunPhase(Phase::AfterDraw);
  }
  if (playing) Shared<Scheduler>().ResumeWaitingFor(Wait::Kind::EndOfFrame);
  Settle();
}

void World::RunGameFrame() {
  Clock& clock = Shared<Clock>();
  Hierarchy& hierarchy = Shared<Hierarchy>();
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.now += clock.delta;

  hierarchy.RunStarts();
  RunPhysicsSteps();
  hierarchy.RunFrame();
  Shared<Scheduler>().RunFrame();
  hierarchy.RunStarts();  // What was made in this frame is set up before it is first seen.
  RunPhase(Phase::Navigate);
  RunPhase(Phase::Animate);
  hierarchy.RunAfterFrame();
}

void World::RunPhysicsSteps() {
  Clock& clock = Shared<Clock>();
  clock.unstepped += clock.delta;
  // With nothing left over, a frame of 0.05 s and a step of 0.02 s run two steps and keep 0.01 s
  // for later. The tolerance lets a step run that rounding has left just short.
  while (clock.unstepped + Clock::kTolerance >= clock.physicsStep) {
    clock.unstepped -= clock.physicsStep;
    // Makes Time::delta give the step's length. It is cleared before RunStarts, which sees the
    // frame's delta again.
    clock.inPhysicsStep = true;
    Shared<Hierarchy>().RunPhysicsStep();
    RunPhase(Phase::Simulate);
    Shared<Scheduler>().ResumeWaitingFor(Wait::Kind::PhysicsStep);
    clock.inPhysicsStep = false;
    Shared<Hierarchy>().RunStarts();
  }
}

void World::Settle() {
  Shared<Hierarchy>().RunDestroys();
  Shared<SceneList>().LoadRequested();
  // Comes last, as the destroys and the load can leave routines and calls without an owner.
  Shared<Scheduler>().Sweep();
}

void World::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    // Held only for the swap, so work may itself call Post without deadlock; what it posts runs in
    // the next frame.
    const std::lock_guard lock(posted_->mutex);
    work.swap(posted_->work);
  }
  for (const auto& item : work) Guarded(nullptr, item);
}

void World::RunPhase(Phase phase) {
  // A system may join while another works.
  for (size_t i = 0; i < systems_.size(); ++i) Guarded(nullptr, [&] { systems_[i]->OnPhase(phase); });
}

void World::Suspend() {
  // Counted before the notice goes out, so suspended() is already true in the callbacks.
  if (suspensions_++ == 0) NotifyPause(true);
}

void World::Resume() {
  // A Resume without a matching Suspend does nothing.
  if (suspensions_ > 0 && --suspensions_ == 0) NotifyPause(false);
}

void World::NotifyPause(bool paused) {
  Shared<Hierarchy>().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationPause(paused);
}

void World::Quit() {
  // Set before the broadcast, so a Quit called from a callback returns at once.
  if (std::exchange(quit_, true)) return;
  Shared<Hierarchy>().Broadcast([](Component& component) { component.OnApplicationQuit(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationQuit();
}

}  // namespace engine

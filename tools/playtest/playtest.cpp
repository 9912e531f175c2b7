/*
 * Drives the game frame by frame for a scripted playtest and prints the outcome as one line of
 * JSON. Run calls the script, which launches the game and plays it through Frames; each frame
 * steps the world, draws it if asked to, and then updates the digest, the states entered and the
 * watches. Log lines arrive through a sink that counts faults, and a single one fails the run.
 * Time, figures, states and the digest carry on over launches, while the log, the world and the
 * watches start afresh.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/host/offscreen.h"
#include "engine/render/renderer.h"

namespace playtest {
namespace {

constexpr int kFaultsPrinted = 10;
constexpr double kDigestMarks = 0.25;  // Game seconds between the folds of the poses into the digest.
// The game lowers its resolution while frames take longer than this. Software drawing was measured at
// 35 fps with 60,000 triangles in 120 draws, so the counts scale that load to the same 20 fps.
constexpr double kSlowestFrameMs = 1000.0 / 20;
// The measured load times 35/20: 105,000 triangles and 210 draw calls.
constexpr double kMostTriangles = 60000 * 35 / 20.0, kMostDrawCalls = 120 * 35 / 20.0;
constexpr DateTime kLaunchTime{2030, 3, 14, 12};

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// mkdtemp creates the folder and writes its unique name over the X's, so it needs a string that it
// may change.
std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "vault-and-velvet-XXXXXX";
  if (!mkdtemp(path.data())) throw Failure("cannot make a temporary data folder");
  return path;
}

constexpr uint64_t kHashPrime = 0x100000001b3;

// Mixes in the raw bits of the floats, so even a difference in the last bit shows. The order in
// which objects are visited counts too.
uint64_t HashPoses(uint64_t hash) {
  for (const auto& root : RootObjects()) {
    for (const auto& object : root->Subtree()) {
      const auto& [p, q] = object->pose();
      for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
        hash = (hash ^ std::bit_cast<uint32_t>(value)) * kHashPrime;
      }
    }
  }
  return hash;
}

// Without the cast, a byte above 127 would widen to a negative number where char is signed, and
// the hash would depend on the platform.
uint64_t HashText(uint64_t hash, std::string_view text) {
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * kHashPrime;
  return hash;
}

bool BelongsToPlayer(const SceneObject& object) {
  if (object.tag == "Player") return true;
  const Ref<SceneObject> parent = object.parent();
  return parent && BelongsToPlayer(*parent);
}

}  // namespace

// The map lives inside the function so that it exists when the first Play registers: objects at
// namespace scope in different source files are constructed in no fixed order.
std::map<std::string, Play::Script>& Play::All() {
  static std::map<std::string, Script> all;
  return all;
}

// The sink holds `this`, so the object must stay in place until the destructor has put the
// previous sink back.
Playtest::Playtest(Settings settings) : settings_(std::move(settings)), dataFolder_(MakeTemporaryFolder()) {
  previousSink_ = SetLogSink([this](LogLevel level, std::string_view line) { Record(level, line); });
}

// The world goes first, while the sink still records its last lines and its data folder still
// exists. The error code keeps a failed removal from throwing out of a destructor.
Playtest::~Playtest() {
  world_.reset();
  SetLogSink(previousSink_);
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

// Counts before comparing, so exactly the first ten faults are printed without `verbose`; later
// ones still count and stay in the log.
void Playtest::Record(LogLevel level, std::string_view line) {
  log_.emplace_back(line);
  const bool fault = level == LogLevel::Fault;
  errors_ += fault;
  if (settings_.verbose || (fault && errors_ <= kFaultsPrinted)) {
    fmt::print(stderr, "[{:.2f} s] {}{}\n", seconds_, fault ? "fault: " : "", line);
  }
}

// The old world ends before the log is cleared, so CountLogged does not see its closing lines,
// though its faults remain in errors_. The clock is set before `prepare` runs, which may therefore
// replace it. The picture is opened once and kept for later launches.
void Playtest::Launch(const content::LaunchOptions& options, const std::function<void()>& prepare) {
  Quit();
  log_.clear();
  world_ = std::make_unique<World>(settings_.seed);
  if (!picture_ && (settings_.render || !settings_.shotFolder.empty())) {
    std::string problem;
    picture_ = Offscreen::Open(problem);
    if (!picture_) throw Failure(problem);
  }
  DataFolder::Open(dataFolder_);
  Device().clock = [] { return kLaunchTime; };
  content::RegisterContent();
  if (prepare) prepare();
  content::StartGame(options);
}

// Folds the digest while the scene's objects still exist, so the final poses count even between
// marks. Without a world it does nothing.
void Playtest::Quit() {
  if (!world_) return;
  FoldIntoDigest();
  eachFrame.clear();
  held_.clear();
  world_->Quit();
  world_.reset();
}

void Playtest::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    if (settings_.render || !pendingShots_.empty()) {
      world_->Step(1 / settings_.fps, [this] { Draw(); });
    } else {
      world_->Step(1 / settings_.fps);
    }
    seconds_ += 1.0 / settings_.fps;
    if (seconds_ >= nextDigestMark_) {
      FoldIntoDigest();
      // The first multiple of 0.25 after the present time: at 0.26 s, floor(1.04) + 1 = 2 gives
      // 0.5. A frame that passes several marks folds once.
      nextDigestMark_ = (std::floor(seconds_ / kDigestMarks) + 1) * kDigestMarks;
    }
    NoteStates();
    // A watch must not add to `eachFrame`, nor call Launch or Quit, which clear it: either would
    // invalidate this loop.
    for (const auto& watch : eachFrame) watch();
  }
}

// Even 0 s plays one frame, which Press relies on; 0.5 s at 60 fps plays 30.
void Playtest::Wait(float seconds) { Frames(std::max(1, RoundToInt(seconds * settings_.fps))); }

// Tests the condition before the first frame and after each one, ahead of the deadline. One that
// holds already costs no frame, and one that comes true on the last frame still counts.
bool Playtest::WaitFor(const std::function<bool()>& condition, float limitSeconds) {
  for (const double deadline = seconds_ + limitSeconds; !condition(); Frames()) {
    if (seconds_ >= deadline) return false;
  }
  return true;
}

void Playtest::Until(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
  if (!WaitFor(condition, limitSeconds))
    throw Failure(Format("waited {} s in vain for: {}", limitSeconds, what));
}

// Only queues the path, for Draw to save. The number runs on over launches, so a name used twice
// does not overwrite the earlier picture.
void Playtest::Shot(std::string_view name) {
  if (settings_.shotFolder.empty()) return;
  std::filesystem::create_directories(settings_.shotFolder);
  pendingShots_.push_back(Format("{}/{:02}-{}.png", settings_.shotFolder, ++shots_, name));
}

void Playtest::Draw() {
  const double start = WallSeconds();
  const FrameStats stats = picture_->Draw();
  drawingMs_ += (WallSeconds() - start) * 1000;
  WorstFigure("max_draw_calls", stats.drawCalls);
  WorstFigure("max_triangles", stats.triangles);
  Limit("max_draw_calls", {.most = kMostDrawCalls});
  Limit("max_triangles", {.most = kMostTriangles});
  // The mean over the frames drawn so far. Without `render` the figure is not written, and its
  // limit then goes unused, since CheckFigures goes through the figures.
  if (settings_.render) Figure("render_ms", drawingMs_ / ++drawnFrames_);
  Limit("render_ms", {.most = kSlowestFrameMs});
  // The exchange empties the queue, so a shot is tried once; failing to save it counts as an
  // error.
  for (const std::string& path : std::exchange(pendingShots_, {}))
    errors_ += !picture_->ReadPixels().SavePng(path);
}

// At the first frame after each mark, so that two runs that part and meet again differ, without hashing
// every frame, which would cost more than half again of a play. The clock and the scene tell apart runs
// that hold the same poses at other times.
void Playtest::FoldIntoDigest() {
  digest_ = HashText(digest_, Scenes::currentName());
  digest_ = (digest_ ^ std::bit_cast<uint64_t>(seconds_)) * kHashPrime;
  digest_ = HashPoses(digest_);
}

// Hidden copies that only sample clips draw nothing, and do not count.
void Playtest::NoteStates() {
  if (seconds_ >= nextAnimatorSearch_) {
    nextAnimatorSearch_ = seconds_ + 0.5;
    characters_.clear();
    for (const Ref<Animator>& animator : FindAll<Animator>()) {
      const auto drawn = [](const Ref<Renderer>& renderer) { return renderer->enabled(); };
      if (std::ranges::none_of(animator->object().GetAllInChildren<Renderer>(), drawn)) continue;
      const SceneObject& object = animator->object();
      // The pointer stays valid as the map grows, since std::map does not move its entries.
      // Objects of the same name share one set of states.
      characters_.push_back({animator, BelongsToPlayer(object) ? &states_ : &othersStates_[object.name]});
    }
  }
  for (const auto& [animator, states] : characters_) {
    if (!animator || !animator->isActiveAndEnabled()) continue;
    const StateInfo state = animator->nextState();
    if (!state.name.empty() && !states->contains(state.name)) states->emplace(state.name);
  }
}

// The first value is taken as it is; comparing it with a new entry's 0 would lose a negative one.
void Playtest::WorstFigure(const std::string& name, double value) {
  Figure(name, figures_.contains(name) ? std::max(figures_[name], value) : value);
}

bool Playtest::OthersEntered(const std::string& state) const {
  return std::ranges::any_of(othersStates_, [&](const auto& other) { return other.second.contains(state); });
}

void Playtest::ExpectStates(std::initializer_list<const char*> states) {
  for (const char* state : states) Expect(Entered(state), "the player entered state \"{}\"", state);
}

void Playtest::ExpectOthersStates(std::initializer_list<const char*> states) {
  for (const char* state : states) Expect(OthersEntered(state), "somebody else entered state \"{}\"", state);
}

void Playtest::CheckFigures() const {
  for (const auto& [name, value] : figures_) {
    const auto limits = limits_.find(name);
    // Throws when there is no limit, so the next line never dereferences the end of the map.
    Expect(limits != limits_.end(), "the figure \"{}\" has limits", name);
    const auto [least, most] = limits->second;
    Expect(value >= least && value <= most, "{} within {} to {}, not {}", name, least, most, value);
  }
}

int Playtest::CountLogged(std::string_view text) const {
  return std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

bool Playtest::Run(const std::string& name, const std::function<void(Playtest&)>& script) {
  const double start = WallSeconds();
  bool finished = false;
  try {
    script(*this);
    CheckFigures();
    finished = true;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{} failed at {:.2f} s: {}\n", name, seconds_, failure.what());
    Shot("failure");
  }
  eachFrame.clear();
  // Saves shots still waiting, such as the one of a failure, by a step of no length, so the game's
  // time stands still.
  if (world_ && picture_ && !pendingShots_.empty()) world_->Step(0, [this] { Draw(); });
  Quit();

  nlohmann::ordered_json figures = nlohmann::ordered_json::object();
  for (const auto& [key, value] : figures_) {
    figures[key] = std::round(value * 1e4) / 1e4;
    // Whole values are written as integers, 210 and not 210.0; others keep four decimals.
    if (value == std::round(value)) figures[key] = std::llround(value);
  }
  // Read after Quit, so faults logged while the game shuts down, and shots that could not be
  // saved, count too.
  const bool ok = finished && errors_ == 0;
  // The digest goes out as text because many JSON readers hold numbers as doubles, which cannot
  // keep all 64 bits.
  const nlohmann::ordered_json report{{"name", name},
                                      {"ok", ok},
                                      {"errors", errors_},
                                      {"game_seconds", std::round(seconds_ * 100) / 100},
                                      {"wall_seconds", std::round((WallSeconds() - start) * 1000) / 1000},
                                      {"digest", Format("{:016x}", digest_)},
                                      {"states", states_},
                                      {"character_states", othersStates_},
                                      {"figures", figures}};
  fmt::print("{}\n", report.dump());
  return ok;
}

}  // namespace playtest

/*
 * Measures, once a frame, how deep skinned bodies and the corners of a camera's near plane go into
 * solids. A callback in `play.eachFrame` poses each watched body's vertices in the world, asks
 * SolidDepth for the deepest one, and keeps two records: the single worst depth, which becomes the
 * figure and decides ExpectOutOfSolids, and a table of the places past the limit, printed when the
 * watch ends. The near plane has a callback of its own, which fails in the frame itself.
 */
#include "playtest/body_watch.h"

#include <algorithm>
#include <map>

#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/camera/camera_controller.h"
#include "playtest/solid_depth.h"

namespace playtest {
namespace {

struct Watched {
  Ref<SceneObject> body;
  Ref<Animator> animator;
};

// The bone that moves the vertex most.
std::string BoneOf(const SkinnedMeshRenderer& renderer, const Mesh& mesh, size_t vertex) {
  // A vertex without weights takes the name of the renderer's object, as it moves with that.
  if (vertex >= mesh.skin.size()) return renderer.object().name;
  const SkinWeights& skin = mesh.skin[vertex];
  int most = 0;
  // Only a greater weight takes over, so on a tie the earlier slot wins: 0.4, 0.4, 0.2, 0 picks
  // slot 0.
  for (int i = 1; i < 4; ++i) most = skin.weights[i] > skin.weights[most] ? i : most;
  const size_t bone = skin.bones[most];
  return bone < renderer.bones.size() && renderer.bones[bone] ? renderer.bones[bone]->name : "?";
}

}  // namespace

struct BodyWatch::Measure {
  // Where a body went past the limit, once for each body, bone, solid and move.
  struct Place {
    float depth = 0;
    int frames = 0;
    std::string at;
  };

  ~Measure();
  void operator()(const Watched& watched);
  Watched Player();
  void Note(const Watched& watched, const SolidDepth::Deepest& found, const StateInfo& state);

  Playtest& play;
  std::string figure;
  float limit;
  std::vector<Watched> bodies;
  bool player = false;
  Ref<Kelvo_ThirdPerson::CameraController> camera;
  SolidDepth depth;
  // This frame's skin in the world, and for each point its figure and vertex: naming the bone waits until a
  // point is worth a line.
  std::vector<Vec3> points;
  // Runs parallel to `points`: the same index gives a point and its origin, so the two must be
  // filled and cleared together.
  std::vector<std::pair<size_t, size_t>> pointSources;  // Into `sources`, and the vertex.
  std::vector<std::pair<Ref<SkinnedMeshRenderer>, MeshPtr>> sources;
  std::vector<Mat4> matrices;
  std::string BoneAt(size_t point) const;
  float deepest = 0;
  std::string deepestAt;
  std::map<std::string, Place> places;
};

// Lists, deepest first, every move that took a body past the limit: one line rarely shows them all.
BodyWatch::Measure::~Measure() {
  if (places.empty()) return;
  std::vector<std::pair<std::string, Place>> list(places.begin(), places.end());
  std::ranges::sort(list, [](const auto& a, const auto& b) { return a.second.depth > b.second.depth; });
  fmt::print(stderr, "{}: every move past {} m, deepest first (depth, frames, body bone solid move, where)\n",
             figure, limit);
  for (const auto& [key, place] : list)
    fmt::print(stderr, "  {:.3f} {:5} {} {}\n", place.depth, place.frames, key, place.at);
}

std::string BodyWatch::Measure::BoneAt(size_t point) const {
  const auto [source, vertex] = pointSources[point];
  return BoneOf(*sources[source].first, *sources[source].second, vertex);
}

void BodyWatch::Measure::Note(const Watched& watched, const SolidDepth::Deepest& found,
                              const StateInfo& state) {
  const std::string bone = BoneAt(found.index);
  // The key joins body, bone, solid and move, so repeats fall into one entry. Depths of 0.03, 0.05
  // and 0.04 m in three frames leave 3 frames, 0.05 m, and the time and position of the second.
  Place& place =
      places[Format("{} {} {} \"{}\"", watched.body->name, bone, found.solid->object().name, state.name)];
  ++place.frames;
  if (found.depth <= place.depth) return;
  place.depth = found.depth;
  const Vec3 at = points[found.index];
  place.at = Format("at {:.2f} s, ({:.2f}, {:.2f}, {:.2f}), {:.2f} into the move", play.seconds(), at.x, at.y,
                    at.z, state.normalizedTime);
}

BodyWatch::BodyWatch(Playtest& play, std::string figure, float limit)
    : measure_(
          std::make_shared<Measure>(Measure{.play = play, .figure = std::move(figure), .limit = limit})) {
  play.Figure(measure_->figure, 0);
  play.Limit(measure_->figure, {.most = limit});
  // Holds the measure weakly because the callback stays in `play` after the watch is gone. A
  // shared pointer here would keep the measure alive and put off the list that its destructor
  // prints.
  play.eachFrame.push_back([weak = std::weak_ptr(measure_)] {
    const std::shared_ptr<Measure> measure = weak.lock();
    if (!measure) return;
    // The character is looked up anew each frame, so a change of the camera's target is followed.
    if (measure->player) (*measure)(measure->Player());
    for (const Watched& watched : measure->bodies) (*measure)(watched);
  });
}

// Releases the measure, whose destructor prints the list.
BodyWatch::~BodyWatch() = default;

void BodyWatch::Add(const Ref<SceneObject>& body, const Ref<Animator>& animator) {
  measure_->bodies.push_back({body, animator});
}

void BodyWatch::AddPlayer() { measure_->player = true; }

void BodyWatch::ExpectOutOfSolids() const {
  // Judges only the frames run so far, so call it after the moves that should count. A depth equal
  // to the limit passes.
  measure_->play.Expect(measure_->deepest <= measure_->limit,
                        "no body deeper than {} m in a solid, but the {}", measure_->limit,
                        measure_->deepestAt);
}

// Keeps the camera once found and searches again only when the reference is empty. Without a
// camera, target or character it returns an empty Watched, which the measuring call skips.
Watched BodyWatch::Measure::Player() {
  if (!camera) camera = Find<Kelvo_ThirdPerson::CameraController>();
  if (!camera || !camera->followTarget) return {};
  const auto character = camera->followTarget->GetInParent<Kelvo_ThirdPerson::LocomotionController>();
  if (!character) return {};
  return {character->object(), character->Animator()};
}

void BodyWatch::Measure::operator()(const Watched& watched) {
  if (!watched.body || !watched.body->activeInHierarchy()) return;
  points.clear();
  pointSources.clear();
  sources.clear();
  // The bounds grow from the body's own position, which may widen them but leaves no point
  // outside.
  Vec3 low = watched.body->position(), high = low;
  for (const Ref<SkinnedMeshRenderer>& renderer : watched.body->GetAllInChildren<SkinnedMeshRenderer>()) {
    if (!renderer->enabled()) continue;
    const MeshPtr mesh = renderer->MeshFor({});
    if (!mesh) continue;
    // As drawn: each vertex by the bones that move it, in the world; one without weights goes with the
    // figure.
    renderer->GetBoneMatrices(matrices);
    const Mat4 toWorld = renderer->matrix();
    // Added before its vertices, so that `sources.size() - 1` below is this renderer; skipped
    // renderers take no index.
    sources.emplace_back(renderer, mesh);
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      const Vec3 rest = mesh->positions[i];
      // The weighted sum of where each bone would put the vertex: weights 0.75 and 0.25 on heights
      // 1 and 2 give 1.25.
      Vec3 point = kZero;
      if (i < mesh->skin.size()) {
        const SkinWeights& skin = mesh->skin[i];
        for (int j = 0; j < 4; ++j)
          if (skin.weights[j] != 0) point += TransformPoint(matrices[skin.bones[j]], rest) * skin.weights[j];
      } else {
        point = TransformPoint(toWorld, rest);
      }
      points.push_back(point);
      low = Min(low, point);
      high = Max(high, point);
      pointSources.emplace_back(sources.size() - 1, i);
    }
  }
  const SolidDepth::Deepest found = depth.Of(points, Bounds::Between(low, high));
  // A depth matters if it is past the limit or a new record. With a limit of 0.02, 0.03 after a
  // record of 0.05 only goes into the table, while 0.015 after 0.01 only raises the record.
  if (found.depth <= limit && found.depth <= deepest) return;
  const StateInfo state = watched.animator ? watched.animator->currentState() : StateInfo{};
  if (found.depth > limit) Note(watched, found, state);
  if (found.depth <= deepest) return;
  deepest = found.depth;
  play.WorstFigure(figure, deepest);
  // Points and sources are refilled for the next body, so the place is put into words now.
  const Vec3 at = points[found.index];
  deepestAt = Format("{} of {} {:.3f} m into {} at ({:.2f}, {:.2f}, {:.2f}), in \"{}\" at {:.2f}",
                     BoneAt(found.index), watched.body->name, deepest, found.solid->object().name, at.x, at.y,
                     at.z, state.name, state.normalizedTime);
}

// Registers a callback that stays in `play` and shares one SolidDepth from frame to frame. The
// figure starts at 0, so it exists even if the camera is never active.
void WatchNearPlane(Playtest& play, Ref<Camera> camera, std::string figure, float limit) {
  play.Figure(figure, 0);
  play.Limit(figure, {.most = limit});
  play.eachFrame.push_back([&play, camera, figure, limit, depth = std::make_shared<SolidDepth>()] {
    if (!camera || !camera->object().activeInHierarchy()) return;
    // Half the plane's height and width: a near distance of 0.1 and a 60 degree field of view give
    // h of about 0.058, and an aspect of 2 doubles that for w.
    const float h = camera->nearClip * std::tan(camera->fieldOfView / 2 * kDegToRad),
                w = h * camera->aspect();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {Vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
      corners.push_back(camera->object().TransformPoint({corner.x * w, corner.y * h, camera->nearClip}));
    // Starts as a box of no size on the first corner, so it encloses the corners and nothing more.
    Bounds around{corners[0], kZero};
    for (const Vec3 corner : corners) around.Encapsulate(corner);
    const SolidDepth::Deepest deepest = depth->Of(corners, around);
    // Recorded before the limit is checked, so the figure also shows depths that pass.
    play.WorstFigure(figure, deepest.depth);
    if (deepest.depth <= limit) return;
    const Vec3 at = corners[deepest.index];
    play.Expect(false,
                "the camera's near plane out of solids, but a corner is {:.3f} m into {} at ({:.2f}, {:.2f}, "
                "{:.2f})",
                deepest.depth, deepest.solid->object().name, at.x, at.y, at.z);
  });
}

}  // namespace playtest

/*
 * Moves agents over baked meshes and carries the result to their objects. In each Navigate phase
 * the system first lets the agents take up outside moves of their objects, then steps them with a
 * push away from those they overlap. A step walks along the corridor, the chain of polygons to the
 * goal, or crosses a link, and then writes the object. Place starts an agent afresh on the mesh,
 * and Plan fills the corridor whenever there is a destination.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFarthestWarp = 3;
constexpr float kArrived = 0.02f;
constexpr float kSameDestination = 0.05f;
constexpr float kLinkCatch = 0.25f;  // An agent this near a link's start steps onto it.
constexpr float kPartingSpeed = 1.5f;
constexpr int kCornersAhead = 4;

Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

float LengthAlong(const std::vector<Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace

// Shares ownership of its mesh, so the polygons it refers to stay valid while an agent still uses
// them.
struct NavMeshAgent::Corridor : dtPathCorridor {
  explicit Corridor(std::shared_ptr<NavMesh> mesh) : mesh(std::move(mesh)) {
    // Leaves one slot beyond the longest route that Plan can hand over.
    init(NavMesh::kLongestRoute + 1);
  }

  MeshPoint here() const { return {getFirstPoly(), ToVec3(getPos())}; }
  void Restart(const MeshPoint& point) { reset(point.polygon, &point.position.x); }

  std::shared_ptr<NavMesh> mesh;
  // The destination as requested, not the snapped end of the route, so that SetDestination
  // compares like with like.
  Vec3 plannedFor;
};

// Steps the enabled agents once a frame.
class Agents : public System {
 public:
  void OnPhase(Phase phase) override {
    // Walk divides by the frame time, so a zero step must not get through.
    if (phase != Phase::Navigate || Time::delta() <= 0) return;
    walkers_.clear();
    for (NavMeshAgent* agent : enabled) {
      agent->FollowObject();
      // Positions are copied before any agent moves, so the pushes do not depend on the order of
      // stepping.
      if (agent->avoidsOthers && agent->updatePosition) walkers_.push_back({agent, agent->state_->position});
    }
    for (NavMeshAgent* agent : enabled) agent->Step(Time::delta(), PushOn(*agent));
  }

  std::vector<NavMeshAgent*> enabled;

 private:
  struct Walker {
    const NavMeshAgent* agent;
    Vec3 position;
  };

  // The velocity that parts an agent from those that it overlaps.
  Vec3 PushOn(const NavMeshAgent& agent) const {
    Vec3 push;
    if (!agent.avoidsOthers) return push;
    float side = 1;  // Two on the very same spot part in opposite directions.
    for (const auto& [other, position] : walkers_) {
      // Walkers keep the order of `enabled`. Of two on one spot, the earlier meets the other after
      // itself and goes left; the later meets the other first and goes right.
      if (other == &agent) side = -1;
      const Vec3 away = agent.state_->position - position;
      const float room = agent.radius + other->radius;
      if (other == &agent || SqrLength(away) >= room * room) continue;
      const Vec3 direction = IsZero(Flat(away)) ? kRight * side : Normalized(Flat(away));
      // A little to one side, so that two who meet head-on pass each other.
      push += (direction + Cross(direction, kUp) * 0.5f) * (1 - Length(away) / room) * 2.0f;
    }
    // The push grows from nothing at first touch. Two agents of radius 0.5 that stand 0.75 apart
    // get 0.25 * 2 * 1.118, about 0.56, hence 0.84 m/s each. The clamp keeps a crowd from adding
    // up to more than kPartingSpeed.
    return ClampLength(push, 1) * kPartingSpeed;
  }

  std::vector<Walker> walkers_;
};

void NavMeshAgent::OnEnable() { Shared<Agents>().enabled.push_back(this); }

// Clearing the state drops the destination and corridor too, so an agent enabled again is placed
// anew from its object.
void NavMeshAgent::OnDisable() {
  std::erase(Shared<Agents>().enabled, this);
  *state_ = {};
}

void NavMeshAgent::FollowObject() {
  // `written` is where the agent last left its object, so a difference means that something else
  // moved it. Without updatePosition the object is followed only once, for the first placement.
  if (state_->written && (!updatePosition || position() == *state_->written)) return;
  state_->written = position();
  Place(position());
}

bool NavMeshAgent::Warp(Vec3 position) {
  const bool placed = Place(position);
  object().SetPosition(state_->position);
  // Read back from the object, so that the exact comparison in FollowObject does not take this
  // move for an outside one.
  state_->written = this->position();
  return placed;
}

// Abandons any link and momentum but keeps the destination and plans for it again. The result
// tells only whether a mesh was near enough, not whether a route was found. Without a mesh there
// is no corridor, and Step does nothing.
bool NavMeshAgent::Place(Vec3 position) {
  State& state = *state_;
  const auto [mesh, point] = Shared<Surfaces>().Nearest(position, kFarthestWarp, areas);
  state.link.reset();
  state.status = NavPath::Status::Invalid;
  state.velocity = state.desiredVelocity = kZero;
  state.position = point ? point.position : position;
  if (!point) {
    state.corridor.reset();
    return false;
  }
  // Polygon references mean something only on their own mesh, so another mesh needs a new
  // corridor.
  if (!state.corridor || state.corridor->mesh != mesh) state.corridor = std::make_shared<Corridor>(mesh);
  state.corridor->Restart(point);
  Plan();
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
  if (!isActiveAndEnabled() || !IsFinite(destination)) return false;
  FollowObject();
  state_->destination = destination;
  // Repeating nearly the same destination keeps the current route instead of searching again. The
  // comparison is with the planned point, so small moves add up: at 2 cm a call, the third one
  // plans anew.
  const bool planned = hasPath() && Distance(state_->corridor->plannedFor, destination) < kSameDestination;
  // On a link the new destination is only stored; CompleteLink plans for it on landing.
  return planned || state_->link || Plan();
}

bool NavMeshAgent::Plan() {
  if (!state_->corridor || !state_->destination) return false;
  Corridor& corridor = *state_->corridor;
  const Route route = corridor.mesh->FindRoute(corridor.here(), *state_->destination, areas);
  // A failed search leaves the previous corridor and status in place.
  if (route.polygons.empty()) return false;
  corridor.setCorridor(&route.end.x, route.polygons.data(), route.polygons.size());
  corridor.plannedFor = *state_->destination;
  state_->status = route.complete ? NavPath::Status::Complete : NavPath::Status::Partial;
  return true;
}

void NavMeshAgent::ResetPath() {
  state_->destination.reset();
  // The destination is cleared first, so the Plan call inside Place finds nothing to do.
  Place(state_->written ? state_->position : position());
}

// Ends a crossing by putting the agent at the far end. With autoTraverseLinks off, a link is left
// only through this or by placing the agent anew.
void NavMeshAgent::CompleteLink() {
  if (!state_->link) return;
  state_->position = state_->link->end;
  state_->link.reset();
  Plan();
}

NavPath NavMeshAgent::path() const {
  if (!hasPath()) return {};
  const Corridor& corridor = *state_->corridor;
  const std::span polygons(corridor.getPath(), corridor.getPathCount());
  NavPath path{state_->status,
               corridor.mesh->Corners(corridor.here().position, ToVec3(corridor.getTarget()), polygons)};
  // During a crossing the corridor already starts beyond the link, so the agent's own position
  // goes in front to count the rest of the crossing.
  if (state_->link) path.corners.insert(path.corners.begin(), state_->position);
  return path;
}

NavPath NavMeshAgent::FindPath(Vec3 to) const {
  return Navigation::FindPath(isOnMesh() ? state_->position : position(), to, areas);
}

float NavMeshAgent::remainingDistance() const {
  const float length = LengthAlong(path().corners);
  // An empty path also has length 0, so 0 alone does not prove arrival.
  return length <= kArrived ? 0 : length;
}

void NavMeshAgent::Step(float seconds, Vec3 push) {
  if (!state_->corridor) return;
  if (!state_->link) {
    Walk(seconds, push);
  } else if (autoTraverseLinks && !isStopped) {
    CrossLink(seconds);
  }
  WriteObject(seconds);
}

void NavMeshAgent::Walk(float seconds, Vec3 push) {
  State& state = *state_;
  Corridor& corridor = *state.corridor;
  float points[3 * kCornersAhead];
  unsigned char flags[kCornersAhead];
  dtPolyRef polygons[kCornersAhead];
  // Without corners the desired velocity stays zero, so a stopped agent brakes at its acceleration
  // and can still be pushed.
  const int corners = hasPath() && !isStopped
                          ? corridor.findCorners(points, flags, polygons, kCornersAhead,
                                                 &corridor.mesh->query(), &corridor.mesh->Filter(areas))
                          : 0;
  float longestStep = kInfinity;
  state.desiredVelocity = kZero;
  if (corners > 0) {
    const Vec3 toCorner = Flat(ToVec3(points) - state.position);
    const float distance = Length(toCorner);
    // The catch distance grows with the step so that a fast agent does not jump past the start: at
    // 10 m/s and 0.05 s it is 0.5.
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION && distance <= std::max(kLinkCatch, speed * seconds)) {
      return EnterLink(polygons[0]);
    }
    float pace = speed;
    // With the goal 5 m away and a stopping distance of 1, `longestStep` is 5 - 0.96 = 4.04.
    if (flags[0] & DT_STRAIGHTPATH_END) {
      // It aims just inside the stopping distance, so that it does get there.
      longestStep = std::max(0.0f, distance - std::max(0.0f, stoppingDistance - 2 * kArrived));
      // The root is the highest speed from which the agent can still stop in time: with
      // acceleration 8 and 1 m left, 4 m/s.
      if (autoBraking || longestStep == 0) pace = std::min(pace, std::sqrt(2 * acceleration * longestStep));
    }
    state.desiredVelocity = Normalized(toCorner) * pace;
  }
  state.velocity = MoveTowards(state.velocity, state.desiredVelocity, acceleration * seconds);
  // Momentum never carries it round or past its goal.
  if (Length(state.velocity) * seconds > longestStep)
    state.velocity = Normalized(state.desiredVelocity) * (longestStep / seconds);
  // The push is added for this move only and is not stored in the velocity, so it builds up no
  // momentum.
  if (!IsZero(state.velocity + push)) MoveOnMesh(state.position + (state.velocity + push) * seconds);
}

void NavMeshAgent::MoveOnMesh(Vec3 to) {
  Corridor& corridor = *state_->corridor;
  // The corridor slides the move along the mesh and stops it at edges, so the position is read
  // back from it rather than taken from `to`.
  corridor.movePosition(&to.x, &corridor.mesh->query(), &corridor.mesh->Filter(areas));
  state_->position = corridor.mesh->OnGround(corridor.here().position);
}

void NavMeshAgent::EnterLink(unsigned polygon) {
  Corridor& corridor = *state_->corridor;
  dtPolyRef passed[2];
  Vec3 start, end;
  // Success moves the corridor to the far end at once, while the agent's own position stays behind
  // for CrossLink to bring over. On failure the agent is placed again where it stands, which also
  // plans anew.
  if (!corridor.moveOverOffmeshConnection(polygon, passed, &start.x, &end.x, &corridor.mesh->query())) {
    Place(state_->position);
    return;
  }
  const Ref<NavMeshLink> owner = corridor.mesh->LinkAt(polygon);
  state_->link = {owner ? owner->kind : LinkKind::Manual, corridor.mesh->OnGround(start),
                  corridor.mesh->OnGround(end), owner};
}

void NavMeshAgent::CrossLink(float seconds) {
  State& state = *state_;
  state.velocity = state.desiredVelocity = Normalized(state.link->end - state.position) * speed;
  state.position = MoveTowards(state.position, state.link->end, speed * seconds);
  // The exact comparison works because MoveTowards returns the end itself on the last step.
  if (state.position != state.link->end) return;
  // Drops the climb or fall of the crossing so that it does not carry over into walking.
  state.velocity = Flat(state.velocity);
  CompleteLink();
}

void NavMeshAgent::WriteObject(float seconds) {
  const bool waitingAtLink = state_->link && !autoTraverseLinks;
  // Walk does not run on a link, so the braking happens here.
  if (waitingAtLink) state_->velocity = MoveTowards(state_->velocity, kZero, acceleration * seconds);
  if (updatePosition && position() != state_->position) object().SetPosition(state_->position);
  // Must follow SetPosition. Otherwise the next FollowObject would see the agent's own step as an
  // outside move and reset its velocity and route.
  if (updatePosition) state_->written = position();
  const Vec3 heading = Flat(state_->velocity);
  // Below 0.1 m/s the object keeps its facing. The heading leaves out pushes, so being shoved
  // aside does not turn it.
  if (updateRotation && Length(heading) > 0.1f) {
    object().SetRotation(RotateTowards(rotation(), LookRotation(heading), angularSpeed * seconds));
  }
}

}  // namespace engine

/*
 * Moves a character's capsule through the solids by sweeping it and sliding along what blocks it.
 * Move makes a Walk on a copy of the position, lets it out of overlaps first, then sends it along
 * the displacement in strides: up, sideways, then down. The controller's velocity, grounded flag
 * and position are written only once the walk is over. Every query goes through VisitPieces, which
 * decides what can block at all. FirstBlock picks the nearest obstacle, and Slide, StepOver and
 * Fall decide what to do about it.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/internal/physics_system.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxStrides = 64;
constexpr float kTiny = 1e-5f;
constexpr double kAllowedOverlap = 5e-4;  // Above the rounding of a position far from the origin.
constexpr double kJammedOverlap = 0.01;

// What a sweep ran into: the distance gone before it, the normal pointing from the obstacle back
// to the mover, and the point of contact.
struct Block {
  float distance;
  Vec3 normal;
  Vec3 point;
};

// One move of a controller, worked out on a copy of its position.
class Walk {
 public:
  explicit Walk(const CharacterController& controller)
      : position(controller.position()),
        grounded(controller.isGrounded()),
        controller_(controller),
        index_(Shared<PhysicsSystem>().FreshIndex()),
        shape_(controller.Shape()),
        offset_(controller.rotation() * shape_.center),
        radius_(shape_.radius + controller.skinWidth),
        leastUp_(std::cos(controller.slopeLimit * kDegToRad) - 1e-4f) {}

  // Each round cures only the deepest overlap, since that push may also cure or deepen the others.
  // The gap is negative, so a gap of -0.02 moves the capsule 0.02 along the normal.
  void LeaveOverlaps() {
    for (int i = 0; i < 2 * kMaxSlides; ++i) {
      const Separation deepest = DeepestOverlap();
      if (deepest.gap >= -kAllowedOverlap) return;
      position -= FromBullet(deepest.normal * deepest.gap);
    }
    if (DeepestOverlap().gap < -kJammedOverlap) RiseClear();
  }

  // Short strides make a long frame take the same way as several short ones.
  void Go(Vec3 displacement) {
    // No stride goes sideways by more than half the radius, unless the cap of 64 is hit. With a
    // radius of 0.4, a move of 0.9 gives ceil(0.9 / 0.2) = 5 strides of 0.18. The clamp also gives
    // a purely vertical move its one stride.
    const float wanted = std::ceil(Length(Flat(displacement)) / (0.5f * radius_));
    const int strides = static_cast<int>(Clamp(wanted, 1, kMaxStrides));
    const Vec3 stride = displacement / static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
      if (stride.y > 0) Advance(kUp * stride.y);
      // Steps are climbed only from the ground. The test of stride.y is needed because `grounded`
      // still holds its old value during the first rising stride.
      GoSideways(Flat(stride), grounded && stride.y <= 0);
      // Rising clears `grounded`, and a level stride leaves it as it was, so only a downward part
      // can find the ground again.
      if (stride.y != 0) grounded = stride.y < 0 && Fall(-stride.y, Flat(stride));
    }
  }

  Vec3 position;
  bool grounded;

 private:
  Probe Capsule() const {
    const Vec3 middle = position + offset_, half = kUp * Length(shape_.extents);
    return Probe::Capsule(middle - half, middle + half, radius_);
  }

  Separation DeepestOverlap() const {
    const Probe capsule = Capsule();
    // Starting from the allowed overlap means that a shallower one is never reported, and the
    // result then passes the test in LeaveOverlaps.
    Separation deepest{.gap = -kAllowedOverlap};
    VisitPieces(capsule.convex(), kZero, [&](const Convex& piece) {
      if (const Separation apart = SeparateDeep(capsule.convex(), piece); apart.gap < deepest.gap)
        deepest = apart;
    });
    return deepest;
  }

  // Two solids that push the capsule into each other, such as a wall and a slab, would hold it for ever.
  void RiseClear() {
    const Vec3 start = position;
    // Tries heights from 0.1 to 2.5 above the start and takes the lowest that is clear enough. If
    // none is, the capsule stays where it was.
    for (int tenths = 1; tenths <= 25; ++tenths) {
      position = start + kUp * (0.1f * tenths);
      if (DeepestOverlap().gap >= -kJammedOverlap) return;
    }
    position = start;
  }

  float Bottom() const { return position.y + offset_.y - Length(shape_.extents) - radius_; }

  void VisitPieces(const Convex& shape, Vec3 travel, const Geometry::PieceVisitor& visit) const {
    const btDbvtVolume volume = shape.Volume(kAllowedOverlap);
    btDbvtVolume swept = volume;
    swept.SignedExpand(ToBullet(travel));
    index_.Visit(swept, index_.layersMeeting(controller_.object().layer()), [&](const Solid& solid) {
      // Triggers never block, and the colliders within the controller's own object would otherwise
      // stop it at once.
      if (solid.isTrigger || solid.collider->object().IsWithin(controller_.object())) return;
      solid.geometry->VisitPieces(volume, ToBullet(travel), visit);
    });
  }

  std::optional<Block> FirstBlock(const Probe& probe, Vec3 travel) const {
    // `travel` must have some length, or there is no direction to normalise; AdvanceAlong keeps
    // out anything shorter than kTiny.
    const btVector3 direction = ToBullet(travel).normalized();
    double length = Length(travel);
    std::optional<Block> first;
    VisitPieces(probe.convex(), travel, [&](const Convex& piece) {
      const std::optional<Impact> impact = Sweep(probe.convex(), direction, length, piece);
      // A surface that runs along the direction, or that is being left, does not block. Without
      // this a capsule touching a wall could not slide along it.
      if (!impact || impact->normal.dot(direction) > -1e-3) return;  // Only brushed.
      // Of two things touched at once, the one met more squarely decides.
      if (first && impact->distance == length &&
          Dot(first->normal, travel) < Dot(FromBullet(impact->normal), travel))
        return;
      // Shortening the length makes later pieces count only if they are met no farther away than
      // this one.
      length = impact->distance;
      first = Block{static_cast<float>(length), FromBullet(impact->normal), FromBullet(impact->point)};
    });
    return first;
  }

  // Goes straight until something is in the way, and leaves the rest in `travel`.
  std::optional<Block> AdvanceAlong(Vec3& travel) {
    const float length = Length(travel);
    const std::optional<Block> block = length < kTiny ? std::nullopt : FirstBlock(Capsule(), travel);
    // With a travel of 1 and a block at 0.3, the position moves by 0.3 and 0.7 stays in `travel`.
    const Vec3 done = block ? travel * (block->distance / length) : travel;
    position += done;
    travel -= done;
    return block;
  }
  std::optional<Block> Advance(Vec3 travel) { return AdvanceAlong(travel); }

  // A slope limit of 45 degrees asks for a normal.y of about 0.7070, just under the cosine, so
  // that a slope right at the limit still passes despite rounding.
  bool IsWalkable(Vec3 normal) const { return normal.y >= leastUp_; }

  // Rolling over a step's edge, the capsule leans on it at any angle; what counts is the tread behind.
  bool Supports(const Block& block, Vec3 heading) const {
    if (IsWalkable(block.normal)) return true;
    // Only a face the capsule is heading into can be the edge of a step.
    if (Dot(heading, block.normal) >= 0) return false;
    // The ray starts 0.005 beyond the edge and 0.05 above the contact, and looks as far as 0.05
    // below it. A distance of zero means that it started inside something, as when the wall goes
    // on upwards, so there is no tread.
    const Vec3 aboveTread = block.point - Normalized(Flat(block.normal)) * 0.005f + kUp * 0.05f;
    const std::optional<Block> tread = FirstBlock(Probe::Sphere(aboveTread, 0), kDown * 0.1f);
    return tread && tread->distance > 0 && IsWalkable(tread->normal);
  }

  // Climbs slopes at full ground speed and slides along all else. Returns whether a wall was met.
  bool Slide(Vec3 wanted) {
    Vec3 travel = wanted, lastWall;
    for (int i = 0; i < kMaxSlides; ++i) {
      const std::optional<Block> block = AdvanceAlong(travel);
      if (!block) break;
      if (IsWalkable(block->normal)) {
        // Picks the height that makes the travel lie in the slope while its horizontal part stays
        // whole. With a normal of (-0.6, 0.8, 0), going 1 along x rises by 0.75.
        travel.y = -Dot(Flat(travel), block->normal) / block->normal.y;
        continue;
      }
      // The normal is flattened, so a slope too steep to walk acts as an upright wall and cannot
      // be climbed by sliding.
      const Vec3 wall = Normalized(Flat(block->normal));
      travel = Flat(travel) - wall * Dot(travel, wall);
      // Stops when there is no sideways normal to slide by, when this wall would push back into
      // the last one, or when the way left no longer goes forward. Going on would make the capsule
      // jitter in a corner.
      const bool cornered =
          IsZero(wall) || Dot(travel, lastWall) < -kTiny * kTiny || Dot(travel, wanted) <= 0;
      if (cornered) return true;
      lastWall = wall;
    }
    return !IsZero(lastWall);
  }

  void GoSideways(Vec3 travel, bool mayStep) {
    const Vec3 start = position;
    if (!Slide(travel) || !mayStep) return;
    // The step is tried from the same start as the slide, and kept only if it gets at least 1e-4
    // farther along the travel.
    const Vec3 slid = std::exchange(position, start);
    if (!StepOver(travel) || Dot(position - slid, Normalized(travel)) < 1e-4f) position = slid;
  }

  bool StepOver(Vec3 travel) {
    const float startY = position.y, highestTread = Bottom() + controller_.stepOffset + 0.001f;
    Advance(kUp * controller_.stepOffset);
    Slide(travel);
    // Comes down by the height really gained, which a low ceiling makes less than stepOffset and a
    // slope makes more. Meeting nothing on the way ends at the starting height, which also counts
    // as success.
    const std::optional<Block> landing = Advance(kDown * std::max(position.y - startY, 0.0f));
    return !landing || (landing->point.y <= highestTread && Supports(*landing, travel));
  }

  // Slips off whatever cannot carry it. Returns whether it came to rest.
  bool Fall(float depth, Vec3 heading) {
    Vec3 travel = kDown * depth, lastNormal;
    for (int i = 0; i < kMaxSlides; ++i) {
      const std::optional<Block> block = AdvanceAlong(travel);
      if (!block) return false;
      if (Supports(*block, heading)) return true;
      travel = ProjectOnPlane(travel, block->normal);
      // If the new direction runs back into the previous surface, the fall follows the crease
      // between the two.
      if (Dot(travel, lastNormal) < 0) travel = Project(travel, Cross(lastNormal, block->normal));
      if (travel.y > -kTiny) return true;  // Wedged.
      lastNormal = block->normal;
    }
    return false;
  }

  const CharacterController& controller_;
  const SolidIndex& index_;
  // Must stay declared before `offset_` and `radius_`, which are initialised from it.
  const ColliderShape shape_;
  const Vec3 offset_;
  // Includes the skin width, so the sweeps stop the bare capsule that far from things.
  const float radius_;
  const float leastUp_;
};

}  // namespace

void CharacterController::Move(Vec3 displacement, float seconds) {
  if (!isActiveAndEnabled() || !IsFinite(displacement) || !IsFinite(position())) return;
  Walk walk(*this);
  walk.LeaveOverlaps();
  // Taken after the overlaps are left, so that being pushed out does not show up as velocity.
  const Vec3 start = walk.position;
  walk.Go(displacement);
  if (seconds > 0) velocity_ = (walk.position - start) / seconds;
  grounded_ = walk.grounded;
  object().SetPosition(walk.position);
}

}  // namespace engine

/*
 * Bakes a navigation mesh out of the scene with Recast and packs it for Detour. Baker's
 * constructor gathers the standing colliders and the links; Run then voxelizes the triangles into
 * field_, unmarks the floor inside solid colliders, traces polygons_ and detail_ from what is
 * left, and packs them with the links. The stages share those members and each needs the one
 * before it, so their order is fixed. A stage that fails ends the bake with a null mesh.
 */
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr float kSmallestIsland = 0.3f;  // Square metres.
constexpr float kLongestEdge = 8;
constexpr float kEdgeErrorCells = 1.1f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The links, in the parallel arrays that Detour takes.
struct Connections {
  void Add(NavMeshLink& link) {
    for (const Vec3 end : {link.worldStart(), link.worldEnd()})
      ends.insert(ends.end(), {end.x, end.y, end.z});
    radii.push_back(link.reach);
    // One bit an area, in the layout of AreaMask: area 1 gives 2. Sixteen bits hold areas 0 to 15;
    // a higher one would leave no bit set.
    flags.push_back(1 << link.area);
    areas.push_back(link.area);
    directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // Taken before the link is appended, so the id that Detour carries is the link's index in
    // `links`.
    ids.push_back(links.size());
    links.emplace_back(link);
  }

  std::vector<Ref<NavMeshLink>> links;
  std::vector<float> ends, radii;
  std::vector<unsigned short> flags;
  std::vector<unsigned char> areas, directions;
  std::vector<unsigned int> ids;
};

class Baker {
 public:
  explicit Baker(const BakeSettings& settings) : settings_(settings) {
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
      // A character controller moves without needing a rigid body, but its sweepGap is not
      // negative. Without that test its capsule would be baked in as an obstacle.
      const bool fixed =
          collider->enabled() && !collider->isTrigger() && !collider->body() && collider->sweepGap() < 0;
      if (fixed && HasLayer(settings.layers, collider->object().layer())) colliders_.push_back(collider);
    }
    for (const Ref<NavMeshLink>& link : FindAll<NavMeshLink>()) {
      if (link->enabled() && settings.volume.Contains(link->worldStart())) connections_.Add(*link);
    }
  }

  std::shared_ptr<NavMesh> Run() {
    if (!Rasterize()) return nullptr;
    for (const Ref<Collider>& collider : colliders_) ClearInside(*collider);
    return TracePolygons() ? Pack() : nullptr;
  }

 private:
  // Rounds up, less a thousandth of a cell so that float error adds none to an exact multiple: at
  // 0.15 m a cell, 0.3 m gives 2 and 0.35 m gives 3.
  int Cells(float metres) const { return static_cast<int>(std::ceil(metres / settings_.cellSize - 1e-3f)); }

  bool Rasterize() {
    CollisionMesh triangles;
    for (const Ref<Collider>& collider : colliders_) collider->AppendTriangles(triangles);
    if (triangles.indices.empty()) return false;
    const std::vector<int> indices(triangles.indices.begin(), triangles.indices.end());
    const float* points = &triangles.positions[0].x;
    const int pointCount = triangles.positions.size(), count = indices.size() / 3;
    // Starts zeroed, which is RC_NULL_AREA; only triangles within maxSlope get marked. Steeper
    // ones are rasterized all the same, so they still block.
    std::vector<unsigned char> areas(count);
    rcMarkWalkableTriangles(&context_, settings_.maxSlope, points, pointCount, indices.data(), count,
                            areas.data());

    const Vec3 low = settings_.volume.min(), high = settings_.volume.max();
    const int height = RoundToInt(settings_.agentHeight / kCellHeight);
    const int climb = RoundToInt(settings_.stepHeight / kCellHeight);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context_, *solid, Cells(high.x - low.x), Cells(high.z - low.z), &low.x, &high.x,
                             settings_.cellSize, kCellHeight) ||
        !rcRasterizeTriangles(&context_, points, pointCount, indices.data(), areas.data(), count, *solid,
                              climb)) {
      return false;
    }
    // The first filter marks low obstacles that can be stepped onto, even where headroom is short,
    // so the second, which unmarks floor without headroom, has to follow it.
    rcFilterLowHangingWalkableObstacles(&context_, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context_, height, *solid);
    return rcBuildCompactHeightfield(&context_, height, climb, *solid, *field_);
  }

  // A collider rasterizes as a shell, which would leave an island of floor inside a tall one.
  void ClearInside(const Collider& collider) {
    const Bounds box = collider.bounds();
    if (box.size().y < settings_.agentHeight) return;
    const Vec3 origin = settings_.volume.min(), low = box.min() - origin, high = box.max() - origin;
    for (int z = std::max(0, Cells(low.z)); z < std::min(field_->height, Cells(high.z)); ++z) {
      for (int x = std::max(0, Cells(low.x)); x < std::min(field_->width, Cells(high.x)); ++x) {
        const rcCompactCell& cell = field_->cells[z * field_->width + x];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
          // Testing a step above the floor tells the inside from the top: for a 2 m crate on the
          // ground, the floor at 0 is tested at 0.4 and cleared, while the top is tested at 2.4
          // and kept.
          const Vec3 knee =
              origin + Vec3{(x + 0.5f) * field_->cs, field_->spans[i].y * kCellHeight + settings_.stepHeight,
                            (z + 0.5f) * field_->cs};
          if (box.Contains(knee) && IsZero(collider.ClosestPoint(knee) - knee))
            field_->areas[i] = RC_NULL_AREA;
        }
      }
    }
  }

  // Keeps a body's radius from every side, but the middle lines of narrow tops.
  bool Erode() {
    // Collected before the erosion, which unmarks these spans: SpanAt finds only walkable ones,
    // and their areas are needed to put them back.
    std::vector<std::pair<int, unsigned char>> middles;
    for (const Ref<Collider>& collider : colliders_) KeepMiddleOf(*collider, middles);
    if (!rcErodeWalkableArea(&context_, Cells(settings_.agentRadius), *field_)) return false;
    for (const auto [span, area] : middles) field_->areas[span] = area;
    return true;
  }

  // The walkable span of a column whose floor lies within a step of `y`, if any.
  std::optional<int> SpanAt(int x, int z, float y) const {
    if (x < 0 || z < 0 || x >= field_->width || z >= field_->height) return {};
    const rcCompactCell& cell = field_->cells[z * field_->width + x];
    for (int i = cell.index; i < static_cast<int>(cell.index + cell.count); ++i) {
      const float floor = field_->bmin[1] + field_->spans[i].y * kCellHeight;
      if (field_->areas[i] != RC_NULL_AREA && std::abs(floor - y) <= settings_.stepHeight) return i;
    }
    return {};
  }

  // The spans along the middle of a box's top when it is too narrow for the erosion to leave any. The line
  // runs on into a floor that goes on past an end, and stops a radius short of an end that drops.
  void KeepMiddleOf(const Collider& collider, std::vector<std::pair<int, unsigned char>>& middles) const {
    const Bounds box = collider.bounds();
    const Vec3 size = box.size();
    const int along = size.x >= size.z ? 0 : 2, across = 2 - along;
    const float cell = settings_.cellSize, radius = settings_.agentRadius;
    // With a radius of 0.3 m and cells of 0.15 m, tops under 1.05 m count as narrow.
    const bool narrow =
        size[across] >= settings_.narrowestTop - 1e-3f && size[across] < 2 * radius + 3 * cell;
    if (settings_.narrowestTop <= 0 || !narrow || !dynamic_cast<const BoxCollider*>(&collider)) return;
    const Vec3 origin{field_->bmin[0], field_->bmin[1], field_->bmin[2]};
    const auto cellOf = [&](float world, int axis) {
      return static_cast<int>(std::floor((world - origin[axis]) / cell));
    };
    // The cells whose centres lie between two points on an axis.
    const auto centresIn = [&](float from, float to, int axis) {
      // Cell n has its centre at n + 0.5 cells: 1 m to 2 m at 0.15 m a cell gives cells 7 to 12. A
      // range that holds no centre ends before it starts, so the loop below does nothing.
      return std::pair{static_cast<int>(std::ceil((from - origin[axis]) / cell - 0.5f)),
                       static_cast<int>(std::floor((to - origin[axis]) / cell - 0.5f))};
    };
    const auto column = [&](int a, int b) { return along == 0 ? std::pair{a, b} : std::pair{b, a}; };
    const float top = box.max().y, middle = box.center[across];
    // Two cells wide: a line of one would be simplified away with the outline around it.
    const int nearest = cellOf(middle, across);
    // Pairs the middle's cell with the neighbour on the nearer side. A middle at 1 m lies past the
    // centre of cell 6, at 0.975 m, so the line takes cells 6 and 7.
    const bool upper = middle - origin[across] > (nearest + 0.5f) * cell;
    const int first = upper ? nearest : nearest - 1, last = first + 1;
    // Whether the floor goes on past the end that lies in `direction` along the top.
    const auto goesOn = [&](int direction) {
      const int beyond = cellOf(box.center[along] + direction * (box.extents[along] + cell), along);
      const auto [x, z] = column(beyond, cellOf(middle, across));
      return SpanAt(x, z, top).has_value();
    };
    // For a beam from 0 to 4 m that meets floor only at its low end, with a radius of 0.3 m and
    // cells of 0.15 m, the line runs from -0.6 to 3.7 m. The overrun crosses the margin that
    // erosion takes from the adjoining floor, so that the two join.
    const float low = goesOn(-1) ? box.min()[along] - radius - 2 * cell : box.min()[along] + radius;
    const float high = goesOn(1) ? box.max()[along] + radius + 2 * cell : box.max()[along] - radius;
    const auto [start, end] = centresIn(low, high, along);
    for (int a = start; a <= end; ++a) {
      for (int b = first; b <= last; ++b) {
        const auto [x, z] = column(a, b);
        if (const std::optional<int> span = SpanAt(x, z, top))
          middles.emplace_back(*span, field_->areas[*span]);
      }
    }
  }

  bool TracePolygons() {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Dividing here and again in Cells turns square metres into a count of cells: 0.3 / 0.15 /
    // 0.15 is 13.3, so 14.
    const int smallest = Cells(kSmallestIsland / settings_.cellSize);
    return Erode() && rcBuildDistanceField(&context_, *field_) &&
           rcBuildRegions(&context_, *field_, 0, smallest, 400) &&
           rcBuildContours(&context_, *field_, kEdgeErrorCells, Cells(kLongestEdge), *contours) &&
           rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *field_, 1.2f, kCellHeight, *detail_);
  }

  std::shared_ptr<NavMesh> Pack() {
    // Recast leaves the flags at zero, and Detour's default filter passes no polygon without a
    // flag.
    std::fill_n(polygons_->areas, polygons_->npolys, settings_.area);
    std::fill_n(polygons_->flags, polygons_->npolys, 1 << settings_.area);
    const rcPolyMesh& p = *polygons_;
    const Connections& c = connections_;
    // clang-format off
    dtNavMeshCreateParams params{
        .verts = p.verts, .vertCount = p.nverts, .polys = p.polys, .polyFlags = p.flags, .polyAreas = p.areas,
        .polyCount = p.npolys, .nvp = p.nvp,
        .detailMeshes = detail_->meshes, .detailVerts = detail_->verts, .detailVertsCount = detail_->nverts,
        .detailTris = detail_->tris, .detailTriCount = detail_->ntris,
        .offMeshConVerts = c.ends.data(), .offMeshConRad = c.radii.data(), .offMeshConFlags = c.flags.data(),
        .offMeshConAreas = c.areas.data(), .offMeshConDir = c.directions.data(), .offMeshConUserID = c.ids.data(),
        .offMeshConCount = static_cast<int>(c.links.size()),
        .bmin = {p.bmin[0], p.bmin[1], p.bmin[2]}, .bmax = {p.bmax[0], p.bmax[1], p.bmax[2]},
        .walkableHeight = settings_.agentHeight, .walkableRadius = settings_.agentRadius,
        .walkableClimb = settings_.stepHeight, .cs = p.cs, .ch = p.ch, .buildBvTree = true};
    // clang-format on
    unsigned char* data = nullptr;
    int size = 0;
    // Copies the arrays behind `params` into one block, so the Baker's buffers may go afterwards.
    // It fails when there are no polygons, which makes the mesh null where nothing is walkable.
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    return std::make_shared<NavMesh>(data, size, c.links, settings_);
  }

  const BakeSettings& settings_;
  std::vector<Ref<Collider>> colliders_;
  Connections connections_;
  rcContext context_{false};
  Owned<rcCompactHeightfield> field_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(const BakeSettings& settings) { return Baker(settings).Run(); }

}  // namespace engine

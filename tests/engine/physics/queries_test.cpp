/*
 * Checks casts and overlap queries against answers worked out by hand or by formula. Random trials
 * turn a whole scene and its cast together, so the expected distance stays simple while the
 * colliders meet the query at any angle. The remaining tests use fixed scenes for contact points,
 * starts inside a collider, invalid input and changes made without running a frame.
 */
#include "engine/scene/random.h"
#include "props.h"

using namespace Physics;

namespace {

Quat AnyRotation() { return AngleAxis(Random().Range(0.0f, 360.0f), Random().OnUnitSphere()); }

void ExpectHit(const Hit& hit, float distance, Vec3 normal) {
  // The assertion leaves only this helper; it keeps the checks below from reading a miss, and the
  // calling test goes on.
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, distance, 0.001f);
  EXPECT_LT(Angle(hit.normal, normal), 1);
}

TEST(Casts, AgreeWithClosedFormsAgainstAFace) {
  TestWorld world;
  SceneObject* const walls[] = {&AddFloor().object(), &AddSheet().object()};
  for (int trial = 0; trial < 2000; ++trial) {
    const Pose face{Random().InsideUnitSphere() * 100.0f, AnyRotation()};
    // The offsets bring the middle of either top to the face's pose: the floor's centre lies 0.5 m
    // under its top, and the sheet grows from a corner. The wall not under test is parked far
    // away.
    walls[trial % 2]->SetPose(face * Pose{trial % 2 ? Vec3{-100, 0, -100} : Vec3{0, -0.5f, 0}});
    walls[1 - trial % 2]->SetPosition(kUp * 5000.0f);
    const Vec3 normal = face.rotation * kUp, origin = face.position + normal * 5.0f;
    // The random part is shorter than the normal, so the cast always heads for the face. It leans
    // by at most about 64 degrees and lands some 10 m to the side, well within the 100 m to the
    // edge.
    const Vec3 direction = Normalized(Random().OnUnitSphere() * 0.9f - normal);
    // The origin is 5 m above the face, and a shape that extends by reach towards it touches that
    // much sooner. A sphere of 0.3 m going straight down travels 4.7 m.
    const auto travel = [&](float reach) { return (5 - reach) / -Dot(direction, normal); };
    const Vec3 half = Abs(Random().InsideUnitSphere()) + 0.01f, arm = Random().InsideUnitSphere();
    const Quat turn = AnyRotation();

    // The direction is three times too long on purpose: the distance still has to come out in
    // metres.
    ExpectHit(Raycast(origin, direction * 3.0f), travel(0), normal);
    ExpectHit(SphereCast(origin, half.x, direction), travel(half.x), normal);
    ExpectHit(CapsuleCast(origin - arm, origin + arm, 0.3f, direction),
              travel(std::abs(Dot(arm, normal)) + 0.3f), normal);
    // A box reaches as far as its half sizes projected on the normal, which is first turned into
    // the box's own frame.
    ExpectHit(BoxCast(origin, half, turn, direction), travel(Dot(Abs(Inverse(turn) * normal), half)), normal);
    // A ray 2 mm too short has to miss.
    EXPECT_FALSE(Raycast(origin, direction, travel(0) - 0.002f));
  }
}

TEST(Casts, AgreeWithClosedFormsAgainstSpheresAndEdges) {
  TestWorld world;
  SceneObject& ball = SceneObject::Create("Ball");
  ball.Add<SphereCollider>(0.5f);
  // Scaling doubles the radius to 1, which the formulas below rely on.
  ball.SetLocalScale(kOne * 2.0f);
  SceneObject& block = AddBox(kZero, {2, 2, 2}).object();
  for (int trial = 0; trial < 1000; ++trial) {
    const Pose frame{Random().InsideUnitSphere() * 50.0f, AnyRotation()};
    const Vec3 along = frame.rotation * kForward;
    // An offset of 1 would merely graze the ball, so the range stops short of it.
    const float off = Random().Range(0.0f, 0.98f), depth = std::sqrt(1 - off * off);
    const Vec3 normal = frame.rotation * Vec3{0, off, -depth};
    ball.SetPose(frame);
    // This puts the middle of one of the block's edges at {20, 0, 0} in the frame, running along
    // x.
    block.SetPose(frame * Pose{{20, -1, 1}});

    ExpectHit(Raycast(frame.TransformPoint({0, off, -5}), along), 5 - depth, normal);
    // Two spheres touch when their centres are 1.5 m apart, so the unit circle is scaled by 1.5.
    // With off = 0.6 the depth is 0.8: the ray travels 4.2 m and this sphere 3.8 m. At the edge
    // the scale is the cast sphere's radius, 0.2, giving 4.84 m.
    ExpectHit(SphereCast(frame.TransformPoint({0, off * 1.5f, -5}), 0.5f, along), 5 - 1.5f * depth, normal);
    ExpectHit(SphereCast(frame.TransformPoint({20, off * 0.2f, -5}), 0.2f, along), 5 - 0.2f * depth, normal);
  }
}

TEST(Casts, ABoxReportsThePointOfTheContactNearestItsCentre) {
  TestWorld world;
  AddSheet();
  AddBox({20, 0.5f, 0}, {2, 1, 2});
  AddBox({22, 0.5f, 0}, {2, 1, 2});
  const Vec3 wide{1.2f, 0.01f, 0.2f};
  // The box lands across the seam between two cells of the sheet at x = 5, and the next one across
  // the seam of two boxes at x = 21. Neither seam may draw the point away from the centre.
  EXPECT_TRUE(Near(BoxCast({4.6f, 3, 0.1f}, wide, Yaw(30), kDown).point, {4.6f, 0, 0.1f}));
  EXPECT_TRUE(Near(BoxCast({21.3f, 3, 0}, wide, kIdentity, kDown).point, {21.3f, 1, 0}));
  // Here the centre is beyond the edge, so the nearest place that both boxes share is the edge at
  // x = 19. In the next cast it is the top at y = 1, below the centre at 1.4.
  EXPECT_TRUE(Near(BoxCast({18.2f, 3, 0.4f}, wide, kIdentity, kDown).point, {19, 1, 0.4f}));
  EXPECT_TRUE(Near(BoxCast({20, 1.4f, -3}, {0.1f, 0.7f, 0.01f}, kIdentity, kForward).point, {20, 1, -1}));
  // Turned, it meets the face with one upright edge.
  const Hit turned = BoxCast({20, 0.8f, -3}, {0.5f, 0.7f, 0}, Yaw(-30), kForward);
  EXPECT_TRUE(Near(turned.point, {20 + 0.5f * std::cos(30 * kDegToRad), 0.8f, -1}, 0.001f));
}

// Far from its edges, the top of a large box is a face like any other, whatever the height a ray starts at.
TEST(Casts, FindTheTopOfALargeBoxFromAnyHeight) {
  TestWorld world;
  const Pose house{{41, 1.7f, 59.25f}, kIdentity};
  AddBox(house.position, {4, 3.4f, 3.5f});
  int misses = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    // The top is at y = 3.4, and the points keep about half a metre away from its edges.
    const Vec3 over = house.position + Vec3{Random().Range(-1.5f, 1.5f), 1.7f, Random().Range(-1.3f, 1.3f)};
    const float lift = Random().Range(0.01f, 3.0f);
    const Hit hit = Raycast(over + kUp * lift, kDown, lift + 0.5f);
    // Misses are counted, so that a failure gives one number and not thousands of lines.
    if (!hit || std::abs(hit.distance - lift) > 0.001f) ++misses;
  }
  EXPECT_EQ(misses, 0);
}

TEST(Casts, SkipWhatTheyStartInsideUnlessAllHitsAreAskedFor) {
  TestWorld world;
  AddBox(kZero, kOne);
  const Ref<Collider> far = AddBox({0, 0, 5}, kOne);
  // The near box ends at z = -0.5. The ray starts inside it, and the sphere and the box reach in
  // to -0.4, so all three have to pass it over and find the far one.
  EXPECT_EQ(Raycast({0, 0, -0.4f}, kForward).collider, far);
  EXPECT_EQ(SphereCast({0, 0, -0.6f}, 0.2f, kForward).collider, far);
  EXPECT_EQ(BoxCast({0, 0, -0.6f}, kOne * 0.2f, kIdentity, kForward).collider, far);

  const std::vector<Hit> hits = SphereCastAll({0, 0, -0.6f}, 0.2f, kForward);
  ASSERT_EQ(hits.size(), 2u);
  // A collider touched from the start comes first, at distance 0, with the point on its surface
  // nearest the sphere's centre.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_TRUE(Near(hits[0].point, {0, 0, -0.5f}));
  EXPECT_EQ(hits[1].collider, far);
}

TEST(Casts, BadInputIsAnEmptyMiss) {
  TestWorld world;
  AddFloor();
  const float nan = std::nanf("");
  // Zero, negative and NaN lengths, zero and NaN directions, NaN positions and sizes, and a line
  // from a point to itself all have to give a hit that is false, without a collider and with a
  // zero point.
  for (const Hit& hit :
       {Raycast(kUp, kZero), Raycast(kUp, kDown, 0), Raycast(kUp, kDown, -2), Raycast(kUp, kDown, nan),
        Raycast({nan, 1, 0}, kDown), Raycast(kUp, {0, nan, 0}), Linecast(kUp, kUp),
        SphereCast(kUp, nan, kDown), BoxCast(kUp, kOne * 0.1f, Quat(nan, 0, 0, 0), kDown),
        CapsuleCast(kUp, {0, nan, 0}, 0.1f, kDown)}) {
    EXPECT_FALSE(hit || hit.collider || hit.point != kZero);
  }
  EXPECT_FALSE(AnyInSphere({nan, 0, 0}, 1));
}

TEST(Queries, FollowEveryChangeWithinTheFrame) {
  TestWorld world;
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = parent.AddChild("Child");
  BoxCollider& box = child.Add<BoxCollider>();
  // The queries below find the box although it is a trigger.
  box.SetTrigger();
  EXPECT_TRUE(AnyInSphere(kZero, 0.1f));
  parent.SetPosition({10, 0, 0});
  EXPECT_FALSE(AnyInSphere(kZero, 0.1f));
  // The capsule's lowest point is at 1.2 - 0.5 = 0.7. The box reaches up to 0.5, and to 1 once its
  // parent is scaled by 2, so only the second query finds it.
  EXPECT_FALSE(AnyInCapsule({10, 1.2f, 0}, {10, 3, 0}, 0.5f));
  parent.SetLocalScale(kOne * 2.0f);
  EXPECT_TRUE(AnyInCapsule({10, 1.2f, 0}, {10, 3, 0}, 0.5f));
  EXPECT_TRUE(Near(box.ClosestPoint({0, 5, 0}), {9, 1, 0}));
  // Queries leave this layer out unless a mask such as kAllLayers asks for it.
  child.SetLayer(kUnqueriedLayer);
  EXPECT_TRUE(AllInBox({10, 0, 0}, kOne, kIdentity).empty());
  EXPECT_EQ(AllInBox({10, 0, 0}, kOne, kIdentity, kAllLayers).size(), 1u);
  box.SetEnabled(false);
  EXPECT_FALSE(AnyInSphere({10, 0, 0}, 1, kAllLayers));
  // A disabled collider is hidden from queries but keeps its bounds.
  EXPECT_TRUE(Near(box.bounds().max(), {11, 1, 1}));
}

TEST(Colliders, GiveTrianglesThatFaceOutward) {
  TestWorld world;
  SceneObject& object = SceneObject::Create("Shapes", {3, 4, 5}, Euler(10, 20, 30));
  for (const Collider* collider : {static_cast<Collider*>(&object.Add<BoxCollider>()),
                                   static_cast<Collider*>(&object.Add<CapsuleCollider>())}) {
    CollisionMesh mesh;
    collider->AppendTriangles(mesh);
    EXPECT_GE(mesh.indices.size(), 36u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                 c = mesh.positions[mesh.indices[i + 2]];
      // Both shapes are convex and centred on the object, so the normal given by the winding has
      // to point away from its position. The small tolerance lets through triangles without area.
      EXPECT_GT(Dot(Cross(b - a, c - a), a - object.position()), -1e-6f);
    }
  }
}

}  // namespace

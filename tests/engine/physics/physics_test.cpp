/*
 * Checks the physics by dropping crates on a floor and measuring where they come to rest. The
 * fixture lays the floor before each test and Crate makes the bodies; the tests then run seconds
 * or frames and read positions, contacts, queries and the counts of awake bodies and of pairs.
 * Those counts tell whether work was saved, which the positions alone would not show.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  // The floor is 0.2 thick about y -0.1, so its top is at y 0. A crate of size 2 therefore rests
  // at y 1, and one on top of it at 3.
  PhysicsTest() { InstantiateYaml("{tag: Floor, BoxCollider: {Center: [0, -0.1, 0], Size: [50, 0.2, 50]}}"); }

  static Ref<Node> Crate(Vec3 position) {
    const Ref<Node> crate = InstantiateYaml("{RigidBody: , /Shape: {layer: Item, BoxCollider: {Size: 2}}}");
    crate->SetPosition(position);
    return crate;
  }
};

TEST_F(PhysicsTest, AStackSleepsAndWakesWhenItsSupportGoesOrGrows) {
  const Ref<Node> lower = Crate({0, 1.5F, 0});
  const Ref<Node> upper = Crate({0, 4, 0});
  RunSeconds(2);
  EXPECT_NEAR(upper->Position().y, 3, 0.05);
  EXPECT_EQ(Physics::AwakeCount(), 0);

  // Kinematic keeps the lower crate in place once its collider is off; otherwise it would fall
  // through the floor. The sleeping upper one has to wake and drop to 1.
  lower->Get<RigidBody>()->SetKinematic(true);
  lower->GetInChildren<Collider>()->SetEnabled(false);
  RunSeconds(2);
  EXPECT_NEAR(upper->Position().y, 1, 0.05);
  EXPECT_NEAR(lower->Position().y, 1, 0.05);

  // Growing to 1.5 times makes it 3 high, so it must wake and be pushed up until its centre is at
  // 1.5.
  upper->SetLocalScale(1.5F);
  RunSeconds(2);
  EXPECT_NEAR(upper->Position().y, 1.5, 0.05);
}

// A row of stacks that lean on one another is one heap: taking a crate from the bottom of the first stack lets the
// crate on it fall, and what it brushes, while the stacks further along sleep on and none is left in the air.
TEST_F(PhysicsTest, ATakenBodyWakesWhatRestsOnItAndTheRestOfTheHeapSleepsOn) {
  constexpr int Stacks = 6;
  std::vector<Ref<Node>> lower;
  std::vector<Ref<Node>> upper;
  for (int stack = 0; stack < Stacks; ++stack) {
    // Set 2 apart, as wide as they are, so that neighbours touch.
    lower.push_back(Crate({2.0F * static_cast<float>(stack), 1, 0}));
    upper.push_back(Crate({2.0F * static_cast<float>(stack), 3, 0}));
  }
  RunSeconds(3);
  ASSERT_EQ(Physics::AwakeCount(), 0);

  lower[0]->Get<RigidBody>()->SetKinematic(true);
  lower[0]->GetInChildren<Collider>()->SetEnabled(false);
  int most_awake = 0;
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames();
    // The peak is taken over each frame, since all are asleep again at the end whether or not the
    // whole heap woke.
    most_awake = std::max(most_awake, Physics::AwakeCount());
  }
  EXPECT_LT(most_awake, Stacks) << "of " << 2 * Stacks - 1;
  EXPECT_EQ(Physics::AwakeCount(), 0);
  EXPECT_NEAR(upper[0]->Position().y, 1, 0.1);
  for (int stack = 1; stack < Stacks; ++stack) {
    EXPECT_NEAR(lower[stack]->Position().y, 1, 0.1) << stack;
    EXPECT_NEAR(upper[stack]->Position().y, 3, 0.1) << stack;
  }
}

// Bodies whose bounds overlap but that do not touch are many pairs and no contact: each falls as one alone does.
TEST_F(PhysicsTest, BodiesThatNearlyTouchFallLikeOneAlone) {
  constexpr int Side = 12;
  constexpr float Spacing = 2.03F;
  constexpr float Height = 30;
  std::vector<Ref<Node>> grid;
  for (int i = 0; i < Side * Side; ++i)
    grid.push_back(Crate({Spacing * static_cast<float>(i % Side - Side / 2), Height,
                          Spacing * static_cast<float>(i / Side - Side / 2)}));
  const Ref<Node> alone = Crate({0, Height, 20});
  RunSeconds(1);
  // The grid has 12 rows of 11 neighbouring pairs in each of two directions, 264 in all, with
  // diagonal ones beyond that.
  EXPECT_GT(Physics::MovingPairs().Overlapping, 2 * Side * (Side - 1));
  EXPECT_EQ(Physics::MovingPairs().Touching, 0);
  EXPECT_NEAR(Height - alone->Position().y, 9.81 / 2, 0.2);
  for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(grid[i]->Position().y, alone->Position().y, 1e-4) << i;
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinFloorAndReportsIt) {
  const Ref<RigidBody> body = Crate({0, 20, 0})->Get<RigidBody>();
  int landings = 0;
  body->OnContact.Subscribe(
      {}, [&](const Contact& contact) { landings += contact.Began && contact.Other->Tag() == "Floor" ? 1 : 0; });
  // It crosses the 0.2 thick floor in 0.0005 s, so a check made only at the end of each step could
  // miss it.
  body->SetVelocity({0, -400, 0});
  RunSeconds(3);
  EXPECT_NEAR(body->GetNode().Position().y, 1, 0.05);
  EXPECT_GE(landings, 1);
}

TEST_F(PhysicsTest, ForcesRespectMassRangeAndConstraintsAndMotionIsSmooth) {
  Physics::SetGravity(Vec3(0));
  const Ref<RigidBody> near = Crate({5, 9, 0})->Get<RigidBody>();
  const Ref<RigidBody> far = Crate({-11, 9, 0})->Get<RigidBody>();
  const Ref<RigidBody> frozen = Crate({0, 9, 5})->Get<RigidBody>();
  frozen->SetConstraints(Vec3(1), Vec3(1));
  for (const auto& body : {near, far, frozen}) body->AddExplosionForce(600, {0, 9, 0}, 10);
  // near is 5 from the blast and gets 6 a second, which is 0.1 a frame at 60 frames a second. far
  // is 11 away, beyond the range of 10, and frozen is in range but held.
  EXPECT_NEAR(near->Velocity().x, 6, 1e-4);
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = near->GetNode().Position().x;
    RunFrames();
    EXPECT_NEAR(near->GetNode().Position().x - before, 0.1, 1e-3);
  }
  EXPECT_EQ(far->GetNode().Position(), Vec3(-11, 9, 0));
  EXPECT_EQ(frozen->GetNode().Position(), Vec3(0, 9, 5));
}

TEST_F(PhysicsTest, QueriesSeeNodesWhereTheyAreNow) {
  const Ref<Node> crate = Crate({0, 1, 0});
  RunSeconds(1);
  crate->SetPosition({10, 5, 0});
  const Ray down{{10, 20, 0}, {0, -1, 0}};
  // No frame has run since the move. The crate's top is at y 6, so the ray from 20 travels 14, and
  // one of length 10 falls short.
  const auto hit = Physics::Raycast(down, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->GetNode().Parent(), crate);
  EXPECT_NEAR(hit->Distance, 14, 0.05);
  EXPECT_EQ(Physics::Raycast(down, 100, LayerMask::Of({"Default"}))->Collider->GetNode().Tag(), "Floor");
  EXPECT_FALSE(Physics::Raycast(down, 10));

  const LayerMask items = LayerMask::Of({"Item"});
  EXPECT_EQ(Physics::OverlapSphere({10, 5, 0}, 0.1F, items).size(), 1);
  EXPECT_EQ(Physics::OverlapSphere({13, 5, 0}, 2.2F, items).size(), 1);
  // The nearest point is the crate's edge at (11, 6), 2.83 away, though the boxes around both
  // overlap.
  EXPECT_EQ(Physics::OverlapSphere({13, 8, 0}, 2.2F, items).size(), 0);
}

// Turned about the upright, a ring's box turned with it holds much more than the ring: two that lie near but apart must
// be no pair to test, and one laid on another still rests on it.
TEST_F(PhysicsTest, TurnedItemsPairOnlyWhenTheyComeNear) {
  const auto ring = [](Vec3 position) {
    const Ref<Node> item = InstantiateYaml(
        "{RigidBody: {Drag: 0.4, AngularDrag: 1.5}, /Shape: {layer: Item, MeshCollider: {Model: "
        "Models/Audrey/Donut}}}");
    item->SetPositionAndRotation(position, glm::angleAxis(glm::radians(45.0F), Direction::Up));
    return item;
  };
  const Ref<Node> first = ring({0, 2, 0});
  const Vec3 size = first->GetInChildren<MeshCollider>()->LocalBounds().Size();
  ring({size.x + 0.5F, 2, 0});
  RunSeconds(5);
  ASSERT_EQ(Physics::AwakeCount(), 0);
  EXPECT_EQ(Physics::MovingPairs().Overlapping, 0);

  const Ref<Node> laid = ring({0, first->Position().y + size.y + 0.5F, 0});
  RunSeconds(2);
  EXPECT_EQ(Physics::MovingPairs().Touching, 1);
  EXPECT_GT(laid->Position().y - first->Position().y, size.y / 4);
}

TEST_F(PhysicsTest, ABodyOfSeveralCollidersRestsOnThemAndRebuildsAsTheyGo) {
  const Ref<Node> bar = InstantiateYaml(
      "{RigidBody: , /Left: {layer: Item, pos: [-2, 0, 0], BoxCollider: {Size: 1}},"
      " /Middle: {layer: Item, BoxCollider: {Size: 1}}, /Right: {layer: Item, pos: [2, 0, 0], BoxCollider: {Size: "
      "1}}}");
  bar->SetPosition({0, 3, 0});
  RunSeconds(2);
  EXPECT_NEAR(bar->Position().y, 0.5, 0.05);

  const LayerMask items = LayerMask::Of({"Item"});
  // The mask leaves out the floor, which would otherwise be hit at each of these x.
  const auto hit_at = [&](float x) { return Physics::Raycast({{x, 20, 0}, {0, -1, 0}}, 100, items).has_value(); };
  EXPECT_TRUE(hit_at(-2) && hit_at(0) && hit_at(2));
  for (const char* gone : {"Left", "Middle"}) {
    bar->Find(gone)->DestroyNow();
    RunSeconds(1);
  }
  EXPECT_FALSE(hit_at(-2) || hit_at(0));
  EXPECT_TRUE(hit_at(2));
  // What remains is off centre, at x 2; it stays level only if the body now balances there.
  EXPECT_NEAR(bar->Position().y, 0.5, 0.05);
  bar->DestroyNow();
  RunFrames();
  EXPECT_FALSE(hit_at(2));
}

}  // namespace
}  // namespace Pellmar::Testing

/*
 * Checks the life of scene singletons and of delayed calls across scene changes. A singleton is
 * looked up on request and created when the scene has none; a created one survives later scenes,
 * whereas a placed one goes with its own scene. The tests write a scene file, load it and run
 * frames, because duplicates are dealt with only as the new scene starts up.
 */
#include "core/scene_singleton.h"

#include <ctime>

#include "core/coroutine_manager.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

class Lighthouse : public SceneSingleton<Lighthouse> {
  PELLMAR_CLASS(Lighthouse, SceneSingleton<Lighthouse>)
};
PELLMAR_REGISTER(Lighthouse)

template <int Number>
class Beacon : public SceneSingleton<Beacon<Number>> {
  // Each number is a class of its own with its own instance, so every first creation can be timed
  // separately.
  PELLMAR_CLASS(Beacon, SceneSingleton<Beacon<Number>>)
};

// CPU time of this thread, so that other work on the machine does not lengthen a measurement.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Action>
double MillisecondsOf(Action action) {
  const double start = ThreadMilliseconds();
  action();
  return ThreadMilliseconds() - start;
}

class SceneSingletonTest : public EngineTest {
 protected:
  void LoadScene(const std::string& yaml) {
    WriteAsset("Scenes/Coast.yaml", yaml);
    Scenes::LoadNow("Coast");
    RunFrames();
  }
};

TEST_F(SceneSingletonTest, ACreatedOneOutlivesScenesAndRemovesAPlacedCopy) {
  const Ref<Lighthouse> created = Lighthouse::Instance();
  EXPECT_EQ(created->GetNode().Name(), "Lighthouse");
  LoadScene("/Copy: {Lighthouse: {}}");
  EXPECT_TRUE(created);
  EXPECT_EQ(Lighthouse::Instance(), created);
  // The placed copy loses its whole node, and the one created earlier stays the instance.
  EXPECT_FALSE(Scenes::Current().Find("Copy"));
}

TEST_F(SceneSingletonTest, APlacedOneIsFoundWhileInactiveAndGoesWithItsScene) {
  LoadScene("/Placed: {active: false, Lighthouse: {}}");
  const Ref<Lighthouse> placed = Lighthouse::Instance();
  EXPECT_EQ(placed->GetNode().Name(), "Placed");
  LoadScene("/Next: {Lighthouse: {}}");
  EXPECT_FALSE(placed);
  EXPECT_EQ(Lighthouse::Instance()->GetNode().Name(), "Next");
}

TEST_F(SceneSingletonTest, TwoInOneSceneBothStayAndGiveNone) {
  // Neither copy can claim to be the first here, so both stay, and asking for the instance logs an
  // error and gives an empty reference. Once one is destroyed, the other is found.
  LoadScene("{/A: {Lighthouse: {}}, /B: {Lighthouse: {}}}");
  const LogCapture errors;
  EXPECT_THROW(Lighthouse::Instance()->GetNode(), std::exception);
  EXPECT_THAT(errors.Lines, testing::ElementsAre("[Core]: More than one object of type Lighthouse found!"));
  Scenes::Current().Find("A")->DestroyNow();
  EXPECT_EQ(Lighthouse::Instance()->GetNode().Name(), "B");
}

// A level's first frame makes several, in a tree of thousands of nodes: each searched it twice.
TEST_F(SceneSingletonTest, MakingOneSearchesTheTreeOnce) {
  LoadScene("{}");
  for (int branch = 0; branch < 100; ++branch) {
    const Ref<Node> parent = Node::Create("Branch");
    for (int leaf = 0; leaf < 300; ++leaf) Node::Create("Leaf", parent);
  }
  // The shortest of several runs is the one least disturbed. The tree holds some 30,000 nodes,
  // which makes the search far outweigh the creation itself.
  double search = std::numeric_limits<double>::max();
  for (int i = 0; i < 5; ++i) {
    search = std::min(search, MillisecondsOf([] { Scenes::FindAll<Beacon<0>>(Search::All); }));
  }
  const double making =
      std::min({MillisecondsOf([] { Beacon<1>::Instance(); }), MillisecondsOf([] { Beacon<2>::Instance(); }),
                MillisecondsOf([] { Beacon<3>::Instance(); })});
  EXPECT_TRUE(Beacon<1>::Instance() && Beacon<2>::Instance() && Beacon<3>::Instance());
  // The limit lies between one search and two, so a second search fails the test while small
  // variations pass.
  EXPECT_LT(making, 1.5 * search) << "a search takes " << search << " ms";
}

TEST_F(SceneSingletonTest, DelayedCallsOutliveTheSceneButNotTheirHandleOrOwner) {
  std::string calls;
  const Ref<Node> owner = Node::Create("Owner");
  DelayedCallsManager::WaitForSeconds([&] { calls += "seconds "; }, 0.5F);
  DelayedCallsManager::WaitForSeconds([&] { calls += "owned "; }, 0.5F, owner);
  // The condition reads the text written by the first call, so this one can only run after it.
  DelayedCallsManager::WaitUntil([&] { return calls.ends_with("seconds "); }, [&] { calls += "until"; });
  DelayedCallsManager::WaitForNextFrame([&] { calls += "frame "; });
  // An empty action has to be accepted.
  DelayedCallsManager::WaitForEndOfFrame({});
  CoroutineManager::StopCoroutine(DelayedCallsManager::WaitForNextFrame([&] { calls += "stopped "; }));
  EXPECT_EQ(calls, "");

  // At time scale 0 the frame call still runs, but the waits in seconds stand still. The owned
  // call never runs, because loading the scene destroys its owner.
  Clock::SetTimeScale(0);
  LoadScene("{}");
  RunSeconds(1);
  EXPECT_EQ(calls, "frame ");
  Clock::SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(calls, "frame seconds until");
}

}  // namespace
}  // namespace Pellmar::Testing

#include "core/scene_singleton.h"

#include "core/coroutine_manager.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

class Lighthouse : public SceneSingleton<Lighthouse> {
  PELLMAR_CLASS(Lighthouse, SceneSingleton<Lighthouse>)
};
PELLMAR_REGISTER(Lighthouse)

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
  LoadScene("{/A: {Lighthouse: {}}, /B: {Lighthouse: {}}}");
  const LogCapture errors;
  EXPECT_THROW(Lighthouse::Instance()->GetNode(), std::exception);
  EXPECT_THAT(errors.Lines, testing::ElementsAre("[Core]: More than one object of type Lighthouse found!"));
  Scenes::Current().Find("A")->DestroyNow();
  EXPECT_EQ(Lighthouse::Instance()->GetNode().Name(), "B");
}

TEST_F(SceneSingletonTest, DelayedCallsOutliveTheSceneButNotTheirHandleOrOwner) {
  std::string calls;
  const Ref<Node> owner = Node::Create("Owner");
  DelayedCallsManager::WaitForSeconds([&] { calls += "seconds "; }, 0.5F);
  DelayedCallsManager::WaitForSeconds([&] { calls += "owned "; }, 0.5F, owner);
  DelayedCallsManager::WaitUntil([&] { return calls.ends_with("seconds "); }, [&] { calls += "until"; });
  DelayedCallsManager::WaitForNextFrame([&] { calls += "frame "; });
  DelayedCallsManager::WaitForEndOfFrame({});
  CoroutineManager::StopCoroutine(DelayedCallsManager::WaitForNextFrame([&] { calls += "stopped "; }));
  EXPECT_EQ(calls, "");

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

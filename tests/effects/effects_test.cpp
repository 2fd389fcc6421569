/*
 * Shows effects from the pool, lets time run and checks what they draw, when they end and what
 * their particles report on arrival. The fixture builds a small scene in which a source shoots
 * particles at a card, and the card's callbacks write a running transcript. Heard() hands over
 * that transcript and empties it, so each check covers just what came since the last one. Tests of
 * the pool compare references to tell a reused effect from a new one.
 */
#include "effects/effects_controller.h"
#include "effects/particle_effects.h"
#include "effects/particle_players.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class Breakable : public Component {
 public:
  int Destroyed = 0;
  // It counts and leaves the node alive, so one item can be given to the booster again.
  void Destroy() { ++Destroyed; }
};

class EffectsTest : public EngineTest {
 protected:
  Ref<Node> scene_ = InstantiateYaml(R"(
/Eye: {Camera: {}}
/Parents: {extends: Effects/Parents}
/Hud:
  Canvas:
  /Card: {pos: [0, 800], ParticlesTriggerController: {}}
  /Source: {ParticleSystem: {Speed: 300, Trigger: Card, Lifetime: 5, Hover: 0, Flight: 0.5}, ParticlesController: {}}
)");
  // Members are initialised in the order of declaration: the scene has to exist before the
  // controller, card and source are looked up.
  Ref<EffectsController> effects_ = EffectsController::Instance();
  Ref<ParticlesTriggerController> card_ = scene_->GetInChildren<ParticlesTriggerController>();
  Ref<ParticlesController> source_ = scene_->GetInChildren<ParticlesController>();
  std::string heard_;

  void SetUp() override {
    card_->OnParticlesEnter.Subscribe({}, [this](int count, Ref<Node> particles) {
      // Three particles without an ID add "3 ", one with the ID Duck adds "1Duck ".
      heard_ += fmt::format("{}{} ", count, particles->Get<ParticlesController>()->ParticlesID);
    });
    card_->OnLastParticle.Subscribe({}, [this] { heard_ += "last "; });
  }
  std::string Heard() { return std::exchange(heard_, ""); }
};

TEST_F(EffectsTest, EveryEffectThatTheGameAsksForShowsSomethingAndEnds) {
  std::vector<Ref<Effect>> shown;
  for (const EffectType type : EnumValues<EffectType>()) {
    if (type != EffectType::None) shown.push_back(effects_->ShowEffect(type, {0, 0, 20}));
  }
  for (const char* name :
       {"P_Undo", "P_Magnet", "P_Freeze", "P_Shuffle", "B_ExtraTime", "B_RemoveItems", "B_Explode_1", "B_Explode_2",
        "B_Explode_3", "VFX_ExtraTime_Particles", "Remove_Item_EndLevel", "VFX_ComboCoinParticles"}) {
    shown.push_back(effects_->ShowEffect(name, {0, 0, 20}));
    EXPECT_EQ(shown.back()->GetNode().Name(), name);
  }
  RunSeconds(0.15);
  for (const Ref<Effect>& effect : shown) {
    const auto systems = effect->GetAllInChildren<ParticleSystem>();
    // One living particle in any child system is enough, as an effect may hold systems that start
    // later.
    EXPECT_TRUE(std::ranges::any_of(systems, [](const auto& system) { return system->ParticleCount() > 0; }))
        << effect->GetNode().Name();
  }
  RunSeconds(7);
  // Looping effects must still be active; the others must have switched themselves off.
  for (const Ref<Effect>& effect : shown)
    EXPECT_EQ(effect->GetNode().IsActive(), effect->Looping) << effect->GetNode().Name();
}

TEST_F(EffectsTest, FinishedEffectsAreReusedWithTheirParentAndTime) {
  const Ref<Effect> first =
      effects_->ShowEffect(EffectType::CommonMerge, {}, {.Placing = EffectPlacing::UI, .EffectTime = 3});
  // The first effect is still playing, so it must not be handed out again.
  EXPECT_NE(effects_->ShowEffect(EffectType::CommonMerge, {}), first);
  int finished = 0;
  first->OnFinished.Subscribe({}, [&] { ++finished; });
  first->StopEffect();
  // Four seconds also pass the original end at three, which must not report a second finish after
  // StopEffect.
  RunSeconds(4);
  EXPECT_EQ(finished, 1);

  const Ref<Effect> own =
      effects_->ShowEffect(EffectType::CommonMerge, {}, {.Placing = EffectPlacing::Parent, .Parent = scene_});
  EXPECT_EQ(own->GetNode().Parent(), scene_);
  EXPECT_EQ(effects_->ShowEffect<MergeEffect>({}, {.Placing = EffectPlacing::World_Overlay}), first);
  // The reused effect keeps its UI parent and its three seconds, although this call asks for
  // another placing and no time. Hence it is still active after 2.9 s.
  EXPECT_EQ(first->GetNode().Parent(), effects_->EffectParent(EffectPlacing::UI));
  RunSeconds(2.9);
  EXPECT_TRUE(first->GetNode().IsActive());
}

TEST_F(EffectsTest, MissingContentShowsNothing) {
  EXPECT_FALSE(effects_->ShowEffect("Nonesuch", {}, {.Size = Vec3(2), .Rotation = Vec3(0)}));
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(LastFault(), "No Prefab for effect: Nonesuch");
  effects_->EffectParent(EffectPlacing::World)->SetActive(false);
  EXPECT_FALSE(effects_->ShowEffect(EffectType::Undo, {}));
  EXPECT_EQ(TakeFaults(), 1);
  // Neither index has a particle behind it; returning without a crash is all that is asked.
  scene_->Add<ParticlesAnimatorPlayer>()->PlayParticle(3);
  scene_->Add<ParticlesControllerAnimatorPlayer>()->PlayParticle(-1);
}

TEST_F(EffectsTest, BurstsArriveTogetherOrOneByOne) {
  RunSeconds(1);
  // Particles 0.01 s apart are reported in one call with their number, those 0.2 s apart in a call
  // each.
  source_->PlayOneShot(3, 0.01F);
  RunSeconds(1);
  EXPECT_EQ(Heard(), "3 last ");
  source_->PlayOneShot(2, 0.2F);
  RunSeconds(1);
  EXPECT_EQ(Heard(), "1 1 last ");
  source_->PlayOneShot(3);
  RunSeconds(1.5);
  EXPECT_EQ(Heard(), "1 1 1 last ");

  source_->KillOnEnter = false;
  source_->PlayOneShot(2);
  RunSeconds(0.8);
  // Particles that survive the card are still flying within their five seconds of life, so no last
  // one is announced.
  EXPECT_EQ(Heard(), "1 1 ");
}

TEST_F(EffectsTest, AGoalParticleCarriesItsIdFromTheBoardToTheCard) {
  const EffectOptions options{.Placing = EffectPlacing::World_Overlay, .Rotation = Vec3(0, 90, 0)};
  effects_->ShowEffect(EffectType::GoalParticle, {3, -4, 30}, options)
      .As<GoalParticlesEffect>()
      ->ShootParticles("Duck", card_, card_);
  RunSeconds(2);
  EXPECT_EQ(Heard(), "1Duck last ");
}

TEST_F(EffectsTest, TheBoosterDestroysEachItemOnceAndOnlyWhileItExists) {
  std::vector<Ref<Breakable>> items;
  for (int i = 0; i < 14; ++i) items.push_back(Node::Create("Item")->Add<Breakable>());
  const auto booster = effects_->ShowEffect<BoosterRemoveItemEffect>({0, 0, 20});
  booster->Initialize(items);
  // This item dies after it was handed over, so the booster has to check each reference before
  // use.
  items[1]->GetNode().Destroy();
  // These extra arrivals come on top of the real ones and must not destroy an item twice.
  for (int repeat = 0; repeat < 2; ++repeat)
    booster->OnParticlesEnter(booster->GetInChildren<ParticlesController>()->GetNode());
  RunSeconds(3);
  for (const Ref<Breakable>& item : items) EXPECT_TRUE(!item || item->Destroyed == 1);

  ASSERT_EQ(effects_->ShowEffect<BoosterRemoveItemEffect>({0, 0, 20}), booster);
  booster->Initialize(std::vector{items[5]});
  RunSeconds(3);
  // Initialising the reused booster replaces its list: item 5 is hit again, while item 2 from the
  // old list stays at one.
  EXPECT_EQ(items[5]->Destroyed, 2);
  EXPECT_EQ(items[2]->Destroyed, 1);
}

}  // namespace
}  // namespace Pellmar::Testing

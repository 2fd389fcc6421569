/*
 * Drives animators built from short YAML graphs and compares the poses and events they produce.
 * Build places the graph beside a Stagehand, whose operations the graph calls by name and whose
 * text records them in order. Tests set parameters or play states, run frames and read that
 * record, which reading empties. Event order, skipped time and the undoing of poses are therefore
 * checked through one string and a few node values.
 */
#include "engine/animation/animator.h"

#include "engine/canvas/canvas.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class Stagehand : public Component {
  PELLMAR_CLASS(Stagehand, Component)

 public:
  int Cue = 0;
  std::string Heard;

  void Note(const std::string& mark) { Heard += mark; }
  void NoteCue() { Heard += std::to_string(Cue); }
  void Vanish() { GetNode().DestroyNow(); }

  // The graphs reach members by these names; a name that is not listed, such as Stagehand.Queue
  // further down, is a fault.
  PELLMAR_FIELDS(Cue)
  PELLMAR_OPERATIONS(Note, NoteCue, Vanish)
};
PELLMAR_REGISTER(Stagehand)

class NotingBehaviour : public StateBehaviour {
  PELLMAR_CLASS(NotingBehaviour, StateBehaviour)

 public:
  std::string Mark;

  // Entering adds a plus and leaving a minus, so the Mark L leaves "+L" and "-L" around the events
  // between them.
  void OnStateEnter(Animator& animator) override { animator.Get<Stagehand>()->Note("+" + Mark); }
  void OnStateExit(Animator& animator) override { animator.Get<Stagehand>()->Note("-" + Mark); }

  PELLMAR_FIELDS(Mark)
};
PELLMAR_REGISTER(NotingBehaviour)

class AnimatorTest : public EngineTest {
 protected:
  void Build(const std::string& animator) {
    // The graph is glued on right after the colon, so callers begin it with a line break or a
    // space. Icon has an authored scale of 2, which animated scales multiply: a key of 1 shows as
    // 2.
    root_ = InstantiateYaml("Stagehand:\n/Lock: {active: false}\n/Icon: {size: 80, scale: 2}\nAnimator:" + animator);
    animator_ = root_->Get<Animator>();
  }
  std::string Heard() { return std::exchange(root_->Get<Stagehand>()->Heard, ""); }
  Node& Icon() { return *root_->Find("Icon"); }

  Ref<Node> root_;
  Ref<Animator> animator_;
};

constexpr const char* ShowAndHide = R"(
  Params: {Show: false, Instant: false, Nudge: trigger}
  States:
    Showing: {when: Show, length: 0.5, Icon.scale: [0, 1], events: {0: Note(sound)}, end: Note(shown), next: Shown}
    Shown: {}
    Hiding: {when: not Show, length: 0.5, Icon.scale: 0, end: Note(hidden)}
    Nudged: {when: Nudge, length: 0.2, Icon.y: [0, 30, 0], end: Note(nudged), next: back}
)";

TEST_F(AnimatorTest, RestsSilentlyAsAuthoredAndFollowsABoolOnce) {
  Build(ShowAndHide);
  RunSeconds(1);
  // Show is false, so the graph begins in Hiding, but at its end pose and without the "hidden"
  // event.
  EXPECT_EQ(Icon().LocalScale(), Vec3(0));
  animator_->SetBool("Show", true);
  EXPECT_EQ(Heard(), "");
  RunSeconds(2);
  EXPECT_EQ(Heard(), "soundshown");
  EXPECT_EQ(animator_->CurrentState(), "Shown");
  EXPECT_EQ(Icon().LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, InstantJumpsToTheEndWithOnlyItsLastEvent) {
  Build(ShowAndHide);
  // No condition in the graph mentions Instant: the animator itself reads this parameter. It drops
  // the "sound" event at 0 and fires only the closing one.
  animator_->SetBool("Instant", true);
  animator_->SetBool("Show", true);
  RunFrames();
  EXPECT_EQ(Heard(), "shown");
  EXPECT_EQ(Icon().LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, AStateThatGoesBackFinishesBeforeTheParametersTakeOver) {
  Build(ShowAndHide);
  animator_->SetTrigger("Nudge");
  RunFrames(2);
  // Taking the transition uses the trigger up.
  EXPECT_FALSE(animator_->GetBool("Nudge"));
  animator_->SetBool("Show", true);
  RunSeconds(1);
  EXPECT_EQ(Heard(), "nudgedsoundshown");
  animator_->SetTrigger("Nudge");
  RunSeconds(1);
  // Going back to Shown does not replay Showing, so "sound" and "shown" are not heard again.
  EXPECT_EQ(Heard(), "nudged");
  EXPECT_EQ(animator_->CurrentState(), "Shown");
}

TEST_F(AnimatorTest, AlternativesUndoEachOtherAndLayersShareATrigger) {
  Build(R"(
  Params: {State: 0, Go: trigger}
  States:
    Locked: {when: State == 1, Lock.active: true, Icon.alpha: 0.5}
    Done: {when: State >= 2 or State < 0, Icon.x: 40}
  Layers:
    A: {One: {when: Go, end: Note(a)}}
    B: {Two: {when: Go and State != 0, end: Note(b)}}
)");
  animator_->SetInteger("State", 1);
  animator_->SetTrigger("Go");
  RunFrames(3);
  EXPECT_TRUE(root_->Find("Lock")->IsActive());
  // Both layers answer the same Go, so the first one to take it must not use it up for the second.
  EXPECT_EQ(Heard(), "ab");
  animator_->SetInteger("State", 2);
  RunFrames();
  // Done mentions neither Lock nor alpha; leaving Locked has to restore both. State 0 then matches
  // no state, and the x offset returns to 0 as well.
  EXPECT_FALSE(root_->Find("Lock")->IsActive());
  EXPECT_EQ(Icon().Get<CanvasGroup>()->Alpha, 1);
  EXPECT_EQ(Icon().Box().AnchoredPosition().x, 40);
  animator_->SetInteger("State", 0);
  RunFrames();
  EXPECT_EQ(Icon().Box().AnchoredPosition().x, 0);
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventAndEachSeesItsOwnFields) {
  Build(R"(
  States:
    Count: {Stagehand.Cue: {0: 1, 0.2: 2}, events: {0.1: NoteCue, 0.3: NoteCue}, next: Tick}
    Tick: {length: 1, loop: true, end: Note(t)}
)");
  // One update covers everything. Cue is 1 at 0.1 s and 2 at 0.3 s, which gives "12", and the time
  // left after Count holds three whole rounds of Tick.
  animator_->Update(3.5F);
  EXPECT_EQ(Heard(), "12ttt");
}

TEST_F(AnimatorTest, PlayAtSpeedRebindAndBehaviours) {
  Build(R"(
  Params: {Flag: false}
  States:
    Idle: {}
    Long: {length: 2, Icon.y: [0, 100, Linear], events: {0.5: Note(early), 1.5: Note(late)}, NotingBehaviour: {Mark: L}}
)");
  animator_->Speed = 0;
  // The position is a fraction: half of two seconds is 1 s, where the linear key gives 50. At
  // speed 0 not even the enter mark is heard yet.
  animator_->PlayAt("Long", 0.5F);
  RunSeconds(1);
  EXPECT_EQ(Icon().Box().AnchoredPosition().y, 50);
  EXPECT_EQ(Heard(), "");
  animator_->Speed = 2;
  // 0.3 s at double speed moves from 1.0 to 1.6 s, past "late" at 1.5. The skipped "early" at 0.5
  // stays silent.
  RunSeconds(0.3);
  animator_->SetBool("Flag", true);
  animator_->Rebind();
  EXPECT_EQ(Heard(), "+Llate-L");
  EXPECT_EQ(Icon().Box().AnchoredPosition().y, 0);
  EXPECT_FALSE(animator_->GetBool("Flag"));
}

TEST_F(AnimatorTest, ExtendsAGraphAndStartsOverWhenEnabledAgain) {
  // The parentheses make a target optional, so its absence is no fault. The extending graph
  // replaces just the end event of Open and keeps its length.
  WriteAsset("Sheet.anim.yaml", R"(
Params: {Hide: trigger}
States:
  Open: {length: 0.2, (Missing).alpha: [0, 1], end: Note(base)}
  Close: {when: Hide, length: 0.2, Icon.scale: 0, active: {0.2: false}, end: Note(closed)}
)");
  Build(" {Extends: Sheet, States: {Open: {end: Note(opened)}}}");
  for (int round = 0; round < 2; ++round) {
    root_->SetActive(true);
    RunSeconds(0.5);
    EXPECT_EQ(Icon().LocalScale(), Vec3(2));
    animator_->SetTrigger("Hide");
    RunSeconds(0.5);
    EXPECT_EQ(Heard(), "openedclosed");
    EXPECT_FALSE(root_->IsActive());
    // This trigger is set while the node is off and has to be forgotten; otherwise the second
    // round would close at once and the scale would not be 2.
    animator_->SetTrigger("Hide");
  }
}

TEST_F(AnimatorTest, PlaysThroughUntilEveryLayerHasEndedOrLoops) {
  Build(R"(
  States:
    Show: {length: 0.5, Icon.scale: [0, 1], next: Bob}
    Bob: {length: 2, loop: true, Icon.y: [0, 10, 0]}
  Layers:
    Badge: {Pop: {length: 1, Icon.x: [0, 20]}}
)");
  EXPECT_TRUE(animator_->IsPlayingThrough());
  RunSeconds(0.7);
  EXPECT_EQ(animator_->CurrentState(), "Bob");
  // At 0.7 s the main layer already loops, but Pop runs until 1 s. At 1.2 s nothing is left to
  // end.
  EXPECT_TRUE(animator_->IsPlayingThrough());
  RunSeconds(0.5);
  EXPECT_FALSE(animator_->IsPlayingThrough());
  animator_->Play("Show");
  RunFrames();
  EXPECT_TRUE(animator_->IsPlayingThrough());
  animator_->Speed = 0;
  EXPECT_FALSE(animator_->IsPlayingThrough());
  animator_->Speed = 1;
  root_->SetActive(false);
  EXPECT_FALSE(animator_->IsPlayingThrough());
}

TEST_F(AnimatorTest, AnEventMayDestroyItsAnimator) {
  Build(
      " {States: {A: {length: 0.1, Icon.x: [0, 9], events: {0.05: Vanish}, end: Note(x)}}, Layers: {L: {B: {length: 1, "
      "y: 5}}}}");
  // The single frame passes the event at 0.05 s, the end at 0.1 s and the second layer, none of
  // which may be touched once Vanish has destroyed the node.
  RunFrame(0.2);
  EXPECT_FALSE(root_);
}

TEST_F(AnimatorTest, UnknownNamesAreFaults) {
  const std::pair<const char*, const char*> cases[] = {
      {"{A: {Ikon.scale: 1}}", "Ikon"},   {"{A: {lenght: 1}}", "lenght"},      {"{A: {when: Shw}}", "Shw"},
      {"{A: {end: Nothing}}", "Nothing"}, {"{A: {next: Nowhere}}", "Nowhere"}, {"{A: {Stagehand.Queue: 1}}", "Queue"},
  };
  for (const auto& [states, name] : cases) {
    Build(fmt::format(" {{States: {}}}", states));
    EXPECT_EQ(TakeFaults(), 1) << states;
    EXPECT_THAT(LastFault(), ::testing::HasSubstr(name));
  }
  animator_->SetBool("Any", true);
  animator_->Play("Any");
  // One fault for the unknown parameter and one for the unknown state.
  EXPECT_EQ(TakeFaults(), 2);
}

}  // namespace
}  // namespace Pellmar::Testing

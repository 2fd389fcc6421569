/*
 * Checks easing curves on their own, then tweens run by the frame loop on a node. Tests build a
 * tween or sequence, run frames, and read the node's transform together with calls_, a string to
 * which each callback adds its mark, so one comparison covers both the order and the number of
 * calls. Nothing moves or is called until a frame runs.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class TweenTest : public EngineTest {
 protected:
  Ref<Node> node_ = Node::Create("Mover");
  std::string calls_;

  Action Note(char mark) {
    return [this, mark] { calls_ += mark; };
  }
};

TEST(CurveTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // The last step compares 0.999 with 1, so the whole range is covered.
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001F), 0.05F) << EnumName(ease) << " at " << t;
    }
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.3F), 0);
  // OutQuad is 1 - (1 - t)², which is 0.75 at one half.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
}

TEST(CurveTest, KeysAreMetAndNeverOvershot) {
  const auto curve = Data::ParseYaml("{0: 1, 0.1: 1.3, 0.9: 1.25, 1: 0}").As<Curve>();
  EXPECT_FLOAT_EQ(curve.Evaluate(0.9F), 1.25F);
  // A smooth curve through 1.3 and 1.25 could bulge above the higher key between them.
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.3F);
  EXPECT_FLOAT_EQ(Data::ParseYaml("[1, 0]").As<Curve>().Evaluate(0.25F), 0.75F);
  EXPECT_THROW(Data::ParseYaml("OutBak").As<Curve>(), DataError);
}

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndLandsExactly) {
  Tweens::MoveLocalX(node_, 0.7F, 1).Delayed(0.5F).Eased(Ease::Linear).OnComplete(Note('c'));
  RunSeconds(0.25);
  // Moved during the delay, so the tween must start from 100.7 and not from where the node stood
  // when it was made. One second in, it is half done, at 50.7.
  node_->SetLocalPosition({100.7F, 5, 0});
  RunSeconds(0.75);
  EXPECT_NEAR(node_->LocalPosition().x, 50.7F, 2);
  RunSeconds(1);
  // Exact equality: the end value is set, not approached, and y keeps the 5 given above.
  EXPECT_EQ(node_->LocalPosition(), Vec3(0.7F, 5, 0));
  EXPECT_EQ(calls_, "c");
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInOneLongFrame) {
  Tweens::Sequence(node_)
      .Call(Note('a'))
      .Append(Tweens::Scale(node_, 2, 0.05F))
      .Join(Tweens::MoveLocalY(node_, 9, 0.1F))
      .Call([this] { calls_ += fmt::format("{},{}", node_->LocalScale().x, node_->LocalPosition().y); })
      .Wait(0.03F)
      .Append(Tweens::Scale(node_, 3, 0.07F))
      .OnComplete(Note('z'));
  EXPECT_EQ(calls_, "");
  // One frame outlasts the whole sequence of 0.1 + 0.03 + 0.07 = 0.2 seconds. The middle call must
  // still see scale 2 and height 9, before the second scaling starts.
  RunFrame(0.25);
  RunFrames();
  EXPECT_EQ(calls_, "a2,9z");
  EXPECT_EQ(node_->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, LoopsRepeatCallsAndAYoyoComesHome) {
  Tweens::Sequence(node_).Wait(0.1F).Call(Note('x')).Looped(3);
  // Two passes, out and back, of 0.2 seconds each: the peak is at 0.2 and the end is the starting
  // scale.
  Tweens::Scale(node_, 2, 0.2F).Yoyo(2);
  RunSeconds(0.2);
  EXPECT_NEAR(node_->LocalScale().x, 2, 0.05F);
  RunSeconds(1);
  EXPECT_EQ(calls_, "xxx");
  EXPECT_EQ(node_->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrItsTargetGoes) {
  const Ref<Node> doomed = Node::Create("Doomed");
  Tweens::Scale(node_, 5, 1).OnComplete(Note('k'));
  // The first step destroys the sequence's own target, so the steps after it must not run.
  Tweens::Sequence(doomed).Call([&] { doomed->DestroyNow(); }).Append(Tweens::Scale(doomed, 2, 0.1F)).Call(Note('d'));
  RunSeconds(0.5);
  Tweens::Kill(node_);
  const Vec3 reached = node_->LocalScale();
  RunSeconds(1);
  EXPECT_EQ(node_->LocalScale(), reached);
  EXPECT_EQ(calls_, "");
}

TEST_F(TweenTest, AThrowingTweenIsOneFault) {
  Tweens::Value(node_, 0.0F, 1.0F, 1, [](float) { throw std::runtime_error("broken"); });
  // A tween stepped again after throwing would give a fault in each of the five frames.
  RunFrames(5);
  EXPECT_EQ(TakeFaults(), 1);
}

// Parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone.
Routine JumpThenNote(Ref<Node> node, Action note) {
  co_await Tweens::Jump(node, {10, 0, 0}, 4, 1).Unscaled();
  note();
}

TEST_F(TweenTest, ARoutineAwaitsAnUnscaledJump) {
  Clock::SetTimeScale(0);
  Routines::Start(JumpThenNote(node_, Note('j')));
  // Thirty frames are half of the one-second jump, where its height peaks at 4.
  RunFrames(30);
  EXPECT_NEAR(node_->Position().y, 4, 0.01F);
  EXPECT_EQ(calls_, "");
  RunFrames(33);
  EXPECT_EQ(node_->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(calls_, "j");
}

}  // namespace
}  // namespace Pellmar::Testing

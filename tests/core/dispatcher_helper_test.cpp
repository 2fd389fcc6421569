/*
 * Checks how work handed over by other threads reaches the main thread. Workers queue actions or
 * wait for them, while the test's own thread plays the main thread and runs the frames in which
 * the queue is emptied. A worker inside a waiting call can only go on once frames run or the
 * dispatcher is destroyed.
 */
#include "core/dispatcher_helper.h"

#include <future>

#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

using namespace std::chrono_literals;

class DispatcherTest : public EngineTest {
 protected:
  static std::future<void> OnWorker(Action work) { return std::async(std::launch::async, std::move(work)); }

  // Waiting with get() alone would hang here, since the worker itself waits for a frame.
  static void RunUntilOver(const std::future<void>& worker) {
    while (worker.wait_for(1ms) != std::future_status::ready) RunFrames();
  }

  Ref<DispatcherHelper> dispatcher_ = Node::Create("Dispatcher")->Add<DispatcherHelper>();
  std::string calls_;
};

TEST_F(DispatcherTest, ActionsRunOnTheMainThreadInOrder) {
  const auto note = [this](char mark) {
    return [=, this] { calls_ += DispatcherHelper::isMainThread() ? mark : '!'; };
  };
  OnWorker([&] {
    DispatcherHelper::InvokeAsync(note('b'));
    DispatcherHelper::InvokeAsync(note('c'));
  }).get();
  // On the main thread the action runs at once, ahead of the queued 'b' and 'c', which need a
  // frame.
  DispatcherHelper::Invoke(note('a'));
  EXPECT_EQ(calls_, "a");

  RunUntilOver(OnWorker([&] {
    DispatcherHelper::Invoke(note('d'));
    EXPECT_EQ(calls_, "abcd");
  }));
}

TEST_F(DispatcherTest, AWaitingThreadIsReleasedWhenItsActionFailsOrIsDropped) {
  RunUntilOver(OnWorker([] { DispatcherHelper::Invoke([] { throw std::runtime_error("failed"); }); }));
  EXPECT_EQ(TakeFaults(), 1);

  // The future is kept in a variable because one from std::async blocks in its destructor. No
  // frame runs during the 50 ms, so the action stays queued until the dispatcher goes.
  const std::future<void> worker = OnWorker([this] { DispatcherHelper::Invoke([this] { calls_ = "ran"; }); });
  EXPECT_EQ(worker.wait_for(50ms), std::future_status::timeout);
  dispatcher_->DestroyComponentNow();
  worker.wait();

  const LogCapture errors;
  DispatcherHelper::Invoke([this] { calls_ = "ran"; });
  EXPECT_EQ(calls_, "");
  EXPECT_THAT(errors.Lines, testing::ElementsAre("No Dispatcher exists in the scene. Actions will not be invoked!"));
}

TEST_F(DispatcherTest, ASecondOneRemovesOnlyItsComponent) {
  const Ref<Node> node = Node::Create("Second");
  const Ref<DispatcherHelper> second = node->Add<DispatcherHelper>();
  RunFrames();
  DispatcherHelper::Invoke([this] { calls_ = "ran"; });
  EXPECT_TRUE(node && !second);
  EXPECT_EQ(calls_, "ran");
}

}  // namespace
}  // namespace Pellmar::Testing

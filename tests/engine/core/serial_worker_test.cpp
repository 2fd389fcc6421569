#include "engine/core/serial_worker.h"

#include <chrono>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

/// Which job ran, and on which thread.
struct Ran {
  int Job;
  std::thread::id Thread;

  bool operator==(const Ran&) const = default;
};

void PrintTo(const Ran& ran, std::ostream* stream) {
  *stream << "job " << ran.Job << " on thread " << ran.Thread;
}

TEST(SerialWorkerTest, AWaitRunsTheJobsNotYetBegunItselfAfterTheRunningOneAndInOrder) {
  const std::thread::id here = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<Ran> ran;
  const auto record = [&](int job) {
    const std::scoped_lock lock(mutex);
    ran.push_back({job, std::this_thread::get_id()});
  };
  SerialWorker worker;
  const std::thread::id its_own = worker.Run([] { return std::this_thread::get_id(); }).get();
  ASSERT_NE(its_own, here);

  // The first job holds the worker, as a commit does while the later ones are handed over.
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  worker.Post([&, released] {
    started.set_value();
    released.wait();
    record(1);
  });
  started.get_future().wait();
  std::future<int> second = worker.Run([&] {
    record(2);
    return 2;
  });
  worker.Post([&] { record(3); });
  std::thread releaser([&] {
    // Long enough for the wait below to have begun, even on a busy machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    release.set_value();
  });
  worker.WaitForAll();
  releaser.join();
  EXPECT_EQ(second.get(), 2);
  EXPECT_EQ(ran, (std::vector<Ran>{{1, its_own}, {2, here}, {3, here}}));

  // Afterwards the worker takes the jobs handed over again.
  EXPECT_EQ(worker.Run([] { return std::this_thread::get_id(); }).get(), its_own);
  worker.Post([&] { record(4); });
  worker.WaitForAll();
  ASSERT_EQ(ran.size(), 4U);
  EXPECT_EQ(ran.back().Job, 4);
}

TEST(SerialWorkerTest, ItsEndRunsEveryJobHandedOverInOrder) {
  std::vector<int> ran;
  {
    SerialWorker worker;
    for (int job = 0; job < 100; ++job) worker.Post([&ran, job] { ran.push_back(job); });
  }
  std::vector<int> all(100);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(ran, all);
}

}  // namespace
}  // namespace Pellmar::Testing

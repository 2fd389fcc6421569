#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Pellmar::Engine {

/// A thread of its own that runs the jobs handed to it one at a time, in the order they were handed over, so that a
/// later job never overtakes an earlier one. A thread that waits for them runs those not yet begun itself, in the same
/// order, instead of waiting for this one to get a core. Its end waits for every job handed over.
class SerialWorker {
 public:
  SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;
  ~SerialWorker();

  /// What the job throws is kept in its result. The job, and all it holds, is let go on the worker's thread once it has
  /// run.
  template <class Job>
  std::future<std::invoke_result_t<Job&>> Run(Job job) {
    using Result = std::invoke_result_t<Job&>;
    std::promise<Result> promise;
    std::future<Result> result = promise.get_future();
    Hand(std::packaged_task<void()>([job = std::move(job), promise = std::move(promise)]() mutable {
      try {
        if constexpr (std::is_void_v<Result>) {
          job();
          promise.set_value();
        } else {
          promise.set_value(job());
        }
      } catch (...) {
        promise.set_exception(std::current_exception());
      }
    }));
    return result;
  }

  /// The same for a job whose end and result nobody waits for, which costs the thread that hands it over less; what it
  /// throws is lost.
  template <class Job>
  void Post(Job job) {
    Hand(std::packaged_task<void()>(std::move(job)));
  }

  /// Returns once every job handed over has run: it waits for the one that is running, and runs the others here.
  void WaitForAll();

 private:
  void Hand(std::packaged_task<void()> job);
  void Work();
  /// Takes the first job and runs it without the lock.
  void RunFirst(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable handed_;
  std::condition_variable idle_;
  std::deque<std::packaged_task<void()>> jobs_;
  /// A job runs, on this thread or on one that waits for all.
  bool running_ = false;
  /// Threads in `WaitForAll`, which take the jobs left.
  int waiting_ = 0;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace Pellmar::Engine

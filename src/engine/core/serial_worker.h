#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Pellmar::Engine {

/// A thread of its own that runs the jobs handed to it one at a time, in the order they were handed over, so that a
/// later job never overtakes an earlier one. Its end waits for every job handed over.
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

  /// Returns once every job handed over has run.
  void WaitForAll();

 private:
  void Hand(std::packaged_task<void()> job);
  void Work();

  std::mutex mutex_;
  std::condition_variable handed_;
  std::condition_variable idle_;
  std::deque<std::packaged_task<void()>> jobs_;
  bool running_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace Pellmar::Engine

#include "engine/core/serial_worker.h"

namespace Pellmar::Engine {

SerialWorker::SerialWorker() : thread_([this] { Work(); }) {}

SerialWorker::~SerialWorker() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  handed_.notify_all();
  thread_.join();
}

void SerialWorker::Hand(std::packaged_task<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  handed_.notify_all();
}

void SerialWorker::RunFirst(std::unique_lock<std::mutex>& lock) {
  std::packaged_task<void()> job = std::move(jobs_.front());
  jobs_.pop_front();
  running_ = true;
  lock.unlock();
  job();
  // Here, so that what the job held is let go on the thread that ran it.
  job = {};
  lock.lock();
  running_ = false;
  idle_.notify_all();
}

void SerialWorker::WaitForAll() {
  std::unique_lock lock(mutex_);
  ++waiting_;
  for (;;) {
    idle_.wait(lock, [this] { return !running_; });
    if (jobs_.empty()) break;
    RunFirst(lock);
  }
  if (--waiting_ == 0 && !jobs_.empty()) handed_.notify_all();
}

void SerialWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A waiting thread takes the jobs left, so that it never waits for this one to be scheduled.
    handed_.wait(lock, [this] { return jobs_.empty() ? ending_ : !running_ && waiting_ == 0; });
    if (jobs_.empty()) return;
    RunFirst(lock);
  }
}

}  // namespace Pellmar::Engine

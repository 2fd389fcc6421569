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

void SerialWorker::WaitForAll() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void SerialWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    handed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    std::packaged_task<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    job();
    // Here, so that what the job held is let go on this thread.
    job = {};
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace Pellmar::Engine

#include "core/dispatcher_helper.h"

#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Pellmar {
namespace {

struct Call {
  Action Run;
  /// Becomes ready when the call is destroyed, which releases a waiting thread whatever happened to the action.
  std::promise<void> Over;
};

std::mutex mutex;
const DispatcherHelper* instance = nullptr;
std::thread::id main_thread;
std::deque<Call> calls;

/// The future is valid only when the action was queued.
std::future<void> Dispatch(Action action) {
  std::unique_lock lock(mutex);
  if (instance == nullptr) {
    Log::Error("No Dispatcher exists in the scene. Actions will not be invoked!");
    return {};
  }
  if (std::this_thread::get_id() != main_thread) {
    calls.push_back({std::move(action), {}});
    return calls.back().Over.get_future();
  }
  lock.unlock();
  action();
  return {};
}

}  // namespace

PELLMAR_REGISTER(DispatcherHelper)

bool DispatcherHelper::isMainThread() {
  const std::lock_guard lock(mutex);
  return std::this_thread::get_id() == main_thread;
}

void DispatcherHelper::InvokeAsync(Action action) {
  Dispatch(std::move(action));
}

void DispatcherHelper::Invoke(Action action) {
  if (const std::future<void> over = Dispatch(std::move(action)); over.valid()) over.wait();
}

void DispatcherHelper::OnCreate() {
  std::unique_lock lock(mutex);
  if (instance != nullptr) {
    lock.unlock();
    DestroyComponent();
    return;
  }
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
  main_thread = std::this_thread::get_id();
}

void DispatcherHelper::OnUpdate() {
  std::unique_lock lock(mutex);
  // Only what is waiting now, so that a busy worker cannot hold the frame.
  for (std::size_t due = calls.size(); due > 0 && !calls.empty(); --due) {
    const Call call = std::move(calls.front());
    calls.pop_front();
    lock.unlock();
    call.Run();
    lock.lock();
  }
}

void DispatcherHelper::OnDestroy() {
  const std::lock_guard lock(mutex);
  if (instance != this) return;
  instance = nullptr;
  calls.clear();
}

}  // namespace Pellmar

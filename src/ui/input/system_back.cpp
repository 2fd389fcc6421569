/*
 * Routes the back key to a single handler. Handlers join a shared list when enabled and leave it
 * when disabled, and a press sorts the list and searches it from the end.
 */
#include "ui/input/system_back.h"

#include <algorithm>

namespace CorvaneGames::UI {

void SystemBackHandler::OnEnable() {
  SystemBackManager::RegisterHandler(this);
}

void SystemBackHandler::OnDisable() {
  SystemBackManager::RemoveHandler(this);
}

void SystemBackManager::RegisterHandler(const Ref<SystemBackHandler>& handler) {
  if (Instance() && std::ranges::count(Handlers, handler) == 0) Handlers.push_back(handler);
}

void SystemBackManager::RemoveHandler(const Ref<SystemBackHandler>& handler) {
  std::erase(Handlers, handler);
}

void SystemBackManager::UpdateHandlers() {
  // The sort must be stable to keep registration order among equals: of priorities 10, 0, 10 the
  // later 10 ends up last and is asked first.
  std::ranges::stable_sort(Handlers, {}, [](const Ref<SystemBackHandler>& handler) { return handler->Priority; });
}

void SystemBackManager::OnUpdate() {
  if (!Input::WasPressed(Key::Back) || Handlers.empty()) return;
  // Sorting at each press picks up priorities changed since registration.
  UpdateHandlers();
  const auto taker = std::ranges::find_if(Handlers.rbegin(), Handlers.rend(),
                                          [](const Ref<SystemBackHandler>& handler) { return !handler->PassesOn; });
  if (taker != Handlers.rend()) (*taker)->Back();
}

PELLMAR_REGISTER(SystemBackHandler)
PELLMAR_REGISTER(SystemBackManager)

}  // namespace CorvaneGames::UI

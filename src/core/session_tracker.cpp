/*
 * Adds one to the stored launch count on creation and raises the first-boot event on start.
 */
#include "core/session_tracker.h"

#include "engine/store/store.h"

namespace Pellmar {
namespace {

constexpr std::string_view SessionKey = "session";

}  // namespace

PELLMAR_REGISTER(SessionTracker)

int SessionTracker::SessionNumber() {
  return Store::GetInt(SessionKey);
}

void SessionTracker::SetSessionNumber(int number) {
  Store::SetInt(SessionKey, number);
}

void SessionTracker::OnCreate() {
  Base::OnCreate();
  SetSessionNumber(SessionNumber() + 1);
}

void SessionTracker::OnStart() {
  // The count already includes this launch, so the first one reads 1.
  if (SessionNumber() == 1) OnFirstBoot.Raise();
}

}  // namespace Pellmar

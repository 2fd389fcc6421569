/*
 * Marks the start of a run with a new id and a time, from which the uptime is counted.
 */
#include "app/session_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(SessionController)

void SessionController::OnStart() {
  session_id_ = Entropy::NewGuid();
  started_at_ = Clock::RealTime();
}

std::int64_t SessionController::SessionUptime() const {
  // Cuts off fractions: 1.2345 seconds give 1234. Before OnStart the result is 0.
  return started_at_ ? static_cast<std::int64_t>((Clock::RealTime() - *started_at_) * 1000) : 0;
}

}  // namespace Pellmar

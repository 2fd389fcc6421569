#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

/// Gives each run an id and an uptime.
class SessionController : public SceneSingleton<SessionController> {
  PELLMAR_CLASS(SessionController, SceneSingleton<SessionController>)

 public:
  const std::string& SessionId() const { return session_id_; }
  /// Milliseconds of real time since the component started.
  std::int64_t SessionUptime() const;

 private:
  void OnStart() override;

  std::string session_id_;
  std::optional<double> started_at_;
};

}  // namespace Pellmar

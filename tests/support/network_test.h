#pragma once

#include <chrono>
#include <thread>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Pellmar::Testing {

class NetworkTest : public EngineTest {
 protected:
  /// Runs frames, at a pace that leaves the server time to answer, until the routine has ended.
  static void RunToEnd(Routine routine) {
    const RoutineHandle handle = Routines::Start(std::move(routine));
    while (handle.IsRunning()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
  }

  LoopbackServer server_;
};

}  // namespace Pellmar::Testing

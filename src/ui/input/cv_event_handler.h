#pragma once

#include "core/namespaces.h"
#include "engine/canvas/pointer.h"

namespace CorvaneGames::UI {

/// A pointer handler that can let the control behind it react to the same event as well.
class CvEventHandler : public PointerHandler {
  PELLMAR_CLASS(CvEventHandler, PointerHandler)

 public:
  bool Passthrough = false;

  /// Does nothing unless `Passthrough` is set.
  void TryToPropagate(PointerAction action, const PointerEvent& event) const;

  PELLMAR_FIELDS(Passthrough)
};

}  // namespace CorvaneGames::UI

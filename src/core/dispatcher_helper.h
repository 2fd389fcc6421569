#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// Brings calls from other threads onto the main thread, in the order they were made. Any thread may use the static
/// operations; without a live dispatcher they log and drop the action. Its node outlives the splash scene.
class DispatcherHelper : public Component {
  PELLMAR_CLASS(DispatcherHelper, Component)

 public:
  static bool isMainThread();
  /// Runs the action at once on the main thread; from another it runs during the next frame.
  static void InvokeAsync(Action action);
  /// The same, but holds the caller until the action has run, has failed, or was dropped with the dispatcher.
  static void Invoke(Action action);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace Pellmar

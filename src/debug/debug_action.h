#pragma once

#include "ui/buttons/corvane_button.h"

namespace Pellmar {

/// One tool of the debug panel. The `DebugActionController` beside it runs it.
class DebugAction : public CorvaneButton {
  PELLMAR_CLASS(DebugAction, CorvaneButton)

 public:
  /// The button is greyed by it each time the panel opens.
  virtual bool Enabled() const { return true; }
  virtual void Execute() = 0;

 protected:
  void OnEnable() override;
};

/// Works on the Home and Box Tower pages.
class MenuDebugAction : public DebugAction {
  PELLMAR_CLASS(MenuDebugAction, DebugAction)

 public:
  bool Enabled() const override;
};

/// Works in a level.
class GameDebugAction : public DebugAction {
  PELLMAR_CLASS(GameDebugAction, DebugAction)

 public:
  bool Enabled() const override;
};

}  // namespace Pellmar

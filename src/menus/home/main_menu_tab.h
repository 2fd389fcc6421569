#pragma once

#include "ui/tabs/tab_view.h"

namespace Pellmar {

/// The Home page: the character collection, and the menu flow that runs whenever it has settled.
class MainMenuTab : public TabView {
  PELLMAR_CLASS(MainMenuTab, TabView)

 public:
  void Show(bool instant, TabDirection direction) override;
  void Hide(bool instant, TabDirection direction) override;

  /// The overlay, the collection and the page itself.
  void MainMenuInputEnabled(bool enabled);
  void OnAnimationStarted();
  void OnAnimationFinished(bool new_pack);

  void ShowBars() const;
  void HideBars() const;

 private:
  void OnEnable() override;
  void OnLevelBeginPopUp() const;
  void Settle();
  Routine TryShowMenuFlow();

  RoutineHandle MenuFlowCR;
  /// The delayed end of an animation.
  RoutineHandle settling_;
};

}  // namespace Pellmar

#pragma once

#include "characters/collection/character_items_screen.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar {

/// The Home page: the character collection, and the menu flow that runs whenever it has settled.
class MainMenuTab : public TabView {
  PELLMAR_CLASS(MainMenuTab, TabView)

 public:
  void Initialize() override;
  void Show(bool instant, TabDirection direction) override;
  void Hide(bool instant, TabDirection direction) override;
  /// The page and its collection.
  void SetInputEnabled(bool enabled) override;

  /// The overlay, the collection and the page itself.
  void MainMenuInputEnabled(bool enabled);
  void OnAnimationStarted();
  void OnAnimationFinished(bool new_pack);

  void OpenPack();
  /// Always silently.
  void ClosePack();
  void ShowBars() const;
  void HideBars() const;

 private:
  void OnEnable() override;
  void OnLevelBeginPopUp();
  void OnPackOpen(bool open) const;
  void Settle();
  Routine TryShowMenuFlow();

  Ref<CharacterItems::CharacterItemsScreen> CharacterItemsScreen;

  RoutineHandle MenuFlowCR;
  /// The delayed end of an animation.
  RoutineHandle settling_;

  PELLMAR_FIELDS(CharacterItemsScreen)
  PELLMAR_OPERATIONS(OpenPack, ClosePack)
};

}  // namespace Pellmar

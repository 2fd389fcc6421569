#pragma once

#include "characters/chapters/chapter_progress_view.h"
#include "characters/character_views.h"
#include "engine/canvas/controls.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar {

/// The Home page's chapter bar, which opens the journal. During a prologue a locked plate stands in for it.
class MainMenuProgressBar : public Component {
  PELLMAR_CLASS(MainMenuProgressBar, Component)

 public:
  void Initialize();
  void OnClick();

 private:
  void OnEnable() override;
  /// Gives the chapter that the bar now shows.
  std::optional<ChapterData> BindChapter(const std::optional<ChapterData>& current, bool endless);
  void ShowCharacter(const std::string& pack_id);
  void ShowLock(bool locked);

  Ref<Pellmar::ChapterProgressView> ChapterProgressView;
  Ref<Engine::CanvasGroup> CanvasGroup;
  Ref<Engine::Button> Button;
  // These may be left out.
  Ref<Engine::CanvasGroup> LockedCanvasGroup;
  Ref<TessivAlphaNumericText> LockedTextMesh;
  Ref<ChapterCharacterSectionView> CharacterSectionView;

  bool Initialized = false;

  PELLMAR_FIELDS(ChapterProgressView, CanvasGroup, Button, LockedCanvasGroup, LockedTextMesh, CharacterSectionView)
};

class MainMenuTabOverlay : public TabOverlay {
  PELLMAR_CLASS(MainMenuTabOverlay, TabOverlay)

 public:
  void Initialize() override { ProgressBar->Initialize(); }

 private:
  Ref<MainMenuProgressBar> ProgressBar;

  PELLMAR_FIELDS(ProgressBar)
};

}  // namespace Pellmar

#pragma once

#include "characters/chapters/chapter_progress_view.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::BoxTower {

/// The endless pack's chapter bar, which opens its journal.
class BoxTowerProgressView : public Component {
  PELLMAR_CLASS(BoxTowerProgressView, Component)

 public:
  void Initialize() const;
  void OnClick() const;

 private:
  void OnEnable() override { Listen(ChapterJournalButton->Clicked, &BoxTowerProgressView::OnClick); }
  /// Gives the chapter that the bar now shows.
  std::optional<ChapterData> BindChapter() const;

  Ref<Pellmar::ChapterProgressView> ChapterProgressView;
  Ref<Engine::CanvasGroup> CanvasGroup;
  Ref<Button> ChapterJournalButton;

  PELLMAR_FIELDS(ChapterProgressView, CanvasGroup, ChapterJournalButton)
};

class BoxTowerTabOverlay : public TabOverlay {
  PELLMAR_CLASS(BoxTowerTabOverlay, TabOverlay)

 public:
  void Initialize() override;

 private:
  Ref<BoxTowerProgressView> ProgressBar;

  PELLMAR_FIELDS(ProgressBar)
};

/// Tells the level at which the tower opens, until it has.
class BoxTowerLockedView : public Component {
  PELLMAR_CLASS(BoxTowerLockedView, Component)

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Node> Panel;
  std::vector<Ref<TessivAlphaNumericText>> DescTextMeshes;

  PELLMAR_FIELDS(Panel, DescTextMeshes)
};

}  // namespace Pellmar::BoxTower

#pragma once

#include "characters/chapters/chapter_config.h"
#include "localization/tessiv_text.h"
#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar {

PELLMAR_ENUM(ChapterViewPlacement, MainMenu, Journal)

/// A bar that starts over from empty rather than running backwards.
class ChapterProgressBar : public CvProgressBar {
  PELLMAR_CLASS(ChapterProgressBar, CvProgressBar)

 public:
  void SetProgressBarFill(int current, int total) { Base::SetProgressBarFill(current, total, true); }
  void AnimateProgressBarFill(int current, int total, float time) { RefillTo(current, total, time); }
  void AddAnimation() override;
};

/// A reward's icon and amount.
class ChapterRewardView : public Component {
  PELLMAR_CLASS(ChapterRewardView, Component)

 public:
  void SetChapterIcon(const Asset<Sprite>& sprite) { ChapterIcon->Sprite = sprite; }
  void SetRewardText(const std::string& key, int amount) { RewardAmountText->SetTextByKeyInt(key, amount); }
  /// Sets both; the view is hidden for a reward of the type `None`.
  void SetReward(const Reward& reward);

 private:
  Ref<Image> ChapterIcon;
  Ref<TessivAlphaNumericText> RewardAmountText;

  PELLMAR_FIELDS(ChapterIcon, RewardAmountText)
};

/// One chapter's number, story, bar and reward: the bar of a menu page, or a row of the journal.
class ChapterProgressView : public Component {
  PELLMAR_CLASS(ChapterProgressView, Component)

 public:
  void SetPlacement(ChapterViewPlacement placement);
  void SetState(ChapterState state);
  void SetShowNext();
  /// Ignores a prologue. With `update_progress` the bar is filled up to the player's level.
  void SetChapterData(const Pellmar::ChapterData& data, bool update_progress);
  void SetChapterReward(const Reward& reward);
  void SetChapterTitle(const std::string& key);
  void SetChapterNumber(const std::string& text);
  void SetProgressBarFill(int current, int total) { ProgressBar->SetProgressBarFill(current, total); }
  void AnimateProgressBarFill(int current, int total);
  void SetChapterRewardAmount(const std::string& key, float amount);

  /// Adds the level that was just won, as soon as the player can see it, and then tells the `ChapterController`.
  void WaitToAdd();
  bool CanAdd() const;
  void Added();

  // Called by its animations.
  void UpdateChapter();
  void NewChapter();

 private:
  Routine AddWhenSeen();
  void MoveOn(bool same_pack);

  Ref<ChapterProgressBar> ProgressBar;
  Ref<Pellmar::ChapterRewardView> ChapterRewardView;
  Ref<TessivTmpUiText> ChapterTitle;
  std::vector<Ref<Text>> ChapterNumberTextMeshes;
  /// Shows off a finished chapter's reward, on a menu page.
  Ref<Pellmar::ChapterRewardView> RewardView;

  std::optional<Pellmar::ChapterData> ChapterData;
  ChapterViewPlacement Placement = ChapterViewPlacement::MainMenu;
  RoutineHandle adding_;

  PELLMAR_FIELDS(ProgressBar, ChapterRewardView, ChapterTitle, ChapterNumberTextMeshes, RewardView)
  PELLMAR_OPERATIONS(UpdateChapter, NewChapter)
};

}  // namespace Pellmar

#pragma once

#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar {
class CharacterItemIcon;
}  // namespace Pellmar

namespace Pellmar::Progression {

class MetaProgressionSystemModel;

/// A bar toward the next keepsake, with a tag that rides on its fill and counts what has been added.
class ProgressBar : public CvProgressBar {
  PELLMAR_CLASS(ProgressBar, CvProgressBar)

 public:
  int CurrentXP() const { return CurrentProgress; }
  int RequiredXP() const { return TotalProgress; }
  int PreviewXP() const { return PreviewProgress; }

  void SetProgressBarFill(int current, int required) { Base::SetProgressBarFill(current, required, true); }
  /// Starts over from empty rather than running backwards.
  void AnimateProgressBarFill(int current, int required, float time);
  void AddXP(int xp, bool instant);
  void SetPreviewProgressBarFill(int current, int required) {
    Base::SetPreviewProgressBarFill(current, required, true);
  }
  void AddPreviewXP(int xp, bool instant) { AddPreviewProgress(xp, instant); }

  /// Another colour starts the tag's count over.
  void SetTagColor(Color color);
  void ResetTag() { SetTagCount(0); }
  void ShowTag() { XPTag->SetActive(true); }
  void HideTag() { XPTag->SetActive(false); }

 private:
  void SetTagCount(int count);

  Ref<Image> XPTag;
  Ref<Text> XPTagText;
  int tag_count_ = 0;

  PELLMAR_FIELDS(XPTag, XPTagText)
};

/// That bar, with the picture of the keepsake it leads to.
class ProgressView : public Component {
  PELLMAR_CLASS(ProgressView, Component)

 public:
  void SetProgressBarFill(int current, int required) { Bar->SetProgressBarFill(current, required); }
  void AnimateProgressBarFill(int current, int required, float time) {
    Bar->AnimateProgressBarFill(current, required, time);
  }
  void AddXP(int xp, bool instant) { Bar->AddXP(xp, instant); }
  void SetPreviewProgressBarFill(int current, int required) { Bar->SetPreviewProgressBarFill(current, required); }
  void AnimatePreviewProgressBarFill(int current, int required, float time) {
    Bar->AnimatePreviewProgressBarFill(current, required, time);
  }
  void AddPreviewXP(int xp, bool instant) { Bar->AddPreviewXP(xp, instant); }
  void SetPreviewBarColor(Color color) { Bar->SetPreviewBarColor(color); }
  void SetTagColor(Color color) { Bar->SetTagColor(color); }
  void ResetTag() { Bar->ResetTag(); }
  void ShowTag() { Bar->ShowTag(); }
  void HideTag() { Bar->HideTag(); }
  void SetCharacterObjectIcon(const std::string& pack_id, const std::string& item_id);

 private:
  Ref<ProgressBar> Bar;
  Ref<CharacterItemIcon> Icon;

  PELLMAR_FIELDS(Bar, Icon)
};

/// Shows the player's place on the star ladder in a `ProgressView`, if it has one.
class MetaProgressionSystemView : public Component {
  PELLMAR_CLASS(MetaProgressionSystemView, Component)

 public:
  /// While another pass of a score remains, the bar shows the entry that the last one filled.
  void UpdateProgression(const MetaProgressionSystemModel& model, bool another_pass_remaining = false);

 private:
  Ref<Progression::ProgressView> ProgressView;

  PELLMAR_FIELDS(ProgressView)
};

}  // namespace Pellmar::Progression

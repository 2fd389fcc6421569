#pragma once

#include "core/namespaces.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/curve.h"

namespace Pellmar {

/// A bar with "current / total" texts that count along, and optionally a preview bar, linked bars and pointers.
/// Every part may be missing. The texts must start as a number, as in "0 / 0". Times are in seconds.
class CvProgressBar : public Component {
  PELLMAR_CLASS(CvProgressBar, Component)

 public:
  static constexpr float DefaultTime = 0.5F;

  Ref<Image> MainProgressbar;
  Ref<Image> PreviewProgressionBar;
  std::vector<Ref<Image>> LinkedBars;
  std::vector<Ref<Text>> ProgressionTexts;
  /// Anchored at the end that the bar fills from, and moved along with the fill.
  std::vector<Ref<Node>> ProgressBarPointers;
  bool ClampCurrentProgress = true;

  int PreviewProgress = 0;
  int CurrentProgress = 0;
  int TotalProgress = 0;
  bool BarAnimating = false;

  Vec2 BarSize() const { return MainProgressbar ? MainProgressbar->Box().Size() : Vec2(0); }
  float CurrentFill() const { return MainProgressbar ? MainProgressbar->FillAmount : 0; }

  /// Only the instant form stores `total` as `TotalProgress`.
  void SetProgressBarFill(int current, int total, bool instant, float time = DefaultTime,
                          const Action& on_complete = {}, Ease ease = Ease::Linear);
  /// Against `TotalProgress`, and never clamped.
  void SetProgressBarFill(int current, bool instant, float time = DefaultTime, const Action& on_complete = {},
                          Ease ease = Ease::Linear);
  void AnimateProgressBarFill(int current, int total, float time = DefaultTime, const Action& on_complete = {},
                              Ease ease = Ease::Linear);
  /// Animates too, but starts over from empty rather than running backwards.
  void RefillTo(int current, int total, float time);
  /// Leaves the counts and texts alone.
  void SetFill(float fill, bool instant, float time = DefaultTime, const Action& on_complete = {},
               Ease ease = Ease::Linear);
  void AddProgress(int progress, bool instant, Ease ease = Ease::Linear);

  void SetPreviewProgressBarFill(int current, int total, bool instant, float time = DefaultTime);
  void SetPreviewProgressBarFill(int current, bool instant, float time = DefaultTime);
  void AnimatePreviewProgressBarFill(int current, int total, float time = DefaultTime);
  void AddPreviewProgress(int progress, bool instant);
  /// Keeps the alpha.
  void SetPreviewBarColor(Color color) const;

  void SetProgressPointerPosition(float progress, const Image& bar) const;
  Vec2 GetPositionInBar(float progress, Node& to_place, const Image& bar) const;

  virtual void SetProgressText(int current, int total);
  virtual void AnimateProgressText(int current, int total, float time, Ease ease);
  /// Plays the state "Add" of the node's animator, if it has one.
  virtual void AddAnimation();

  PELLMAR_FIELDS(MainProgressbar, PreviewProgressionBar, LinkedBars, ProgressionTexts, ProgressBarPointers,
                 ClampCurrentProgress)

 protected:
  virtual void OnBarUpdate();
  virtual void OnBarComplete(const Action& on_complete);

 private:
  void ShowProgress(int current, int total, const Action& on_complete);
};

}  // namespace Pellmar

#pragma once

#include "ui/popups/pop_up.h"

namespace CorvaneGames::Tab {

/// Covers the screen while pages are swapped, and lifts by itself.
class TransitionScreenPopUp : public PopUp {
  PELLMAR_CLASS(TransitionScreenPopUp, PopUp)

 public:
  /// Seconds from the swap until the cover lifts.
  float TransitionTime = 0.5F;
  /// Called once the screen is covered.
  Action OnTrasition;
  bool IsDoneTrasition = false;

  using PopUp::Initialize;
  void Initialize(Action on_transition);
  void Opened() override;
  /// Closing early would lose the swap.
  void OnSystemBackHandler() override {}

  PELLMAR_FIELDS(TransitionTime)
};

}  // namespace CorvaneGames::Tab

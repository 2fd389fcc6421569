#pragma once

#include <map>

#include "drive/screen.h"

namespace Pellmar::Drive {

/// Gets through menus, popups and tutorials that it knows nothing about. It judges each control by the words in its
/// name and label, takes the one that goes on for free, and likes a control less each time that it led nowhere.
class MenuPlayer {
 public:
  explicit MenuPlayer(Driver& driver) : driver_(driver) {}

  /// Looks once, and taps if the screen has stood still for long enough. False when nothing takes input.
  bool Step();
  /// The game has moved on, so what was tried may be tried again.
  void Forget() { taps_.clear(); }
  /// The control that starts a level is on offer.
  static bool SeesPlayButton();

 private:
  int Appeal(const VisibleControl& control) const;

  Driver& driver_;
  std::map<std::string, int> taps_;
  /// The best control, and since when it has been that.
  Ref<Node> choice_;
  double chosen_at_ = 0;
};

}  // namespace Pellmar::Drive

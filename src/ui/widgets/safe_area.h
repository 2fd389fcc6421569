#pragma once

#include "core/namespaces.h"
#include "engine/canvas/layout.h"

namespace CorvaneGames::UI {

PELLMAR_ENUM(SafeAreaType, Both, Top, Bottom, None)

/// Anchors a node that fills the screen to the part that notches and rounded corners leave free.
class SafeAreaContainer : public Component {
  PELLMAR_CLASS(SafeAreaContainer, Component)

 public:
  SafeAreaType safeAreaType = SafeAreaType::Both;

  void ApplySafeArea() const;
  void SafeAreaChanged() const { ApplySafeArea(); }

  PELLMAR_FIELDS(safeAreaType)

 protected:
  void OnStart() override;
};

/// Moves the node's top edge down by a fixed amount on screens with a notch.
class CvSafeZone : public Component {
  PELLMAR_CLASS(CvSafeZone, Component)

 public:
  /// Only the top counts.
  Margins SafeZone;

  void ApplySafeZone() const;

  PELLMAR_FIELDS(SafeZone)

 protected:
  void OnStart() override { ApplySafeZone(); }
};

}  // namespace CorvaneGames::UI

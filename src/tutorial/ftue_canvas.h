#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// `WorldOverlay` is seen as the board is, so that a finger on it can point at an item.
PELLMAR_ENUM(FTUECanvasType, Overlay, WorldOverlay)

/// Carries tutorial views, and takes touches only while one shows.
class FTUECanvas : public Component {
  PELLMAR_CLASS(FTUECanvas, Component)

 public:
  Pellmar::FTUECanvasType FTUECanvasType = Pellmar::FTUECanvasType::Overlay;

 private:
  void OnCreate() override { SetTakesInput(false); }
  void OnEnable() override;
  void SetTakesInput(bool takes_input) const;

  PELLMAR_FIELDS(FTUECanvasType)
};

/// Marks the pointing hand of a tutorial view.
class FTUEFinger : public Component {
  PELLMAR_CLASS(FTUEFinger, Component)

 public:
  void SetScreenPosition(Vec3 world_position) const { GetNode().SetPosition(world_position); }
};

}  // namespace Pellmar

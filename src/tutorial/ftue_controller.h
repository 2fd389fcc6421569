#pragma once

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "tutorial/ftue_canvas.h"
#include "types/ftue_type.h"

namespace Pellmar::Engine {
class Canvas;
}  // namespace Pellmar::Engine

namespace Pellmar::FTUE {

struct FTUEConfigs;
class FTUEView;

/// Shows tutorial views, each type once unless forced. A type counts as seen from the moment it is asked for, and a
/// show gives an empty `Ref` when it was seen before or has no template.
class FTUEController : public SceneSingleton<FTUEController> {
  PELLMAR_CLASS(FTUEController, SceneSingleton<FTUEController>)

 public:
  static constexpr std::string_view FTUE_FOLDER = "FTUE";

  /// True when a view is shown, false when the last one has closed.
  static inline Event<bool> OnFTUEShow;

  static const FTUE::FTUEConfigs& FTUEConfigs();

  /// Both stop the countdown.
  Ref<FTUEView> ShowFTUE(FTUEType type, FTUECanvasType canvas = FTUECanvasType::Overlay, bool force = false);
  Ref<FTUEView> ShowFTUE(const Template<FTUEView>& source, FTUECanvasType canvas = FTUECanvasType::Overlay,
                         bool force = false);
  /// Leaves the countdown alone and raises no event.
  Ref<FTUEView> ShowFTUE(const std::string& name, FTUECanvasType canvas = FTUECanvasType::Overlay, bool force = false);
  /// On the board it also restarts the countdown.
  void HideCurrentFTUE();

  /// The view shown last, until its hide animation has ended.
  Ref<FTUEView> CurrentFtue() const;
  /// `None` when no view shows.
  FTUEType CurrentType() const;
  bool IsAnyFTUEShowing() const { return static_cast<bool>(CurrentFtue()); }
  Ref<FTUEView> IsFTUEOpen(FTUEType type) { return FindPooled(type, true); }
  /// The current tutorial wants the board to ignore taps.
  bool BlockGameplay() const;
  const std::vector<Ref<FTUEView>>& FTUEPool();

  static bool FTUESeen(FTUEType type);
  static void SetFTUESeen(FTUEType type, bool seen);
  static void SetAllFTUESeen();

  static Ref<FTUECanvas> GetFTUECanvas(FTUECanvasType type);
  static Ref<Canvas> GetFTUECanvasRect(FTUECanvasType type);

 private:
  static bool TryMarkSeen(FTUEType type, bool force);
  Ref<FTUEView> FindPooled(FTUEType type, bool open);
  Ref<FTUEView> Create(const Template<FTUEView>& source, FTUECanvasType canvas);
  Ref<FTUEView> Present(const Ref<FTUEView>& view);
  void ViewClosed(const Ref<FTUEView>& view);

  std::vector<Ref<FTUEView>> pool_;
  Ref<FTUEView> current_;
};

}  // namespace Pellmar::FTUE

/*
 * Opens tutorial views and tracks which one is current. A show by type or template first marks the
 * type as seen, then reuses an inactive view from the pool or creates one under the requested
 * canvas, and `Present` stops the countdown, activates the view and announces it. When the hide
 * animation ends, the view raises `OnClosed`, which leads to the event that turns the canvases'
 * touches off, unless another view has taken over.
 */
#include "tutorial/ftue_controller.h"

#include "config/config_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "save/player_save.h"
#include "tutorial/ftue_configs.h"
#include "tutorial/ftue_view.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::FTUE {

using Gameplay::CountdownTimerController;

PELLMAR_REGISTER(FTUEController)

const FTUEConfigs& FTUEController::FTUEConfigs() {
  return Config<FTUE::FTUEConfigs>();
}

Ref<FTUEView> FTUEController::ShowFTUE(FTUEType type, FTUECanvasType canvas, bool force) {
  if (!TryMarkSeen(type, force)) return nullptr;
  // A reused view stays under the canvas it was made for, so `canvas` matters only when a new one
  // is created.
  if (const Ref<FTUEView> pooled = FindPooled(type, false)) return Present(pooled);
  for (const auto& source : Template<FTUEView>::InFolder(FTUE_FOLDER)) {
    if (source.Peek()->Type == type) return Present(Create(source, canvas));
  }
  Log::Error("No FTUE found, of type: {}", type);
  current_ = nullptr;
  return nullptr;
}

Ref<FTUEView> FTUEController::ShowFTUE(const Template<FTUEView>& source, FTUECanvasType canvas, bool force) {
  const FTUEType type = source.Peek()->Type;
  if (!TryMarkSeen(type, force)) return nullptr;
  const Ref<FTUEView> pooled = FindPooled(type, false);
  return Present(pooled ? pooled : Create(source, canvas));
}

Ref<FTUEView> FTUEController::ShowFTUE(const std::string& name, FTUECanvasType canvas, bool force) {
  // Views of type `None` share one seen flag, which the first of them sets, so it is ignored here;
  // otherwise one named view would block the rest.
  const auto may_show = [force](FTUEType type) { return TryMarkSeen(type, force || type == FTUEType::None); };
  for (const Ref<FTUEView>& view : FTUEPool()) {
    if (view->GetNode().Name().find(name) == std::string::npos) continue;
    if (!may_show(view->Type)) return nullptr;
    current_ = view;
    current_->SetActive(true);
    return current_;
  }
  for (const auto& source : Template<FTUEView>::InFolder(FTUE_FOLDER)) {
    if (source.Name() != name) continue;
    if (!may_show(source.Peek()->Type)) return nullptr;
    current_ = Create(source, canvas);
    return current_;
  }
  Log::Error("NoFTUE found, of name: {}", name);
  return nullptr;
}

bool FTUEController::TryMarkSeen(FTUEType type, bool force) {
  if (FTUESeen(type) && !force) return false;
  SetFTUESeen(type, true);
  return true;
}

const std::vector<Ref<FTUEView>>& FTUEController::FTUEPool() {
  // Views destroyed with their scene leave empty refs, dropped here before a caller can follow
  // them. `Create` appends to this same vector, so it must not be called while looping over the
  // result.
  std::erase_if(pool_, [](const Ref<FTUEView>& view) { return !view; });
  if (pool_.empty()) pool_ = Scenes::FindAll<FTUEView>(Search::All);
  return pool_;
}

Ref<FTUEView> FTUEController::FindPooled(FTUEType type, bool open) {
  for (const Ref<FTUEView>& view : FTUEPool()) {
    if (view->Type == type && view->IsActiveAndEnabled() == open) return view;
  }
  return nullptr;
}

Ref<FTUEView> FTUEController::Create(const Template<FTUEView>& source, FTUECanvasType canvas) {
  return pool_.emplace_back(source.Instantiate(&GetFTUECanvas(canvas)->GetNode()));
}

Ref<FTUEView> FTUEController::Present(const Ref<FTUEView>& view) {
  CountdownTimerController::Instance()->StopTimer();
  current_ = view;
  view->SetActive(true);
  view->OnClosed.Subscribe(this, &Self::ViewClosed);
  OnFTUEShow.Raise(true);
  return view;
}

void FTUEController::ViewClosed(const Ref<FTUEView>& view) {
  // The closing view is still active here, so it counts as showing and needs the second test. If
  // its `NextFTUE` has just been presented, `current_` is that one, no false is raised and touches
  // stay on.
  if (!IsAnyFTUEShowing() || current_ == view) OnFTUEShow.Raise(false);
}

void FTUEController::HideCurrentFTUE() {
  if (!IsAnyFTUEShowing()) return;
  if (TabController::Instance()->CurrentTabType() == TabType::Game) CountdownTimerController::Instance()->StartTimer();
  // Closing only starts the hide animation, so until `Closed` runs the view is still current and
  // `CurrentType` keeps naming it.
  current_->Close();
}

Ref<FTUEView> FTUEController::CurrentFtue() const {
  return current_ && current_->GetNode().IsActive() ? current_ : nullptr;
}

FTUEType FTUEController::CurrentType() const {
  return IsAnyFTUEShowing() ? current_->Type : FTUEType::None;
}

bool FTUEController::BlockGameplay() const {
  using enum FTUEType;
  // `Level1` is absent from the list because that tutorial is played by tapping items.
  const FTUEType type = CurrentType();
  return type == Combo || type == Magnet || type == Undo || type == Freeze || type == Shuffle;
}

bool FTUEController::FTUESeen(FTUEType type) {
  return PlayerSave::Instance()->GetFTUESeen(type);
}

void FTUEController::SetFTUESeen(FTUEType type, bool seen) {
  PlayerSave::Instance()->SetFTUESeen(type, seen);
}

void FTUEController::SetAllFTUESeen() {
  for (const FTUEType type : EnumValues<FTUEType>()) SetFTUESeen(type, true);
}

Ref<FTUECanvas> FTUEController::GetFTUECanvas(FTUECanvasType type) {
  for (const Ref<FTUECanvas>& canvas : Scenes::FindAll<FTUECanvas>(Search::All)) {
    if (canvas->FTUECanvasType == type) return canvas;
  }
  return nullptr;
}

Ref<Canvas> FTUEController::GetFTUECanvasRect(FTUECanvasType type) {
  const Ref<FTUECanvas> canvas = GetFTUECanvas(type);
  return canvas ? canvas->GetInParents<Canvas>() : nullptr;
}

}  // namespace Pellmar::FTUE

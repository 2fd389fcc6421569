#include "events/boxtower/tab/box_tower_tab.h"

#include <algorithm>
#include <optional>

#include "characters/chapters/chapter_controller.h"
#include "core/extensions/debug_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/core/input.h"
#include "events/boxtower/popups/box_tower_pop_ups.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/todo/to_do_list_screens.h"
#include "events/boxtower/todo/to_do_list_view.h"
#include "events/boxtower/world/box_tower_world.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/themes/background_controller.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "menus/popups/gift_pop_up.h"
#include "offers/chains/chain_offers_controller.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"
#include "ui/widgets/layout_widgets.h"

namespace Pellmar::BoxTower {
namespace {

using Gameplay::LevelPacksModel;

/// Logical pixels between the tower's foot and the top of what stands below it.
constexpr float GroundMargin = 40;
/// From the bar down to the middle of the tower's top box.
constexpr float CeilingMargin = 140;
/// What the top bar takes when no milestone bar shows.
constexpr float TopBarRoom = 400;

BoxTowerController& Rules() {
  return *BoxTowerController::Instance();
}

/// Widens `span` to the lowest and highest edges on the screen of what is shown of the node and all it holds.
void Spread(Node& node, std::optional<Vec2>& span) {
  if (!node.IsActive()) return;
  if (node.HasBox() && IsOnScreen(node)) {
    const Rect area = ScreenRectOf(node);
    span = span ? Vec2(std::min(span->x, area.Y), std::max(span->y, area.Max().y)) : Vec2(area.Y, area.Max().y);
  }
  for (const Ref<Node>& child : node.Children()) Spread(*child, span);
}

MenuOverlayController& Bars() {
  return *MenuOverlayController::Instance();
}

bool IsChapterPending() {
  return ChapterController::Instance()->NeedsUpdate();
}

/// The page is about to animate, and takes no taps of its own until it has.
bool IsAboutToAnimate() {
  return ChapterController::Instance()->IsChapterEnd() || Rules().JustFallen || Rules().JustEndedContest ||
         Rules().JustStartedContest || BoxTowerController::MilestoneReached();
}

bool HaveBoxesChanged() {
  return Rules().LevelCollectedBoxes() > 0 || Rules().LevelFallenBoxes() > 0 ||
         (Rules().JustFallen && BoxTowerController::TotalSecuredBoxes() > 0);
}

void ShowContestChange(Component& tab) {
  BoxTowerController& rules = Rules();
  if (std::exchange(rules.JustEndedContest, false) && std::exchange(rules.JustLeveledUp, false)) {
    PopUpsManager::ShowInTurn(tab, [rewards = std::exchange(rules.LevelUpRewards, {})]() -> Ref<PopUp> {
      const auto popup = PopUpsManager::ShowPopUp<BoxTowerMilestonePopUp>();
      if (popup) popup->Initialize(rewards);
      return popup;
    });
  } else if (rules.JustStartedContest) {
    NewChallengePopUp::Announce();
  }
}

}  // namespace

PELLMAR_REGISTER(BoxTowerTab)

void BoxTowerTab::OnEnable() {
  Listen(Rules().OnContestChanged, [this] { StartRoutine(TryShowBoxTowerStartEndPopUps()); });
  Listen(Rules().OnNewContest, &BoxTowerTab::NewContest);
  Listen(ToDoListController::Instance()->OnTaskComplete, &BoxTowerTab::Refresh);
  Listen(BoxTowerMilestoneProgressView->OnVerticalToggled,
         [](bool vertical) { vertical ? Bars().HideFloatingButtons(false) : TryShowFloatingButtons(); });

  if (!BoxTowerWorld) BoxTowerWorld = Scenes::Find<BoxTower::BoxTowerWorld>(Search::All);
  if (!BoxTowerWorld) return DebugExtensions::LogError(this, "The scene has no world");
  CorvaneEventTrigger& area = *BoxTowerScrollableArea;
  Listen(area.OnPressedDown, [this](Vec2 position) { BoxTowerWorld->OnStartTouch(position); });
  Listen(area.OnDraging, [this](Vec2 scrolled) { BoxTowerWorld->OnDragged(scrolled); });
  Listen(area.OnPressedUp, [this] { BoxTowerWorld->OnEndTouch(BoxTowerScrollableArea->CurrentDelta); });
  Listen(Rules().OnSupportCrafted, &BoxTowerTab::OnSupportCrafted);
}

void BoxTowerTab::OnLateUpdate() {
  if (!BoxTowerWorld) return;
  // The tower stands above the daily tasks and the Play button and tops out under the milestone bar, so that none of
  // them covers it; the ground in front of it hides what of a tall tower lies lower.
  const Rect page = ScreenRectOf(GetNode());
  std::optional<Vec2> below;
  if (const auto list = GetInChildren<ToDoListView>()) Spread(list->GetNode(), below);
  if (const auto play = Scenes::Find<UI::MainMenuPlayButton>(); play && play->GetNode().Parent())
    Spread(*play->GetNode().Parent(), below);
  const float floor = std::max(page.Y, below ? below->y : page.Y);
  std::optional<Vec2> above;
  Spread(BoxTowerMilestoneProgressView->GetNode(), above);
  const float ceiling = (above ? above->x : page.Max().y - TopBarRoom) - CeilingMargin;
  const float ground = floor + GroundMargin;
  // A tablet draws the page smaller than its units.
  const float units_per_pixel = page.Height > 0 ? Box().Size().y / page.Height : 1;
  if (Ground) Ground->Box().SetSize({Ground->Box().Size().x, (floor - page.Y) * units_per_pixel});
  const float height = Screen::Size().y;
  BoxTowerWorld->FitToPage(Box().Size(), Get<SlidingPanel>()->X, ground / height, std::max(ground, ceiling) / height);
}

void BoxTowerTab::Initialize() {
  Base::Initialize();
  if (BoxTowerWorld) {
    BoxTowerWorld->SetActive(true);
    BoxTowerWorld->Initialize();
  }
  if (const auto background = Scenes::Find<BackgroundController>(Search::All))
    background->Initialize(LevelPacksModel::Instance()->CurrentLevel(), true);
  BoxTowerMilestoneProgressView->Initialize();
}

void BoxTowerTab::Show(bool instant, TabDirection direction) {
  Base::Show(instant, direction);
  LevelPacksModel::Instance()->IsCurrentInfinite() ? ShowOverlay(instant) : HideOverlay(instant);
  Bars().HideFloatingButtons(instant);
  // No flow runs on the locked page, so nothing would switch the input on again.
  TabInputEnabled(!BoxTowerController::Unlocked() || !IsAboutToAnimate());
}

void BoxTowerTab::Hide(bool instant, TabDirection direction) {
  // All of them, or a flow that ends while the page slides out would start the menu's over the next page.
  StopAllRoutines();
  MenuFlowController::StopCoroutines();
  Base::Hide(instant, direction);
  // The flow that would have lifted this has just been stopped, and the other pages share it.
  Bars().EnableInput(true);
  MenuFlowController::FlowRunning = false;
}

void BoxTowerTab::OnShown() {
  if (Shown) return;
  Base::OnShown();
  if (BoxTowerController::Unlocked()) StartRoutine(AnimationFlow());
}

void BoxTowerTab::OnHidden() {
  if (BoxTowerWorld) BoxTowerWorld->SetActive(false);
  Base::OnHidden();
}

void BoxTowerTab::TabInputEnabled(bool enabled, bool tabs) {
  Bars().EnableInput(enabled, tabs);
  SetInputEnabled(enabled);
}

void BoxTowerTab::OnAnimationStarted() {
  SetInputEnabled(false);
  Animating = true;
  MenuFlowController::FlowRunning = true;
}

void BoxTowerTab::OnAnimationFinished() {
  SetInputEnabled(true);
  MenuFlowCR.Stop();
  MenuFlowCR = StartRoutine(TryShowMenuFlow());
  Animating = false;
}

Routine BoxTowerTab::AnimationFlow() {
  OnAnimationStarted();
  co_await Seconds(FlowInterval);
  if (IsChapterPending()) {
    co_await Until([] { return !IsChapterPending(); });
    co_await Seconds(FlowInterval);
  }
  BoxTowerMilestoneProgressView->SetShow(true);
  if (BoxTowerWorld && HaveBoxesChanged()) {
    BoxTowerWorld->TryCheckTowerOfBoxes();
    co_await Until([this] {
      return BoxTowerWorld->TowerOfDoneBoxesAnimating() && BoxTowerMilestoneProgressView->IsBarDoneAnimating();
    });
    co_await Seconds(FlowInterval);
  }
  if (BoxTowerWorld && Rules().SupportsNeedUpdate()) {
    BoxTowerWorld->TryCraftSupport();
    co_await Until([this] { return BoxTowerWorld->IsSupportDoneCrafting(); });
    co_await Seconds(FlowInterval);
  }
  if (BoxTowerWorld && ToDoListController::NeedsUpdate()) {
    BoxTowerWorld->TryAnimateToDoList();
    co_await Until([this] { return BoxTowerWorld->ToDoListDoneAnimating(); });
    co_await Seconds(FlowInterval);
  }
  co_await Seconds(FlowInterval);
  OnAnimationFinished();
}

Routine BoxTowerTab::TryShowMenuFlow() {
  // At rest the page takes taps while the chain waits for its turn, as Home does.
  TabInputEnabled(true);
  co_await Until([] { return MenuFlowController::CanShowFloatingButtons(); });
  TryShowFloatingButtons();
  MenuFlowController::TryShowFlaotingButtonsParticles();
  co_await MenuFlowController::TryShowPopUps();
  TabInputEnabled(true);
  MenuFlowController::FlowRunning = false;
  if (std::exchange(tower_level_owed_, false)) ShowTowerLevelFTUE();
}

void BoxTowerTab::ShowTowerLevelFTUE() {
  tower_level_owed_ = TabController::Instance()->CurrentTabType() != TabType::BoxTower;
  if (!tower_level_owed_) BoxTowerMilestoneProgressView->ShowTowerLevelFTUE(false);
}

Routine BoxTowerTab::TryShowBoxTowerStartEndPopUps() {
  co_await Until([this] { return CanShowPopUps(); });
  OnAnimationStarted();
  BoxTowerMilestoneProgressView->ContestEnd();
  co_await Until([this] { return BoxTowerMilestoneProgressView->IsBarDoneAnimating(); });
  ShowContestChange(*this);
  OnAnimationFinished();
}

bool BoxTowerTab::CanShowPopUps() const {
  return !Animating && !IsChapterPending() && !PopUpsManager::IsOpen<PopUps::GiftPopUp>() &&
         !ChainOffers::ChainOffersController::Instance()->IsShowing();
}

bool BoxTowerTab::CanShowFlaotingButtons() const {
  const auto& bar = *BoxTowerMilestoneProgressView;
  return CanShowPopUps() && !PopUpsManager::PopUpOpen() && !bar.IsShowingVertical && bar.IsBarDoneAnimating();
}

void BoxTowerTab::TryShowFloatingButtons() {
  Bars().ShowFloatingButtons(false);
}

void BoxTowerTab::Refresh() const {
  if (BoxTowerWorld) BoxTowerWorld->Refresh();
  BoxTowerMilestoneProgressView->Refresh();
}

void BoxTowerTab::NewContest() const {
  if (BoxTowerWorld) BoxTowerWorld->NewContest();
  BoxTowerMilestoneProgressView->Initialize();
}

void BoxTowerTab::OnSupportCrafted() {
  BoxTowerWorld->TryCraftSupport();
  if (!FTUE::FTUEController::FTUESeen(FTUEType::DailyBox)) StartRoutine(ToDoListFTUEFlow());
}

Routine BoxTowerTab::ToDoListFTUEFlow() {
  TabInputEnabled(false, false);
  co_await Until([this] { return BoxTowerWorld->IsSupportDoneCrafting(); });
  const auto view =
      FTUE::FTUEController::Instance()->ShowFTUE(FTUEType::DailyBox, FTUECanvasType::Overlay, true).As<ToDoListFTUE>();
  if (!view) {
    DebugExtensions::LogError(this, "The to-do list has no tutorial view");
    OnToDoListFTUEClosed();
    co_return;
  }
  view->OnClosed.Once(this, [this] { OnToDoListFTUEClosed(); });
  view->Initialize();
}

void BoxTowerTab::OnToDoListFTUEClosed() {
  TabInputEnabled(true);
  BoxTowerWorld->ShowToDoList();
}

}  // namespace Pellmar::BoxTower

/*
 * Loads the survey's page ahead of time and lets the menu offer it once the page is ready.
 * Initialize() starts the load, OnPageFinished() records how it ended, and the menu chain's entry
 * then calls TryShowSurvey(), which opens the pop-up and marks the address as seen. Show() brings
 * up the page that is already loaded.
 */
#include "services/online/survey_pop_up_controller.h"

#include "config/config_controller.h"
#include "config/general_settings_config.h"
#include "core/extensions/debug_extensions.h"
#include "gameplay/levels/level_controller.h"
#include "menus/home/menu_chain.h"
#include "platform/online/web_view.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

constexpr WebView::Transition SlideUp{.Fade = true, .From = WebView::Edge::Bottom, .Seconds = 0.4F};

// The lambdas look the controller up when they are called, so this entry can be built before any
// scene exists.
const MenuChainEntry Survey(
    MenuChainStep::Survey, [] { return SurveyPopUpController::Instance()->CanShowPopUp(); },
    [] { return SurveyPopUpController::Instance()->TryShowSurvey(); });

const GeneralSettingsConfig& Settings() {
  return Config<GeneralSettingsConfig>();
}

int LevelNumber() {
  return Gameplay::LevelController::Instance()->CurrentLevelNumber();
}

void FillScreen() {
  WebView::Get().SetFrame(Rect::Between(Vec2(0), Screen::Size()));
}

}  // namespace

PELLMAR_REGISTER(SurveyPopUpController)

bool SurveyPopUpController::CanShow() {
  const PlayerSave& save = *PlayerSave::Instance();
  // The seen mark is the address itself, so a new SurveyURL in the settings makes the survey
  // available again.
  return Settings().IsSurveyActive && save.Session() >= Settings().ShowSurveyOnSession &&
         save.HasSeenSurveyPopUp() != Settings().SurveyURL;
}

void SurveyPopUpController::Initialize() {
  WebView& view = WebView::Get();
  unavailable_ = !view.IsSupported();
  if (!IsPending()) return;
  // The handlers are attached before Load(), so that no early event is missed.
  view.OnPageStarted.Once(this, [this] { Log("web view starts loading a url"); });
  view.OnPageFinished.Once(this, [this](int status) { OnPageFinished(status); });
  view.OnOrientationChanged.Once(this, FillScreen);
  FillScreen();
  view.Load(Settings().SurveyURL);
}

void SurveyPopUpController::OnPageFinished(int status) {
  IsPageFinished = WebView::IsSuccess(status);
  if (IsPageFinished) return;
  // Set before the call below, so that IsPending() is already false while it runs.
  unavailable_ = true;
  Services::LocalNotificationController::Instance()->TryInitialize();
}

bool SurveyPopUpController::TryShowSurvey() {
  if (!CanShowPopUp()) return false;
  Log("web view finished to load a url successfully");
  PopUpsManager::ShowPopUp(PopUpType::Survey);
  PlayerSave::Instance()->SetHasSeenSurveyPopUp(Settings().SurveyURL);
  Analytics::AnalyticsManager::LogSurveyAppear(LevelNumber());
  return true;
}

void SurveyPopUpController::Show() {
  WebView& view = WebView::Get();
  // CanShow() is not asked here: TryShowSurvey() has already made it false by saving the address.
  if (!view.IsSupported()) return;
  view.ShowToolbar({.Position = WebView::Edge::Top, .HasNavigationButtons = false});
  const bool started = view.Show(SlideUp, this, [this] { Shown(); });
  Analytics::AnalyticsManager::LogSurveyAccept(LevelNumber(), started);
  Log(fmt::format("showingOperationStarted: {0}", DebugExtensions::FlagText(started)));
}

void SurveyPopUpController::Log(std::string_view message) const {
  // A name before :: is looked up without regard to functions, so the method Log does not hide
  // this one.
  Log::Info("<{0}> {1}", ClassName(), message);
}

}  // namespace Pellmar

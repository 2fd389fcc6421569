/*
 * Brings the game up in one fixed sequence once the scene starts: outside services and the save
 * first, then audio, configuration, text and ads, then the feature controllers, and the first tab
 * at the end. Most steps are calls to singletons, so what they prepare is shared through those
 * instances and not kept here. The feature part, InitializeData, is separate because a cloud sync
 * runs it again on the new data. The opening tab is chosen from the level packs, so it can only
 * follow that part.
 */
#include "app/game_controller.h"

#include "audio/audio_manager.h"
#include "config/config_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/system/contests_system_controller.h"
#include "core/time/time_extensions.h"
#include "debug/debug_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/recurring/scheduler/events_manager.h"
#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/themes/gameplay_theme_controller.h"
#include "localization/tessiv.h"
#include "offers/banners/banner_offers_controller.h"
#include "offers/chains/chain_offers_controller.h"
#include "offers/firsttry/first_try_reward_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "offers/prizes/daily_prize_controller.h"
#include "offers/starter/starter_pack_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "progression/streak/game_over_exploit_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "progression/upgrades/upgrade_progression_system_controller.h"
#include "save/player_save.h"
#include "services/ads/ad_controller.h"
#include "services/notifications/local_notification_controller.h"
#include "services/online/survey_pop_up_controller.h"
#include "services/online/user_tracking_controller.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "ui/loading_screen_controller.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(GameController)

void GameController::OnStart() {
  Initialize();
}

// Runs the launch steps one after another, with nothing here waiting for a result. Steps that
// belong to the launch alone stay in this method; those that must be repeated for a newly synced
// save go into InitializeData.
void GameController::Initialize() {
  CorvaneGames::Social::SocialService::Instance()->Initialize();
  // Precedes InitializeData, whose controllers build on the loaded save.
  LoadSave();
  AudioManager::Instance()->Initialize();
  ConfigController::Instance()->Init();
  Services::DebugController::SwitchLog();
  Tessiv::Init();
  TimeExtensions::Initialize();
  Ads::AdController::Instance()->Initialize();
  // Requested here and not in InitializeData, so a later cloud sync does not ask for it again.
  Ads::AdController::LoadFirstRewardedAd();
  SurveyPopUpController::Instance()->Initialize();
  BoxTower::LevelGeneratorController::Instance()->Initialize();
  InitializeData();
  Services::LocalNotificationController::Instance()->TryInitialize();
  Pellmar::Social::SocialServicesContainer::Instance()->Initialize();
  UserTrackingController::Instance()->Initialize();
  // Stays last: the tab depends on LevelPacksModel, which InitializeData sets up, and for a player
  // on the first level this call also starts loading that level.
  OpenFirstTab();
}

// Can run twice in one launch, from Initialize and then from OnCloudFetched. A controller added
// here therefore has to stand a second Initialize call, replacing what it built the first time and
// not adding to it.
void GameController::InitializeData() {
  GameplayThemeController::Instance()->Initialize();
  PowerUpsController::Instance()->Initialize();
  Economy::EconomySystemController::Instance()->Initialize();
  LivesSystemController::Instance()->Initialize();
  Progression::StreakCrownController::Instance()->Initialize();
  ComboPigController::Instance()->Initialize();
  LevelController::Instance()->Initialize();
  Progression::MetaProgressionSystemController::Instance()->Initialize();
  Progression::UpgradeProgressionSystemController::Instance()->Initialize();
  LevelPacksModel::Instance()->Initialize();
  Offers::StarterPackController::Instance()->Initialize();
  Ads::AdController::Instance()->Initialize();
  Offers::BannerOffersController::Instance()->Initialize();
  RecurringEvents::EventsManager::Instance()->Initialize();
  Offers::DailyPackageController::Instance()->Initialize();
  Offers::NeighborHelpController::Instance()->Initialize();
  Contest::ContestsSystemController::Instance()->Initialize();
  Player::FakePlayersController::Initialize();
  Player::PlayerDataSystemController::Instance()->Initialize();
  BoxTower::BoxTowerController::Instance()->Initialize();
  BoxTower::ToDoListController::Instance()->Initialize();
  ChainOffers::ChainOffersController::Instance()->Initialize();
  ShoppingRun::ShoppingRunController::Instance()->Initialize();
  // The prize controllers are looked up in the scene, not through a singleton, so there may be
  // several; with none present the loop does nothing.
  for (const auto& prize : Scenes::FindAll<Offers::DailyPrizeController>()) prize->Initialize();
  Offers::FirstTryRewardController::Instance()->Initialize();
  Progression::GameOverExploitController::Instance()->Initialize();
  Services::DebugController::Instance()->Initialize();
}

void GameController::LoadSave() {
  // Subscribing before the store is read means that a sync raised during the read still reaches
  // OnCloudFetched.
  PlayerSave::OnCloudDataSync.Subscribe(this, &GameController::OnCloudFetched);
  PlayerSave& save = *PlayerSave::Instance();
  save.InitializeFromStore();
  // Has to follow the load, so that the count goes on from the stored one: a save holding session
  // 4 continues as session 5.
  save.SetSession(save.Session() + 1);
}

// Unsubscribes before rebuilding, so one LoadSave leads to at most one rebuild and later syncs are
// not handled here. The session count and the open tab are left alone, as neither LoadSave nor
// OpenFirstTab runs again.
void GameController::OnCloudFetched() {
  PlayerSave::OnCloudDataSync.Unsubscribe(this);
  InitializeData();
}

// Has two endings that differ in who lifts the loading screen: on the first level that is left to
// the level, otherwise it happens here.
void GameController::OpenFirstTab() {
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  if (packs.IsFirstLevel(packs.CurrentLevel())) {
    TabController::Instance()->Initialize(TabType::Game);
    // The level lifts the loading screen, once there is something to see.
    return LevelController::Instance()->LoadLevel();
  }
  // Past the first level, an infinite current level opens BoxTower and any other opens Home. No
  // level is loaded on this path, so the loading screen has to be lifted by the next line.
  TabController::Instance()->Initialize(packs.IsCurrentInfinite() ? TabType::BoxTower : TabType::Home);
  LoadingScreenController::SetLoaded(true);
}

}  // namespace Pellmar::Gameplay

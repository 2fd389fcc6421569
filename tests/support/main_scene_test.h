/*
 * Opens the main scene for each test and offers shortcuts to its controllers. Load replaces the
 * current level, and Play goes on from there to a board that can be tapped.
 */
#pragma once

#include "engine/render/camera.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "support/engine_test.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_up.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Testing {

/// The real main scene without tutorials, in which levels are loaded through the controller.
class MainSceneTest : public EngineTest {
 protected:
  MainSceneTest() {
    Scenes::LoadNow("Main");
    RunSeconds(1);
    FTUE::FTUEController::SetAllFTUESeen();
  }

  static Gameplay::LevelController& Level() { return *Gameplay::LevelController::Instance(); }
  static Gameplay::GameplayController& Board() { return *Gameplay::GameplayController::Instance(); }
  static Gameplay::CollectionTrayController& Tray() { return *Gameplay::CollectionTrayController::Instance(); }
  static Gameplay::GoalCardTrayController& Goals() { return *Gameplay::GoalCardTrayController::Instance(); }
  static const Gameplay::ItemList& Items() { return Board().Items(); }
  static Vec2 PointOf(const Ref<Gameplay::Item>& item) {
    return Camera::Main()->WorldToScreen(item->GetNode().Position());
  }

  static void ClosePopUps() {
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
  }
  static void RunUntil(const std::function<bool()>& condition) {
    // Gives up after 600 frames, ten seconds at 60 a second. The condition is asked once more
    // after the loop, so it must still hold when repeated without a frame between.
    for (int frame = 0; frame < 600 && !condition(); ++frame) RunFrames();
    ASSERT_TRUE(condition());
  }
  static void Load(int number) {
    Level().ClearGameWorld();
    ClosePopUps();
    TabController::Instance()->ShowTab(TabType::Game, true);
    // The number must belong to a level of the packs, since the result is dereferenced unchecked.
    Level().LoadLevel(*Gameplay::LevelPacksModel::Instance()->LevelWithNumber(number));
  }
  /// Past any chapter card, until the board takes taps.
  static void Play(int number) {
    Load(number);
    // Popups are closed again on each check because one may open some frames after the load and
    // keep the board from taking taps.
    RunUntil([] {
      ClosePopUps();
      return Board().TakesTaps();
    });
  }
};

}  // namespace Pellmar::Testing

#pragma once

#include "app/launch.h"
#include "engine/canvas/event_system.h"
#include "engine/text/text.h"
#include "menus/overlay/bottom_bar_notification_view.h"
#include "support/level_test.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Testing {

/// The real main scene in this process, for a player who has seen every tutorial. It is worked by taps.
class MenuTest : public LevelTest {
 protected:
  /// Starts the game with so many levels won, and lets the menu settle.
  static void EnterMenu(int levels_won = 3) {
    WinLevels(levels_won);
    FTUE::FTUEController::SetAllFTUESeen();
    Saved().SetStoryNewSeen(Packs().CurrentPack(), true);
    Saved().SetStoryStartSeen(Packs().CurrentPack(), true);
    App::Quit();
    Scenes::LoadNow(FirstScene);
    for (int frame = 0; frame < 1000 && Scenes::CurrentName() != "Main"; ++frame) RunFrames();
    RunSeconds(2);
  }

  /// Where a tap reaches the control whose path ends like this.
  static std::optional<Vec2> PointOf(const std::string& control) {
    for (const auto& [target, point] : EventSystem::ReachableControls()) {
      if (target->Path().ends_with("/" + control)) return point;
    }
    return std::nullopt;
  }
  static bool CanTap(const std::string& control) { return PointOf(control).has_value(); }
  /// Taps it, and then waits.
  static void Click(const std::string& control, double seconds = 0.6) {
    const std::optional<Vec2> point = PointOf(control);
    ASSERT_TRUE(point) << control << " cannot be tapped";
    Tap(*point);
    RunSeconds(seconds);
  }
  static void Back(double seconds = 0.6) {
    Input::PressKey(Key::Back);
    RunFrames();
    RunSeconds(seconds);
  }

  /// Some text on the screen reads exactly so.
  static bool Shows(const std::string& words) {
    return std::ranges::any_of(Scenes::FindAll<Text>(), [&](const Ref<Text>& text) {
      return text->PlainText() == words && IsOnScreen(text->GetNode());
    });
  }
  /// A countdown half a second into its second shows `before` until that second has passed, then `after`.
  static void ExpectTicksOnItsSecond(const std::string& before, const std::string& after) {
    RunFrames(1);
    EXPECT_TRUE(Shows(before)) << "on the first frame";
    RunSeconds(0.4);
    EXPECT_TRUE(Shows(before)) << "within its second";
    RunSeconds(0.2);
    EXPECT_TRUE(Shows(after)) << "once its second has passed";
  }
  /// The count that a tab's badge of this class shows; empty while it is off.
  static std::string BadgeCount(std::string_view badge) {
    for (const Ref<Menu::BottomBarNotificationView>& view : Scenes::FindAll<Menu::BottomBarNotificationView>()) {
      if (view->ClassName() != badge) continue;
      const Ref<Text> count = view->GetInChildren<Text>();
      return count ? count->PlainText() : "";
    }
    return "no badge";
  }
  static bool IsOpen(PopUpType type) { return static_cast<bool>(PopUpsManager::IsOpen(type)); }
  static TabType CurrentTab() { return TabController::Instance()->CurrentTabType(); }
};

}  // namespace Pellmar::Testing

#pragma once

#include <functional>

namespace Pellmar {

/// Who may speak to the player on the menu, in the order in which they are asked.
enum class MenuChainStep {
  GoldenPigFull,
  StarterPack,
  DailyPackage,
  StoryStart,
  EventRewardAvailable,
  EventEnd,
  NotificationPermission,
  Survey,
  TowerContestEnded,
  ShoppingRunContestEnded,
  TowerMilestone,
  TowerNewContest,
  TowerUnlocked,
  ShoppingRunRoundStart,
  EventStart,
  StreakCrownIntroduction,
  GoldenPigIntroduction,
  ProfileIntroduction,
};

/// One step of the menu's popup chain, in the chain for as long as it lives. A feature defines it beside its own code:
///
///     const MenuChainEntry Package(MenuChainStep::DailyPackage, IsPackageDue, ShowPackage);
class MenuChainEntry {
 public:
  enum class Asked { WhenDue, Always };

  /// `is_due` changes nothing. `show` is called as `asked` says, and tells whether it has shown or started anything; if
  /// not, the next step is asked.
  MenuChainEntry(MenuChainStep step, std::function<bool()> is_due, std::function<bool()> show,
                 Asked asked = Asked::WhenDue);
  MenuChainEntry(const MenuChainEntry&) = delete;
  MenuChainEntry& operator=(const MenuChainEntry&) = delete;
  ~MenuChainEntry();

  static bool IsAnyDue();
  /// False when no entry has anything to show.
  static bool ShowFirstDue();

 private:
  MenuChainStep step_;
  std::function<bool()> is_due_;
  std::function<bool()> show_;
  Asked asked_;
};

}  // namespace Pellmar

#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "types/level_difficulty.h"
#include "types/level_key.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::Offers {

class FirstTryRewardView;

struct FirstTryRewardData {
  Pellmar::LevelDifficulty LevelDifficulty = Pellmar::LevelDifficulty::Easy;
  bool Active = false;
  Color BackgroundColor;
  /// Coins.
  int RewardAmount = 0;

  PELLMAR_FIELDS(LevelDifficulty, Active, BackgroundColor, RewardAmount)
};

struct FirstTryRewardConfigs : AbstractConfig {
  PELLMAR_CLASS(FirstTryRewardConfigs, AbstractConfig)

  std::vector<Offers::FirstTryRewardData> FirstTryRewardData;

  /// For a difficulty that is not listed, an error is logged and the bonus is not active.
  Offers::FirstTryRewardData GetRewardData(LevelDifficulty difficulty) const;

  PELLMAR_FIELDS(FirstTryRewardData)
};

/// Shows the bonus for a win at the first attempt on the menu. The level itself pays it.
class FirstTryRewardController : public SceneSingleton<FirstTryRewardController> {
  PELLMAR_CLASS(FirstTryRewardController, SceneSingleton<FirstTryRewardController>)

 public:
  void Initialize();
  static FirstTryRewardData GetRewardData(LevelDifficulty difficulty);
  /// How often it has been begun.
  static int GetAttemptsForLevel(const LevelKey& level);
  bool IsHomeTabShown() const { return HomeTabShown; }

  void Refresh(const FirstTryRewardData& data, int attempts);
  /// False when there is no bonus, or the view still owes the last one's animation.
  bool UpdateRewardView(const FirstTryRewardData& data) const;

 private:
  void OnEnable() override;
  void OnLevelComplete();
  void OnTabShown(TabType tab);
  Routine RefreshMenu();

  Ref<FirstTryRewardView> View;
  /// The last win was a first try, and its animation has not played.
  bool Claim = false;
  bool HomeTabShown = false;
  FirstTryRewardData won_;

  PELLMAR_FIELDS(View)
};

}  // namespace Pellmar::Offers

/*
 * Registers driver commands that change the running level or what the player holds. A command line
 * reaches its handler through the table at the bottom, which pairs the word typed with a function.
 * The handlers read their arguments from left to right and pass them on to the game's own
 * controllers, so nothing is kept here between two commands.
 */
#include "contests/pigs/combo_pig_controller.h"
#include "drive/driver.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"

namespace Pellmar::Drive {
namespace {

void SetClock(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  Gameplay::CountdownTimerController::Instance()->SetTime(static_cast<float>(arguments.Number()));
}

void Win(Driver& /*driver*/, Arguments& /*arguments*/, Data& /*answer*/) {
  Gameplay::LevelController::Instance()->TestCompleteLevel();
}

void SetPig(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  ComboPigController::Instance()->SetCoins(arguments.Integer());
}

void SetCoins(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  auto& economy = *Economy::EconomySystemController::Instance();
  // The controller takes a gain or a loss and not a total, so the wanted total becomes a
  // difference: with 500 held, `coins 200` gives -300 and loses 300, while `coins 500` gains 0.
  const int change = arguments.Integer() - economy.GetCurrency(Currency::Coins);
  change < 0 ? economy.LoseCoins(-change) : economy.GainCoins(change, true);
}

/// `power-ups N` sets the stock of every power-up and booster.
void SetPowerUps(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  const int count = arguments.Integer();
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    if (type != PowerUpType::None) Gameplay::PowerUpsController::Instance()->SetNumberOfPowerUpInventory(type, count);
  }
}

/// As a feature grants it: `reward PowerUp_Undo Time 30`.
void GrantReward(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  // `known` only carries the enum to parse, and its value is not used. An unknown word throws
  // before the reward is given.
  const auto parsed = [](const std::string& word, auto known) {
    const auto value = ParseEnum<decltype(known)>(word);
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is unknown", word));
    return *value;
  };
  const RewardType type = parsed(arguments.Word(), RewardType{});
  const RewardCategory category = parsed(arguments.Word(), RewardCategory{});
  Rewards::TierRewardController::EvaluateReward(Reward(type, category, arguments.Integer()), "Tester", {}, true);
}

const Command Commands[] = {{"clock", &SetClock},     {"win", &Win},
                            {"pig", &SetPig},         {"coins", &SetCoins},
                            {"reward", &GrantReward}, {"power-ups", &SetPowerUps}};

}  // namespace
}  // namespace Pellmar::Drive

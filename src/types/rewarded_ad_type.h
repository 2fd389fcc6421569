#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// What a rewarded ad was watched for.
PELLMAR_ENUM(RewardedAdType, None, PigMax, RefillLives, DailyCoinPrize, DailyLifePrize, NeighborHelp, Lessons,
             TravelingSalesman, SwapDailyBox, DailyExtraTimePrize, DailyRemoveItemPrize, DailyMagnetPrize,
             DailyUndoPrize, DailyShufflePrize, DailyFreezePrize)

}  // namespace Pellmar

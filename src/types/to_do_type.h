#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(ToDoType, ItemGroup, Item, AnyItem, Chapter, EasyLevel, MediumLevel, HardLevel, VeryHardLevel, PowerUp,
             Booster, Coins, DailyPrize, Milestone, Support)
/// The verb of a task's title.
PELLMAR_ENUM(ToDoAction, Collect, Complete, Play, Build, Use, Reach)

}  // namespace Pellmar

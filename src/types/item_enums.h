#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// `Common` items go into the tray; `Special` ones are books.
PELLMAR_ENUM(ItemCategory, None, Character, Common, Special, PowerUp, Event, BoxTower)

/// Whether a goal card counts a common item.
PELLMAR_ENUM(ItemType, None, Goal, Extra)

/// The skill of the players whom an item suits.
PELLMAR_ENUM(SkillLevel, Bad, Average, Good)

PELLMAR_ENUM(ItemColor, None, Pink, Pink_Light, Pink_Dark, Yellow, Yellow_Light, Yellow_Dark, Purple, Purple_Light,
             Purple_Dark, Blue, Blue_Light, Blue_Dark, Green, Green_Light, Green_Dark, Red, Red_Light, Red_Dark)

PELLMAR_ENUM(ItemGroup, None, Food, Fruit, Sweets, Drinks, Animals, Nature, Beach, Fish, Clothing, Toys, ArtsAndCraft,
             Music, Sports)

}  // namespace Pellmar

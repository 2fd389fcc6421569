#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::BoxTower {

/// The icons of the to-do list's tasks.
struct ToDoSprites {
  Asset<Sprite> ChapterSprite;
  Asset<Sprite> CoinSprite;
  Asset<Sprite> DailyPrizeSprite;
  Asset<Sprite> MilestoneSprite;
  Asset<Sprite> FloorSprite;
  /// In the order of `PowerUpType`.
  std::vector<Asset<Sprite>> PowerUpSprites;

  PELLMAR_FIELDS(ChapterSprite, CoinSprite, DailyPrizeSprite, MilestoneSprite, FloorSprite, PowerUpSprites)
};

/// The tower's templates and art.
struct BoxTowerReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(BoxTowerReferencesConfig, AbstractConfig)

  Template<> BoardItem;
  Template<> BoardEffect;
  Template<> BoxItem;
  /// These and `TodoBox` must all be of one size.
  std::vector<Template<>> BoxTowerBoxes;
  std::vector<Template<>> BoxTowerWallObjects;
  Template<> TodoBox;
  Color BoxTowerColor;
  Asset<Sprite> BoxesIcon;
  Asset<Sprite> BoardsIcon;
  BoxTower::ToDoSprites ToDoSprites;

  PELLMAR_FIELDS(BoardItem, BoardEffect, BoxItem, BoxTowerBoxes, BoxTowerWallObjects, TodoBox, BoxTowerColor, BoxesIcon,
                 BoardsIcon, ToDoSprites)
};

}  // namespace Pellmar::BoxTower

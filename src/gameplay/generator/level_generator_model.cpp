/*
 * Draws the contents of a level from configured ranges and a catalogue of usable items.
 * `GenerateLevelData` finds the ranges for the round's difficulty, chooses a set of colours, then
 * fills in goals, extras and the time. The ranges, skill, colours and colour position are members
 * shared by the private helpers, so they must be set before those run. Every draw comes from the
 * shared generator, which the caller has to seed for a repeatable result.
 */
#include "gameplay/generator/level_generator_model.h"

#include "config/config_controller.h"
#include "core/extensions/list_extensions.h"
#include "save/records/record.h"

namespace Pellmar::BoxTower {
namespace {

using Gameplay::LevelData;
using Item = LevelGeneratorModel::Item;

// Counts the first pick too, so there are at most four retries.
constexpr int PicksPerObject = 5;

/// "Teapot" of "AU_Teapot.Blue".
std::string_view BaseName(std::string_view id) {
  constexpr std::size_t PrefixLength = 3;
  // The `min` matters for ids shorter than the prefix, where `substr` would throw.
  const std::string_view name = id.substr(std::min(PrefixLength, id.size()));
  const std::size_t dot = name.rfind('.');
  // Without a dot, `rfind` gives `npos` and the whole name is kept. A name that starts with its
  // only dot is kept whole as well, rather than becoming empty.
  return dot == 0 ? name : name.substr(0, dot);
}

bool HoldsTwinOf(const LevelData& level, const Item& item) {
  return std::ranges::any_of(level.Items, [&](const Item& held) {
    return held.ItemColor == item.ItemColor && BaseName(held.ID) == BaseName(item.ID);
  });
}

template <class T>
const T& DrawFrom(const std::vector<T>& list) {
  // The list must not be empty.
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

LevelGeneratorModel::LevelGeneratorModel()
    : Config(Pellmar::Config<LevelGeneratorConfig>()),
      BoxTowerItemsData(Pellmar::Config<BoxTower::BoxTowerItemsData>()),
      ItemsData(Pellmar::Config<Gameplay::ItemsData>()) {
  for (const BoxTowerItem& usable : BoxTowerItemsData->BoxTowerItems) {
    // Colours are listed once each, which gives them equal chances however many items they have,
    // and `ChooseColors` relies on it to know when all are taken.
    if (const Item* item = GetItem(usable.ItemID)) ListExtensions::AddUnique(AvailableItemColors, item->ItemColor);
  }
}

LevelDifficulty LevelGeneratorModel::GetLevelDifficulty(int level_number) const {
  if (level_number < 1) throw std::invalid_argument("Level number must be 1 or greater.");
  const auto& cycle = Config->LevelDifficultyDistribution;
  if (!cycle.empty()) return ListExtensions::GetItemInDistriubution(cycle, level_number);
  Log::Error("The generator has no cycle of difficulties");
  return LevelDifficulty::Medium;
}

LevelData LevelGeneratorModel::GenerateLevelData(int level_number, PlayerSkill player_skill) {
  LevelData level;
  level.LevelNo = level_number;
  level.Difficulty = GetLevelDifficulty(level_number);
  const DifficultyData* tuning = FindEntry(Config->DifficultyData, &DifficultyData::LevelDifficulty, level.Difficulty);
  if (tuning == nullptr) {
    Log::Error("The generator has no data for the difficulty {}", level.Difficulty);
    tuning = EntryAt(Config->DifficultyData, 0);
  }
  // The level goes back with its number and difficulty but no items, and nothing has been drawn.
  if (tuning == nullptr || AvailableItemColors.empty()) return level;

  Reset();
  tuning_ = *tuning;
  skill_ = player_skill;
  // Named variables fix the order of these draws; C++ leaves the order of evaluating function
  // arguments unspecified.
  const int color_count = GetColorCount();
  const int goals = GetGoalObjectsCount();
  const int commons = GetCommonObjectsCount();
  ChooseColors(std::max(color_count, 1), goals + commons);
  SetObjectsData(level, goals, ItemType::Goal);
  SetObjectsData(level, commons, ItemType::Extra);
  level.Time = static_cast<float>(GetTime());
  return level;
}

void LevelGeneratorModel::AddItem(LevelData& level, const Item& item, ItemType type, int count) {
  const Item* held = FindEntry(level.Items, &Item::ID, item.ID);
  Item added = item.Clone();
  // The level may list an id twice, as separate entries with their own counts, but both have the
  // type of the first.
  added.Type = held != nullptr ? held->Type : type;
  added.Count = count;
  level.Items.push_back(std::move(added));
}

template <class Range>
int LevelGeneratorModel::ForSkill(const Range& range) const {
  // Drawn at every skill, so that the draws after it stay the same.
  const int drawn = range.Value();
  // For a range of 3 to 5, a bad player gets 3 and one who is neither bad nor average gets 5. Easy
  // rounds ignore skill.
  if (tuning_.LevelDifficulty == LevelDifficulty::Easy || skill_ == PlayerSkill::Average) return drawn;
  return skill_ == PlayerSkill::Bad ? range.Min : range.Max;
}

void LevelGeneratorModel::Reset() {
  colors_.clear();
  ItemColorItr = 0;
}

void LevelGeneratorModel::ChooseColors(int color_count, int object_count) {
  while (std::ssize(colors_) < color_count && colors_.size() < AvailableItemColors.size()) {
    const ItemColor color = DrawFrom(AvailableItemColors);
    // A new colour with fewer items than there are objects raises the target by one. Asked for 2
    // colours and 8 objects, a first colour with 5 items makes it 3; a second with 10 leaves it
    // there, so a third is drawn. Drawing a colour again changes nothing but uses up a draw.
    if (ListExtensions::AddUnique(colors_, color) && std::ssize(ItemsOfColor(color)) < object_count) ++color_count;
  }
}

std::vector<const BoxTowerItem*> LevelGeneratorModel::ItemsOfColor(ItemColor color) const {
  std::vector<const BoxTowerItem*> items;
  for (const BoxTowerItem& usable : BoxTowerItemsData->BoxTowerItems) {
    if (usable.ItemColor == color) items.push_back(&usable);
  }
  return items;
}

void LevelGeneratorModel::SetObjectsData(LevelData& level, int count, ItemType type) {
  for (int object = 0; object < count; ++object) {
    // Drawn before the item, so it uses its draw even if no item is found.
    const int quantity = type == ItemType::Goal ? GetGoalObjectsQuant() : GetCommonObjectsQuant();
    const Item* item = PickItem();
    // After the last pick a twin is accepted, while a missing item drops the object.
    for (int pick = 1; pick < PicksPerObject && (item == nullptr || HoldsTwinOf(level, *item)); ++pick)
      item = PickItem();
    if (item != nullptr) AddItem(level, *item, type, quantity);
  }
}

const Item* LevelGeneratorModel::PickItem() {
  // The colours take turns: three colours give 0, 1, 2, 0. The position carries on from goals to
  // extras, and a retry moves to the next colour too. `colors_` must not be empty, which the
  // minimum of one colour in `GenerateLevelData` ensures.
  const ItemColor color = colors_[ItemColorItr];
  ItemColorItr = (ItemColorItr + 1) % colors_.size();
  const auto items = ItemsOfColor(color);
  if (!items.empty()) return GetItem(DrawFrom(items)->ItemID);
  Log::Error("The generator has no item of the colour {}", color);
  return nullptr;
}

}  // namespace Pellmar::BoxTower

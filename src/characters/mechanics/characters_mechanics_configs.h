#pragma once

#include "config/abstract_config.h"
#include "types/item_enums.h"
#include "types/level_difficulty.h"
#include "types/random_int.h"

namespace Pellmar::CharacterMechanics {

struct BaseCharacterMechanicsData {
  void ListFields(auto& /*list*/) {}
};

/// What a neighbour adds to the board: an object, and records that tune it.
class BaseCharacterMechanicsConfigs : public AbstractConfig {
  PELLMAR_CLASS(BaseCharacterMechanicsConfigs, AbstractConfig)

 public:
  Template<> MechanicTemplate;

  virtual std::vector<const BaseCharacterMechanicsData*> CharacterMechanicsData() const = 0;

  PELLMAR_FIELDS(MechanicTemplate)
};

template <std::derived_from<BaseCharacterMechanicsData> T>
class CharacterMechanicsConfigsOf : public BaseCharacterMechanicsConfigs {
  PELLMAR_CLASS(CharacterMechanicsConfigsOf, BaseCharacterMechanicsConfigs)

 public:
  std::vector<T> SpecificCharacterMechanicsData;

  std::vector<const BaseCharacterMechanicsData*> CharacterMechanicsData() const override {
    std::vector<const BaseCharacterMechanicsData*> records;
    records.reserve(SpecificCharacterMechanicsData.size());
    for (const T& record : SpecificCharacterMechanicsData) records.push_back(&record);
    return records;
  }

  PELLMAR_FIELDS(SpecificCharacterMechanicsData)
};

/// What one of James's crates holds.
struct CrateData {
  struct Content {
    Pellmar::ItemType Type{};
    Pellmar::ItemCategory Category{};
    int Count = 0;

    bool operator==(const Content&) const = default;
  };

  Pellmar::ItemType ItemType = Pellmar::ItemType::None;
  Pellmar::ItemCategory ItemCategory = Pellmar::ItemCategory::None;
  int ItemCount = 0;
  /// The chance of that first kind, when there is a second.
  float ItemProbability = 0;
  Pellmar::ItemType SecondaryItemType = Pellmar::ItemType::None;
  Pellmar::ItemCategory SecondaryItemCategory = Pellmar::ItemCategory::None;
  /// The number of entries. Stored name: it must stay.
  int ExcecuteProbability = 0;

  /// All entries are of one kind. A draw reseeds the shared generator.
  std::vector<Content> GetCrateData(int seed) const;

  PELLMAR_FIELDS(ItemType, ItemCategory, ItemCount, ItemProbability, SecondaryItemType, SecondaryItemCategory,
                 ExcecuteProbability)
};

/// The crates of the levels of one difficulty; the records stand in the order of the difficulties.
struct JamesMechanicsData : BaseCharacterMechanicsData {
  Pellmar::LevelDifficulty LevelDifficulty{};
  /// Crates beyond the list repeat its last entry.
  std::vector<CrateData> Crates;
  RandomInt InfiniteLevelCratesRange;

  PELLMAR_FIELDS(LevelDifficulty, Crates, InfiniteLevelCratesRange)
};

struct AudreyMechanicsData : BaseCharacterMechanicsData {};
struct MollyMechanicsData : BaseCharacterMechanicsData {};
struct DanielMechanicsData : BaseCharacterMechanicsData {};

class JamesMechanicsConfigs : public CharacterMechanicsConfigsOf<JamesMechanicsData> {
  PELLMAR_CLASS(JamesMechanicsConfigs, CharacterMechanicsConfigsOf<JamesMechanicsData>)
};

class AudreyMechanicsConfigs : public CharacterMechanicsConfigsOf<AudreyMechanicsData> {
  PELLMAR_CLASS(AudreyMechanicsConfigs, CharacterMechanicsConfigsOf<AudreyMechanicsData>)
};

class MollyMechanicsConfigs : public CharacterMechanicsConfigsOf<MollyMechanicsData> {
  PELLMAR_CLASS(MollyMechanicsConfigs, CharacterMechanicsConfigsOf<MollyMechanicsData>)
};

class DanielMechanicsConfigs : public CharacterMechanicsConfigsOf<DanielMechanicsData> {
  PELLMAR_CLASS(DanielMechanicsConfigs, CharacterMechanicsConfigsOf<DanielMechanicsData>)
};

struct CharacterMechanic {
  std::string CharacterID;
  ConfigLink<BaseCharacterMechanicsConfigs> Configs;

  PELLMAR_FIELDS(CharacterID, Configs)
};

struct CharactersMechanicsConfigs : AbstractConfig {
  PELLMAR_CLASS(CharactersMechanicsConfigs, AbstractConfig)

  std::vector<CharacterMechanics::CharacterMechanic> CharacterMechanic;

  PELLMAR_FIELDS(CharacterMechanic)
};

}  // namespace Pellmar::CharacterMechanics

/*
 * Turns the star ladder and the counters of the meta controller into states and counts for packs
 * and keepsakes. An entry's MetaLevel is compared either with the number collected, which gives
 * the states, or with the number completed, which gives the stars. Nothing is cached except the
 * ladder itself, so answers follow the counters from one call to the next.
 */
#include "characters/collection/character_items_controller.h"

#include "characters/character_configs.h"
#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "progression/meta/meta_progression_system_controller.h"

namespace Pellmar::CharacterItems {
namespace {

using Progression::MetaProgressionSystemController;

MetaProgressionSystemController& Meta() {
  return *MetaProgressionSystemController::Instance();
}

}  // namespace

PELLMAR_REGISTER(CharacterItemsController)

// It is made on first use, which may be long after the ladder was announced.
void CharacterItemsController::OnEnable() {
  // A newly announced ladder replaces the whole model, so entries and spans handed out earlier
  // must not be kept across it.
  Listen(MetaProgressionSystemController::OnInitialized, &CharacterItemsController::Initialize);
  Initialize(Meta().Model().MetaLevels);
}

const CharacterConfigs& CharacterItemsController::CharacterConfigs() {
  return Config<Pellmar::CharacterConfigs>();
}

std::string CharacterItemsController::PackID(int pack) const {
  const Entry* first = ItemData(pack, 0);
  return first != nullptr ? first->PackID : "";
}

std::string CharacterItemsController::ItemID(int pack, int item) const {
  const Entry* entry = ItemData(pack, item);
  return entry != nullptr ? entry->ItemName : "";
}

CharacterItemState CharacterItemsController::GetState(int pack, int item) const {
  const Entry* entry = ItemData(pack, item);
  // With 4 collected the next is 5: entry 4 is collected, entry 6 is locked, and entry 5 is
  // unlocked or unlocking depending on whether its completion still waits to be shown.
  const int next_to_collect = Meta().CollectedMetas() + 1;
  if (entry == nullptr || entry->MetaLevel > next_to_collect) return CharacterItemState::Locked;
  if (entry->MetaLevel < next_to_collect) return CharacterItemState::Collected;
  return Meta().JustUnlocked() ? CharacterItemState::Unlocked : CharacterItemState::Unlocking;
}

CharacterPackState CharacterItemsController::GetPackState(int pack, bool force_locked) const {
  if (force_locked || !Gameplay::LevelPacksModel::Instance()->HasPack(pack)) return CharacterPackState::Locked;
  // The current pack stays at the last one after everything is collected, so the last pack could
  // not become completed by the comparison alone.
  if (CurrentPack() > pack || Meta().IsMetaCollectionCompleted()) return CharacterPackState::Completed;
  return pack == CurrentPack() ? CharacterPackState::Unlocked : CharacterPackState::Locked;
}

int CharacterItemsController::Count(int pack, CharacterItemState state) const {
  int count = 0;
  for (int item = 0; item < NumberofItems(pack); ++item) count += GetState(pack, item) == state ? 1 : 0;
  return count;
}

int CharacterItemsController::NumberOfUnlockedItems(int pack) const {
  return Count(pack, CharacterItemState::Unlocked) + NumberOfCollectedItems(pack);
}

int CharacterItemsController::CurrentPack() const {
  for (int pack = 0; pack < NumberOfPacks(); ++pack) {
    // A pack whose last keepsake is full but not yet collected is still the current one.
    if (!IsPackCollected(pack)) return pack;
  }
  return NumberOfPacks() - 1;
}

// Take packs holding entries 1 to 3 and 4 to 6. With 3 collected the result is {0, 0}: the pack of
// entry 3, and the place of entry 4 at the start of the next pack. With 4 collected it is {1, 1}.
// When no next entry is found, the index is 0.
std::pair<int, int> CharacterItemsController::CurrentItem() const {
  const int collected = Meta().CollectedMetas();
  int pack = 0;
  while (pack + 1 < NumberOfPacks() && PackData(pack + 1).front().MetaLevel <= collected) ++pack;
  const std::span<const Entry> entries = PackData(pack);
  const auto next = std::ranges::find(entries, collected + 1, &Entry::MetaLevel);
  return {pack, next != entries.end() ? static_cast<int>(next - entries.begin()) : 0};
}

int CharacterItemsController::CurrentStars() {
  return Meta().CurrentStars();
}

int CharacterItemsController::CurrentRequiredStars() {
  return Meta().CurrentRequiredStars();
}

int CharacterItemsController::ToCollectRequiredStars() {
  return Meta().RequiredStars(Meta().CollectedMetas());
}

int CharacterItemsController::NumberOfTotalStars(int pack) const {
  int stars = 0;
  for (const Entry& entry : PackData(pack)) stars += entry.RequiredStars;
  return stars;
}

int CharacterItemsController::NumberOfCollectedStars(int pack) const {
  const int completed = Meta().CurrentMetaLevel();
  int stars = 0;
  for (const Entry& entry : PackData(pack)) {
    // Goes by completed entries, so a keepsake waiting to be collected counts in full. If a pack's
    // entries 1 and 2 need 5 stars each, one completed entry and 3 current stars make 8.
    if (entry.MetaLevel <= completed) stars += entry.RequiredStars;
    if (entry.MetaLevel == completed + 1) stars += CurrentStars();
  }
  return stars;
}

bool CharacterItemsController::IsUnlocked(const Entry* entry) {
  // At a meta level of 3, entries 1 and 2 pass here, and entry 3 is the one that counts as
  // unlocking. A missing entry is neither.
  return entry != nullptr && entry->MetaLevel < Meta().CurrentMetaLevel();
}

bool CharacterItemsController::IsUnlokcing(const Entry* entry) {
  return entry != nullptr && entry->MetaLevel == Meta().CurrentMetaLevel();
}

}  // namespace Pellmar::CharacterItems

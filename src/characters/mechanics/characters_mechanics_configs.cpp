/*
 * Registers the mechanics configs and turns a crate's record into its list of contents.
 */
#include "characters/mechanics/characters_mechanics_configs.h"

#include "core/extensions/seeded_random.h"
#include "events/recurring/scheduler/events_manager.h"

namespace Pellmar::CharacterMechanics {

PELLMAR_REGISTER(BaseCharacterMechanicsConfigs)
PELLMAR_REGISTER(JamesMechanicsConfigs)
PELLMAR_REGISTER(AudreyMechanicsConfigs)
PELLMAR_REGISTER(MollyMechanicsConfigs)
PELLMAR_REGISTER(DanielMechanicsConfigs)
PELLMAR_REGISTER(CharactersMechanicsConfigs)

std::vector<CrateData::Content> CrateData::GetCrateData(int seed) const {
  if (ExcecuteProbability <= 0) return {};
  Content content{ItemType, ItemCategory, ItemCount};
  // A second kind of the Event category counts only while an event is live; otherwise the first is
  // used without a draw.
  const bool has_choice =
      SecondaryItemType != Pellmar::ItemType::None && (SecondaryItemCategory != Pellmar::ItemCategory::Event ||
                                                       RecurringEvents::EventsManager::Instance()->AnyLiveEvent());
  if (has_choice) {
    ApplySeed(seed);
    // The same seed repeats the same pick. With ItemProbability 0.7, a draw of 0.3 keeps the first
    // kind and 0.7 takes the second.
    if (Random::Range(0.0F, 1.0F) >= ItemProbability) content = {SecondaryItemType, SecondaryItemCategory, ItemCount};
  }
  return std::vector<Content>(ExcecuteProbability, content);
}

}  // namespace Pellmar::CharacterMechanics

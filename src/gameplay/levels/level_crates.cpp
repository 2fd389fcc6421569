/*
 * Packs part of a level's items into crates. SpawnJamesCrates settles whether the level has crates
 * and how many, then shuffles a copy of the board's item list and hands it to SelectContents crate
 * by crate. What one crate takes leaves that shared list, so no item lands in two. Until the
 * player has seen the crate tutorial, Introduce runs as well, on the level's lifetime.
 */
#include <array>

#include "characters/mechanics/characters_mechanic_controller.h"
#include "characters/mechanics/james_mechanic_controller.h"
#include "core/extensions/list_extensions.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {
namespace {

using namespace CharacterMechanics;

constexpr float HeapFallSeconds = 1.2F;
constexpr float TutorialLift = 4;
constexpr std::array CratePowerUps{"PO_Magnet", "PO_Undo", "PO_Shuffle", "PO_Freeze"};

// The power-up is spawned on the board like other items, and SelectContents then takes it off with
// the rest. Without a template nothing is added.
void AddPowerUp(LevelController& level, ItemType type, ItemList& selection) {
  const int pick = RandomStream(Entropy::NextSeed()).Range(0, static_cast<int>(CratePowerUps.size()));
  const ItemsData::Item record{.ID = CratePowerUps.at(pick), .Category = ItemCategory::PowerUp, .Type = type};
  if (const Ref<Item> item = level.SpawnItem(record, level.SpawnPoint()->Position(), false)) selection.push_back(item);
}

// Takes the first matches in list order, which is random because the caller shuffled the list.
// With a count of 2 and three matches, the last stays loose; with too few matches it takes what
// there is.
void Take(const CrateData::Content& content, ItemList& loose, ItemList& selection) {
  int wanted = content.Count;
  std::erase_if(loose, [&](const Ref<Item>& item) {
    if (wanted <= 0 || item->Type != content.Type || item->Category != content.Category) return false;
    --wanted;
    selection.push_back(item);
    return true;
  });
}

/// Takes one crate's items out of `loose` and off the board.
ItemList SelectContents(LevelController& level, const CrateData& crate, ItemList& loose) {
  ItemList selection;
  for (const CrateData::Content& content : crate.GetCrateData(level.CurrentLevelNumber())) {
    const bool is_power_up = content.Category == ItemCategory::PowerUp;
    if (!is_power_up) Take(content, loose, selection);
    // A power-up entry gives one power-up whatever its count. An event entry falls back on one
    // only while the crate is still empty, so anything taken for an earlier entry rules that out.
    if (is_power_up || (selection.empty() && content.Category == ItemCategory::Event))
      AddPowerUp(level, content.Type, selection);
  }
  for (const Ref<Item>& item : selection) GameplayController::Instance()->RemoveItemFromGameBoard(item);
  return selection;
}

/// The tutorial's crate is held above a heap that has come down, or items would land on it and hide it.
Routine Introduce(LevelController& level, Ref<JamesMechanicController> crate) {
  co_await Until([&] { return level.AreLevelPowerUpsSpawned(); });
  co_await Seconds(HeapFallSeconds);
  // Over the pause popup the tutorial would leave nothing to tap.
  co_await Until([] { return !PopUpsManager::PopUpOpen(); });
  // The waits can outlast the crate, its contents or the level, so all three are checked after
  // them.
  if (crate && !crate->Model.Items.empty() && !level.HasEnded())
    crate->SetForFtue(level.SpawnPoint()->Position() + Direction::Up * TutorialLift);
}

}  // namespace

std::vector<Ref<Node>> LevelController::SpawnJamesCrates(const LevelData& level_data,
                                                         const std::vector<Vec3>& spawn_points) {
  if (CurrentLevelNumber() < LevelPacksModel::Instance()->GetLevelNumber({LevelPacksHelper::PACK_JAMES, 1})) return {};
  Template<> source;
  const auto records = CharactersMechanicController::GetMechanicData<JamesMechanicsData>(source);
  const auto difficulty = static_cast<size_t>(level_data.Difficulty);
  if (level_data.Difficulty == LevelDifficulty::Bonus) return {};
  if (!source || difficulty >= records.size() || records[difficulty].Crates.empty()) {
    Log(fmt::format("No crates are configured for the difficulty {}", level_data.Difficulty));
    return {};
  }
  const JamesMechanicsData& record = records[difficulty];
  const int count = IsInfinite() ? record.InfiniteLevelCratesRange.Value() : level_data.CratesCount;
  if (count <= 0) return {};

  ItemList loose = GameplayController::Instance()->ItemsOnBoard();
  ListExtension::Shuffle(loose);
  std::vector<Ref<Node>> crates;
  for (size_t i = 0; std::cmp_less(i, count); ++i) {
    // Crates past the configured ones reuse the last entry: 2 entries and a count of 4 use entries
    // 0, 1, 1 and 1.
    const ItemList contents = SelectContents(*this, record.Crates[std::min(i, record.Crates.size() - 1)], loose);
    if (contents.empty()) continue;
    // Points are reused in turn: with 5 of them, crate index 6 goes to point 1. Testing for an
    // empty list first avoids a modulo by zero.
    const Vec3 position = spawn_points.empty() ? SpawnPoint()->Position() : spawn_points[i % spawn_points.size()];
    const auto crate = Template<JamesMechanicController>(source).Instantiate(position, NoRotation, GameWorld);
    crate->Initialize();
    crate->Hold(contents);
    crates.emplace_back(&crate->GetNode());
  }
  if (!crates.empty() && !FTUE::FTUEController::FTUESeen(FTUEType::JamesMechanic1))
    Routines::Start(Introduce(*this, crates.back()->Get<JamesMechanicController>()), level_span_.Watch());
  return crates;
}

}  // namespace Pellmar::Gameplay

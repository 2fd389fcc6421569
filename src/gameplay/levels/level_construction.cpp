/*
 * Puts the items of a level into the physics world and takes them out again. ConstructLevel spawns
 * the records of the level invisibly in small batches, and ShowItems then reveals them together
 * and lets them fall. The points that ConstructLevel stores in current_spawn_points_ are reused by
 * the event and special items, so those have to be spawned after it. Boosters and power-ups drop
 * from the spawn point instead, once no chapter or tutorial is showing. ClearGameWorld ends the
 * routines bound to level_span_ and empties the board before another level is loaded.
 */
#include "audio/audio_manager.h"
#include "characters/chapters/books_counter.h"
#include "characters/chapters/chapter_controller.h"
#include "config/config_controller.h"
#include "core/device_detector.h"
#include "core/extensions/vector_extensions.h"
#include "effects/effects_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/board/play_area.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/boosters/boosters_controller.h"
#include "gameplay/themes/gameplay_theme_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "progression/score/score_system_controller.h"
#include "progression/skill/dynamic_difficulty_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "progression/upgrades/upgrade_configs.h"
#include "tutorial/ftue_controller.h"
#include "ui/widgets/canvas_utilities.h"

namespace Pellmar::Gameplay {
namespace {

constexpr int ConstructionSteps = 10;
constexpr float ConstructionStepSeconds = 0.01F;
constexpr float GravitySeconds = 2;

constexpr int TutorialGridSize = 3;
constexpr float TutorialSpacing = 4;
constexpr float TutorialRowRise = 0.1F;
constexpr float HeapSpacing = 2.3F;
/// On the reference screen.
constexpr float HeapColumns = 4;
constexpr float HeapRows = 5;

GameplayController& Board() {
  return *GameplayController::Instance();
}

BoundReferencesController& Walls() {
  return *BoundReferencesController::Instance();
}

// Tablets keep the reference 4 columns; other screens scale them by width and round down, so a
// screen 0.8 times as wide as the reference gets 3. The lower bound of 1 matters because the
// result is a divisor in CalculateItemSpawnPositions.
int HeapColumnCount() {
  const bool is_tablet = DeviceDetector::GetDeviceType() == DeviceType::Tablet;
  const float width = is_tablet ? 1 : Screen::Size().x / MultiResolution::REFERENCE_RESOLUTION.x;
  return std::max(static_cast<int>(HeapColumns * width), 1);
}

// Also a divisor in CalculateItemSpawnPositions, hence the same lower bound of 1.
int HeapRowCount() {
  return std::max(static_cast<int>(HeapRows * MultiResolution::ScaleFactor()), 1);
}

/// The place of one of `count` evenly spaced things that are centred on 0.
float Centered(int index, int count, float spacing) {
  // With 4 things 2.3 apart, index 0 lands on (0 - 1.5) * 2.3 = -3.45 and index 3 on 3.45. The
  // cast comes before the halving so that an even count keeps its half step.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

}  // namespace

Ref<Node> LevelController::SpawnPoint() const {
  return Walls().SpawnPoint();
}
Ref<Node> LevelController::TopWall() const {
  return Walls().TopBounds();
}
Ref<Node> LevelController::BotomWall() const {
  return Walls().BottomBounds();
}
Ref<Node> LevelController::RightWall() const {
  return Walls().RightBounds();
}
Ref<Node> LevelController::LeftWall() const {
  return Walls().LeftBounds();
}
Ref<Node> LevelController::Floor() const {
  return Walls().Floor();
}

// Fills a grid column by column, then row by row, then in layers. With 4 columns and 5 rows, index
// 27 gives column 3, row 6 % 5 = 1 and layer 1. Of `center` just z is used: columns are centred on
// x = 0, and the height comes from the floor or the spawn point.
std::vector<Vec3> LevelController::CalculateItemSpawnPositions(int number_of_items, Vec3 center, float length,
                                                               bool ftue) const {
  const int columns = ftue ? TutorialGridSize : HeapColumnCount();
  const int rows = ftue ? TutorialGridSize : HeapRowCount();
  std::vector<Vec3> positions;
  for (int index = 0; index < number_of_items; ++index) {
    const int column = index % columns;
    const int row = index / columns % rows;
    const int layer = index / (columns * rows);
    if (ftue) {
      // The tutorial grid ignores the layer, so its 3 by 3 places are distinct for 9 items at
      // most; a tenth would start where the first one does.
      const float y = Floor()->Position().y + FloorOffset + TutorialRowRise * static_cast<float>(row);
      positions.emplace_back(Centered(column, columns, TutorialSpacing), y, Centered(row, rows, TutorialSpacing));
    } else {
      const float y = SpawnPoint()->Position().y + HeapSpacing * static_cast<float>(layer);
      // The rows share out `length`, which leaves half a row free at both ends: a length of 10
      // with 5 rows puts them at -4, -2, 0, 2 and 4 around the centre.
      const float z = center.z + Centered(row, rows, length / static_cast<float>(rows));
      positions.emplace_back(Centered(column, columns, HeapSpacing), y, z);
    }
  }
  return positions;
}

// Prepares the models a level will need before it is loaded, by walking the same records with the
// same skill filter and theme choice as ConstructLevel and SpawnItem. If either choice changes
// there, it has to change here too, or the wrong models are prepared.
void LevelController::PrepareLevel(const LevelKey& level) {
  // The results are dropped; the access itself is what counts, and it comes before the early
  // returns so that it happens for infinite levels as well.
  BooksCounterController::Instance();
  Progression::ScoreSystemController::Instance();
  // Infinite levels have no stored data to look up, since ResolveLevelData generates them. During
  // loading ConstructLevel is already spawning, so preparing would come too late.
  if (level.PackID == LevelPacksModel::INFINITE_ID || phase_ == LevelPhase::Loading) return;
  const LevelData* data = LevelPacksModel::Instance()->GetLevel(level.PackID, level.LevelID);
  if (data == nullptr) return;
  // Asked afresh, because current_player_skill_ is not updated until LoadLevel runs.
  const PlayerSkill skill = Progression::DynamicDifficultyController::Instance()->PlayerSkill();
  const bool dark = GameplayThemeController::Instance()->IsDark();
  for (const ItemsData::Item& record : data->Items) {
    if (!ShouldSpawnBasedOnPlayerSkill(record.SkillLevel, skill)) continue;
    const ItemsData::ItemLook look = ItemsData().GetItemData(record.ID, record.Category);
    // Items without a dark look fall back to their regular template.
    const Template<>& source = dark && look.DarkModeItemTemplate ? look.DarkModeItemTemplate : look.ItemTemplate;
    if (!source) continue;
    if (const std::shared_ptr<NodePlan> plan = Assets::TryLoad<NodePlan>(source.Path()))
      MeshRenderer::PrepareModels(*plan);
  }
}

// Runs alongside the intro and the goal reveal, so it takes its arguments by value: a reference
// could dangle once the routine is suspended. It leaves the items invisible for ShowItems to
// reveal.
Routine LevelController::ConstructLevel(LevelKey level, LevelData level_data) {
  Board().ResetItemsOnGameBoard();
  const bool is_first_level = LevelPacksModel::Instance()->IsFirstLevel(level);
  const int total = level_data.TotalItemCount();
  const float length = SpawnAreaLength() + (is_first_level ? FTUEMargin : 0);
  current_spawn_points_ = CalculateItemSpawnPositions(total, SpawnPoint()->Position(), length, is_first_level);
  // Units of one record take consecutive points, so without the shuffle equal items would lie next
  // to each other. The first level keeps the grid order.
  if (!is_first_level) VectorExtensions::RandomizeElements(current_spawn_points_);

  // Spreads the spawning over several frames. For 47 items this is 4 per step, with a pause after
  // the 4th, 8th and so on up to the 44th. Fewer than 10 items form a single step, as the division
  // would otherwise give 0 and break the modulo below.
  const int items_per_step = total >= ConstructionSteps ? total / ConstructionSteps : total;
  int spawned = 0;
  for (const ItemsData::Item& record : level_data.Items) {
    // A generated level has already been given the player's skill in ResolveLevelData, so it is
    // not filtered a second time.
    if (!IsInfinite() && !ShouldSpawnBasedOnPlayerSkill(record.SkillLevel, current_player_skill_)) continue;
    for (int unit = 0; unit < record.Count; ++unit) {
      const Ref<Item> item = SpawnItem(record, current_spawn_points_[spawned], is_first_level);
      // The remaining units of the record would fail for the same missing template, so the loop
      // moves on to the next record. `spawned` has not advanced, and that record takes over the
      // free point.
      if (!item) break;
      item->MakeInvisible();
      if (++spawned % items_per_step == 0) co_await Seconds(ConstructionStepSeconds);
    }
  }
  Model::ForgetPrepared();
}

// Good players get records of any rating, Bad players just the Average ones, and the players in
// between whatever is not rated Good. Load hands this same function to the objectives, so that
// goals and spawned items follow one rule.
bool LevelController::ShouldSpawnBasedOnPlayerSkill(SkillLevel item_skill, PlayerSkill player_skill) {
  // Records rated `Average` are the core of a level; those rated `Bad` are the first to be spared.
  if (player_skill == PlayerSkill::Bad) return item_skill == SkillLevel::Average;
  return player_skill == PlayerSkill::Good || item_skill != SkillLevel::Good;
}

// Resolves the look of a record and leaves the spawning to the template overload, whose naming it
// then corrects. Returns null if the record has no regular template, even if it has a dark one.
Ref<Item> LevelController::SpawnItem(const ItemsData::Item& record, Vec3 position, bool ftue) {
  const ItemsData::ItemLook look = ItemsData().GetItemData(record.ID, record.Category);
  if (!look.ItemTemplate) return nullptr;
  const bool dark = look.DarkModeItemTemplate && GameplayThemeController::Instance()->IsDark();
  const Ref<Item> item =
      SpawnItem(dark ? look.DarkModeItemTemplate : look.ItemTemplate, position, ftue, record.Type, record.Category);
  // The regular template names the item in the dark theme too. Matching compares IDs, so these
  // must not depend on the theme.
  item->ID = look.ItemTemplate.Name();
  // The overload has just added the template's name to the list. That last entry is replaced by
  // the record's ID, which has to happen before anything else is spawned.
  Model.SpawnedItemNames.back() = record.ID;
  return item;
}

// The other overloads end up here, so this is where an item gets registered with both the board
// and the model. Tutorial items stand unrotated and get their own scale; others start with a
// random rotation.
Ref<Item> LevelController::SpawnItem(const Template<>& source, Vec3 position, bool ftue, ItemType type,
                                     ItemCategory category) {
  if (!source) return nullptr;
  const Ref<Item> item =
      Template<Item>(source).Instantiate(position, ftue ? NoRotation : Random::Shared().Rotation(), GameWorld);
  if (ftue) item->GetNode().SetLocalScale(FTUEItemsScale);
  item->ID = source.Name();
  item->Category = category;
  item->Type = type;
  Board().AddItemToGameBoard(item);
  Model.AddSpawnedItemName(item->ID);
  return item;
}

Ref<Item> LevelController::SpawnItem(const std::string& name, const ItemsData::Item& record, Vec3 position, bool ftue,
                                     const Asset<Engine::Model>& mesh, const Asset<Sprite>& texture) {
  const Ref<Item> item = SpawnItem(record, position, ftue);
  if (!item) return nullptr;
  item->SetID(name);
  // The template must have a MeshRenderer among its children, as the result is used unchecked. The
  // collider is optional.
  const Ref<MeshRenderer> renderer = item->GetInChildren<MeshRenderer>();
  renderer->Model = mesh;
  renderer->Material.MainTexture = texture;
  if (const Ref<MeshCollider> collider = item->GetInChildren<MeshCollider>()) {
    // A collider takes its shape when it is enabled.
    collider->SetEnabled(false);
    collider->Model = mesh;
    collider->SetEnabled(true);
  }
  return item;
}

// Spawns up to `count` items on the points from `first_point` on and returns how many there were,
// so that a caller can continue behind them. With 30 points, a first point of 28 and a count of 5,
// it spawns 2. An empty template gives 0.
int LevelController::SpawnEventItems(const Template<>& source, int count, ItemType type, ItemCategory category,
                                     const std::string& id, int first_point) {
  // A first point beyond the end would make this negative, and std::clamp needs an upper bound
  // that is not below the lower one.
  const int points = std::max(0, static_cast<int>(current_spawn_points_.size()) - first_point);
  count = source ? std::clamp(count, 0, points) : 0;
  for (int index = 0; index < count; ++index) {
    SpawnItem(source, current_spawn_points_[first_point + index], false, type, category)->SetID(id).DoBright();
  }
  return count;
}

void LevelController::SpawnRecurringEventItems() {
  using RecurringEvents::GarageSale::GarageSaleController;
  // Emptied before the unlock checks, so that an event that is locked or not ready does not keep
  // the counts of the last level.
  CurrentGarageEventItems = {};
  CurrentSeasonalEventItems = {};
  const GarageSaleController& sale = *GarageSaleController::Instance();
  int used = 0;
  if (sale.EventsUnlocked()) {
    for (const std::string& id : sale.ReadyEvents()) {
      // Stores the count for this event and advances the shared offset in one go. If two sales
      // spawn 3 and 2 lamps, the seasonal items begin at point 5.
      used += CurrentGarageEventItems[id] =
          SpawnEventItems(GarageSaleController::GetEventObject(), sale.ObjectsToSpawn(id, CurrentLevelDifficulty()),
                          ItemType::None, ItemCategory::Event, "EV_GarageSale_" + id, used);
    }
  }
  const auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  if (!seasonal.EventsUnlocked()) return;
  // After the lamps, so that no two event items start in one place.
  for (const std::string& id : seasonal.ReadyEvents()) {
    const int spawned = SpawnEventItems(seasonal.GetEventObject(id), seasonal.ObjectsToSpawn(id), ItemType::Extra,
                                        ItemCategory::Event, "EV_Seasonal_" + id, used);
    CurrentSeasonalEventItems[id] = spawned;
    used += spawned;
  }
}

void LevelController::SpawnBoxTowerItems() {
  using Tower = BoxTower::BoxTowerController;
  const bool wanted = Tower::Unlocked() && Tower::ContestLive() && Tower::SupportCraftingFTUE();
  const int boards = wanted ? Tower::GetLevelBoards(CurrentLevelDifficulty()) : 0;
  // Assigned even when no boards are wanted, so that the count of the last level does not linger.
  CurrentBoardsCount =
      SpawnEventItems(Tower::GetBoardItem(), boards, ItemType::None, ItemCategory::BoxTower, "BT_Board");
}

void LevelController::SpawnSpecialItems(const LevelKey& level, const LevelData& level_data) {
  const int pack_index = LevelPacksHelper::ToIndex(level.PackID);
  const int points = static_cast<int>(current_spawn_points_.size());
  for (int index = 0; index < std::min(level_data.SpecialItemCount, points); ++index) {
    const ItemsData::Item book{.ID = Config<Progression::UpgradeConfigs>().RandomSpecialItemIDInRange(pack_index),
                               .Category = ItemCategory::Special,
                               .Type = ItemType::Extra};
    // Takes points from both ends in turn: with 10 points the first four books go to 9, 1, 7 and
    // 3.
    const Ref<Item> item = SpawnItem(book, current_spawn_points_[index % 2 == 0 ? points - 1 - index : index], false);
    if (!item) continue;
    EffectsController::Instance()->ShowEffect(EffectType::SpecialGlow, item->GetNode().Position(),
                                              {.Placing = EffectPlacing::Parent, .Parent = item->GetNode()});
  }
}

// Expects the finished board, since just the items that are on it now are revealed and spun. Event
// items and power-ups are spawned afterwards and get no torque from here.
void LevelController::ShowItems(bool is_first_level) {
  // The same heap falls the same way whatever came before it: the frames' phase against the steps, or the bodies
  // that the world held.
  Clock::RestartPhysicsSteps();
  Physics::Renew();
  // Set directly because the tween starts after a delay, and this is the gravity that holds until
  // then. The tween is bound to level_span_, so clearing the world ends it.
  Physics::SetGravity(InitialGravity);
  Tweens::Value(level_span_.Watch(), InitialGravity, RegularGravity, GravitySeconds, &Physics::SetGravity)
      .Delayed(TimeToNormalGravity);
  for (const Ref<Item>& item : Board().ItemsOnBoard()) {
    item->MakeVisible(!is_first_level);
    // The axis is not normalised: its length, up to 1, scales the torque. A length of 0.5 with a
    // factor of 1000 gives 500.
    const Vec3 axis = Random::Shared().InsideUnitSphere();
    item->ApplyTorque(axis * Random::Range(100.0F, 2000.0F));
  }
}

// Drops the rewards one group after another: the boosters' own reveal, then the streak, then the
// neighbour's help. level_power_ups_spawned_ turns true at the very end, so it stays false while
// something is still due to drop.
Routine LevelController::TrySpawnLevelPowerUps() {
  co_await Until([] { return CanSpawnBoosters(); });
  if (BoostersController::Instance()->PlayRevealAnimation()) {
    co_await Until([] { return BoostersController::Instance()->IsRevealAnimationFinished(); });
  }
  const Progression::StreakCrownController& crown = *Progression::StreakCrownController::Instance();
  // A started crown counts in full: a streak of 1.5 gives 2 crowns.
  if (crown.HasStreak()) co_await DropStreakBoosters(static_cast<int>(std::ceil(crown.Streak())));
  if (Offers::NeighborHelpController::Instance()->UseHelp()) co_await DropNeighborHelp();
  level_power_ups_spawned_ = true;
}

Routine LevelController::DropNeighborHelp() {
  constexpr std::array Set{"PO_Magnet", "PO_Undo", "PO_Freeze", "PO_Shuffle"};
  co_await Seconds(NeighborHelpDelay);
  for (int set = 0; set < Offers::NeighborHelpController::NumPowerUps(); ++set) {
    for (const char* id : Set) {
      // This compares pointers, not text, which is enough to recognise the first element of the
      // array. The first item of a set drops without a pause, so the wait applies between the
      // items of one set.
      if (id != Set.front()) co_await Seconds(NeighborHelpItemDelay);
      DropPowerUp(id);
      AudioManager::PlaySFX(AudioConsts::GAMEPLAY_PICKUP_BOOSTER);
    }
  }
}

Routine LevelController::DropStreakBoosters(int crowns) {
  co_await Seconds(CrownInitialDelay);
  AudioManager::PlaySFX(AudioConsts::UI_STREAK_BOOSTER_DROP);
  // The number of crowns is part of the effect's name, so an effect has to exist for each count a
  // streak can reach.
  EffectsController::Instance()->ShowEffect(fmt::format("B_Explode_{}", crowns), SpawnPoint()->Position(),
                                            {.Placing = EffectPlacing::World_Overlay});
  co_await Seconds(CrownVFXToSpawnDelay);
  // Two boosters per crown, so 3 crowns drop 6 items.
  for (int crown = 0; crown < crowns; ++crown) {
    DropPowerUp("BO_RemoveItems");
    DropPowerUp("BO_ExtraTime");
  }
}

bool LevelController::CanSpawnBoosters() {
  return !ChapterController::Instance()->IsShowing() && !FTUE::FTUEController::Instance()->IsAnyFTUEShowing();
}

// Uses the spawn point itself and not current_spawn_points_, so it does not compete with the
// level's items for places. An ID without a template drops nothing.
void LevelController::DropPowerUp(const std::string& id) {
  const Ref<Item> item = SpawnItem({.ID = id, .Category = ItemCategory::PowerUp}, SpawnPoint()->Position(), false);
  if (!item) return;
  ApplyOutwardForce(*item->Rigidbody());
  item->DoBright();
}

// Pushes the body sideways by setting off an explosion next to it at the same height. The centre
// lies less than 3 units away and thus well inside the radius of 20; the body flies to the
// opposite side.
void LevelController::ApplyOutwardForce(RigidBody& body) {
  constexpr float Force = 500;
  constexpr float Radius = 20;
  const Vec2 direction = Random::Shared().InsideUnitCircle();
  const Vec3 offset = Vec3(direction.x, 0, direction.y) * Random::Range(2.0F, 3.0F);
  body.AddExplosionForce(Force, body.GetNode().Position() + (Random::Value() > 0.5F ? offset : -offset), Radius);
}

// Puts items back into the world after the tray was cleared; OnEnable connects it to that event.
// Null entries are skipped.
void LevelController::ResetItems(const std::vector<Ref<Item>>& items) {
  for (const Ref<Item>& item : items) {
    if (!item) continue;
    Node& node = item->GetNode();
    node.SetPosition({Random::Range(-5.0F, 5.0F), Random::Range(-3.0F, 3.0F), 0});
    // The parent comes before the scale, as a local scale is relative to the parent.
    node.SetParent(GameWorld);
    node.SetLocalScale(1);
    item->Reset();
  }
}

// The span is renewed first, so that routines and tweens of the old level stop before the items
// they work on are gone.
void LevelController::ClearGameWorld() {
  level_span_.Renew();
  Model.ClearSpawnedItems();
  Board().StopLevelRoutines();
  Board().SetHoveredSelectable(nullptr);
  Board().ResetItemsOnGameBoard();
  for (const Ref<Node>& child : GameWorld->Children()) {
    // Other children of the world, those that cannot be selected, stay in place.
    if (child->Get<ISelect>()) child->Destroy();
  }
}

// The z range is lopsided: with a base range of 2, x lies between -2 and 2 but z between -1 and 2.
Vec3 LevelController::GetItemSpawnOffsetXZ() const {
  return {Random::Range(-ItemSpawnBaseRange, ItemSpawnBaseRange), 0,
          Random::Range(-ItemSpawnBaseRange / 2, ItemSpawnBaseRange)};
}

float LevelController::DistanceToSpwanPoint(const Item& item) const {
  return glm::distance(item.GetNode().Position(), SpawnPoint()->Position());
}

}  // namespace Pellmar::Gameplay

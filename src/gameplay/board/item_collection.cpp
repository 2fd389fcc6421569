/*
 * Decides by category what becomes of a tapped item. TryCollectSelectable tells the object that it
 * was collected, and TryCollectItem sends an item down one path: common items enter the tray and
 * may match, special ones fly to the books counter, power-ups are used on the spot, and event and
 * box tower items raise a count for the level. A path that accepts the item takes it out of Model;
 * one that refuses it leaves it there. TryMagnetCollect is a second way in, for a whole group at
 * once.
 */
#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/books_counter.h"
#include "core/coroutine_manager.h"
#include "core/extensions/string_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "effects/effects_controller.h"
#include "effects/particle_effects.h"
#include "engine/particles/particle_target.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/powerups/effects/pick_ups.h"
#include "gameplay/powerups/power_up_configs.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/score/score_system_controller.h"
#include "progression/upgrades/upgrade_progression_system_controller.h"

namespace Pellmar::Gameplay {
namespace {

// In seconds, counted from the end of the book's flight.
constexpr float SpecialItemLinger = 2;
constexpr float ComboPause = 1;

Progression::ComboBarController& Combo() {
  return *Progression::ComboBarController::Instance();
}

CollectionTrayController& Tray() {
  return *CollectionTrayController::Instance();
}

void PlayTap(HapticPreset haptic) {
  AudioManager::PlaySFX(AudioConsts::TAP_OBJECT());
  HapticsController::PlayVibration(haptic);
}

/// Of an id such as "EV_Seasonal_Spring"; empty when it has no such field.
std::string IdField(const Item& item, size_t index) {
  // The example splits into "EV", "Seasonal" and "Spring" as fields 0, 1 and 2. An event id must
  // therefore hold no underscore itself: "Late_Spring" would come back as "Late".
  const std::vector<std::string> fields = StringExtensions::ToListOfStrings(item.ID, {"_"});
  return index < fields.size() ? fields[index] : "";
}

Vec2 BooksCounterPoint() {
  const Ref<BooksCounterView> counter = Scenes::Find<BooksCounterView>();
  // Without a counter in the scenes the flight still needs a goal, and takes the screen corner
  // given by the full width and height.
  return counter ? counter->Get<ParticleTarget>()->ScreenPoint() : Screen::Size();
}

}  // namespace

// Selectables that are not items get the Collected() call and nothing more here.
void GameplayController::TryCollectSelectable(const Ref<ISelect>& selectable) {
  selectable->Collected();
  if (const Ref<Item> item = selectable.As<Item>()) TryCollectItem(item);
}

void GameplayController::TryCollectItem(const Ref<Item>& item) {
  // Counted before the outcome is known, so a tap that the tray refuses or that ends in Reset
  // counts too, and OnMoveDone follows it just the same.
  ++items_collected_;
  if (item == FTUEItem) FTUEItem = nullptr;
  switch (item->Category) {
    case ItemCategory::Special:
      SpecialItemCollected(item);
      Combo().PauseBar(ComboPause);
      break;
    case ItemCategory::PowerUp:
      PowerUpCollected(item);
      break;
    case ItemCategory::Event:
      EventItemCollected(item);
      Combo().PauseBar(ComboPause);
      break;
    case ItemCategory::BoxTower:
      BoxTowerItemCollected(item);
      Combo().PauseBar(ComboPause);
      break;
    default:
      CommonItemCollected(item);
  }
  OnMoveDone();
}

void GameplayController::CommonItemCollected(const Ref<Item>& item) {
  // Leaves before the sound, the goal effect and the removal, so a refused item stays in Model.
  if (!Tray().Collect(item, ItemCollectionTime)) return;
  PlayTap(HapticPreset::LightImpact);
  GoalEffect(*item);
  Model.RemoveItem(item);
  // Comes after the item has entered the tray, since it may be the one that completes the match.
  TryMatch(item->ID, ItemCollectionTime);
  // The vacancy is read after the match has had its turn. The exchange stands behind the &&, so
  // the flag is set only when exactly one holder is vacant, and the cue then stays silent until
  // OnLevelBeginLoad clears the flag.
  if (Tray().VacantItemHolderCount() == 1 && !std::exchange(PlayedOutOfSpace, true))
    AudioManager::PlaySFX(AudioConsts::SPACE_RUNNING_OUT_CUE);
}

// Expects a tray with room for the whole group, as the answer of Collect is not read, and takes
// the id for the match from the first item alone. It raises neither items_collected_ nor
// OnMoveDone, so a magnet is no move of the player.
void GameplayController::TryMagnetCollect(const ItemList& items, float items_tween_time) {
  if (items.empty()) return;
  const std::string id = items.front()->ID;
  // The caller may pass Model's own list, which RemoveItem would shrink during the walk; hence the
  // copy.
  for (const Ref<Item>& item : ItemList(items)) {
    item->Collected();
    Tray().Collect(item, items_tween_time);
    GoalEffect(*item);
    Model.RemoveItem(item);
  }
  Tray().PlayMagnetEffect(id);
  // Tried once, after the whole group has been handed to the tray, rather than after each item.
  TryMatch(id, items_tween_time);
}

void GameplayController::TryMatch(const std::string& item_id, float tween_time) {
  if (Tray().MatchItems(item_id, tween_time)) Combo().BankMatch();
}

// Shows something only for a goal item whose id has a card in the goal tray.
void GameplayController::GoalEffect(const Item& item) const {
  if (item.Type != ItemType::Goal) return;
  const Ref<GoalCardView> card = GoalCardTrayController::Instance()->GetGoalCardView(item.ID);
  if (!card) return;
  const Vec3 position = item.GetNode().Position();
  const Vec3 start =
      position + VectorExtensions::PerspectiveAxisTransformation(*Camera::Main(), position, GoalEffectOffset);
  // Only the yaw is kept, so the effect turns toward the card about the vertical axis without
  // tilting.
  const float yaw = ToEuler(LookRotation(card->GetNode().Position() - start)).y;
  const Ref<Effect> effect = EffectsController::Instance()->ShowEffect(
      EffectType::GoalParticle, start, {.Placing = EffectPlacing::World_Overlay, .Rotation = Vec3(0, yaw, 0)});
  effect.As<GoalParticlesEffect>()->ShootParticles(item.ID, card->ForceField, card->ParticlesTrigger);
}

// Progress and score are booked at the tap and do not depend on the flight being completed; the
// books counter alone waits for the landing.
void GameplayController::SpecialItemCollected(const Ref<Item>& item) {
  Model.RemoveItem(item);
  Progression::UpgradeProgressionSystemController::Instance()->Model().SetSpecialItemCollected(item->ID, 1);
  Progression::ScoreSystemController::Instance()->UpdateScore(item->ID, item->Type, item->Category);
  AudioManager::PlaySFX(AudioConsts::TAP_OBJECT_SPECIAL);
  EffectsController::Instance()->ShowEffect(EffectType::GlowOut, item->GetNode().Position(),
                                            {.Placing = EffectPlacing::World_Overlay});
  item->HideShadow();
  SpecialItemTween(item);
}

void GameplayController::SpecialItemTween(const Ref<Item>& item) {
  const Ref<Node> node = item->GetNode();
  const Camera& camera = *Camera::Main();
  const Vec3 raised =
      node->Position() + VectorExtensions::PerspectiveAxisTransformation(camera, node->Position(), InitialTweenJump);
  // Worked out once, at the tap, so a counter that moves later is not followed.
  const Vec3 target = camera.ScreenToWorld({BooksCounterPoint(), SpecialItemDistance});
  // Reads the position when it is called, after the rise and the rest, and not at the tap.
  const auto show_trail = [node] {
    EffectsController::Instance()->ShowEffect(EffectType::BookTrail, node->Position(),
                                              {.Placing = EffectPlacing::Parent, .Parent = node});
  };
  // With the default times the rise takes 0.25 seconds, the rest 0.1 and the flight 2, so the book
  // lands after 2.35 seconds. The turn belongs to the rise, and the shrinking and facing to the
  // flight.
  Tweens::Sequence(node)
      .Append(Tweens::Rotate(node, NoRotation, InitialTweenJumpTime))
      .Join(Tweens::Move(node, raised, InitialTweenJumpTime))
      .Wait(SpecialStaticDelay)
      .Call(show_trail)
      .Append(Tweens::Jump(node, target, SpecialItemJumpPower, SpecialTweenTime))
      .Join(Tweens::Scale(node, SpecialItemScaleDown, SpecialTweenTime))
      .Join(Tweens::LookAt(node, target, SpecialTweenTime, Tweens::Turn::AboutY))
      .Eased(Ease::InQuad)
      .Until(this)
      .OnComplete([this, item] { OnSpecialItemCollected(item); });
}

void GameplayController::OnSpecialItemCollected(const Ref<Item>& item) {
  BooksCounterController::Instance()->SpecialItemCollected();
  // It stays for its trail to fade.
  item->MakeInvisible();
  DelayedCallsManager::WaitForSeconds([item] { item->GetNode().Destroy(); }, SpecialItemLinger, item);
}

void GameplayController::PowerUpCollected(const Ref<Item>& item) {
  const PowerUpType type = PowerUpsHelper::ToPowerUp(item->ID);
  const Vec3 position = item->GetNode().Position();
  // A pick-up that cannot be used is put back and stays in Model; effect, sound and removal belong
  // to a successful use only.
  if (!TryUsePickUp(type, position)) return item->Reset();
  EffectsController::Instance()->ShowEffect(fmt::format("{}_{}", PowerUpsHelper::IsBooster(type) ? 'B' : 'P', type),
                                            position);
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_PICKUP_BOOSTER);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  Model.RemoveItem(item);
  item->GetNode().Destroy();
}

void GameplayController::EventItemCollected(const Ref<Item>& item) {
  const std::string kind = IdField(*item, 1);
  const std::string event_id = IdField(*item, 2);
  // Other kinds are turned away before any sound or count, so the else branches below can only
  // mean a garage sale.
  if (kind != "Seasonal" && kind != "GarageSale") return item->Reset();
  PlayTap(HapticPreset::LightImpact);
  Template<Effect> effect;
  if (kind == "Seasonal") {
    auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
    // Counts for this level only; BankLevelObjects carries it into the saved total.
    seasonal.CollectLevelObject(event_id);
    effect = seasonal.GetVFX();
  } else {
    auto& sale = *RecurringEvents::GarageSale::GarageSaleController::Instance();
    sale.CollectLevelLamps(event_id, 1);
    effect = sale.GetVFX();
  }
  // An event without an effect of its own gets the general one. No match is tried for these items,
  // unlike common ones.
  Tray().CollectExtraItem(
      item, ItemCollectionTime, effect ? effect : Template<Effect>("VFX/EventItem_Collect"),
      kind == "Seasonal" ? AudioConsts::GAMEPLAY_PICKUP_EVENT : AudioConsts::GAMEPLAY_GARAGE_SALE_TAP_LAMP);
  Model.RemoveItem(item);
}

void GameplayController::BoxTowerItemCollected(const Ref<Item>& item) {
  // Only field 1 of the id is read, and anything but a board is put back before a sound or a
  // count.
  if (IdField(*item, 1) != "Board") return item->Reset();
  PlayTap(HapticPreset::MediumImpact);
  BoxTower::BoxTowerController::Instance()->CollectLevelBoard(1);
  const Template<Effect> effect(BoxTower::BoxTowerController::GetBoardEffect());
  Tray().CollectExtraItem(item, ItemCollectionTime, effect, AudioConsts::GAMEPLAY_PICKUP_EVENT);
  Model.RemoveItem(item);
}

}  // namespace Pellmar::Gameplay

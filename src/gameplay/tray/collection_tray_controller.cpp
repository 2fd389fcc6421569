/*
 * Applies the tray's rules to the model at once and lets the view catch up. A collect, match,
 * removal or undo first changes the model, then raises events, and has the view refreshed now or
 * after a delay that leaves time for running animations. LoadTheme must have made a view before
 * Initialize fills it with holders, and a level needs Initialize before items can be collected.
 * Items of a cleared tray leave the model immediately but wait in a list of their own until they
 * are put back on the board.
 */
#include "gameplay/tray/collection_tray_controller.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/vector_extensions.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/board/play_area.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/tray/collection_tray_model.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(CollectionTrayController)

namespace {

constexpr float BoosterRefreshDelay = 1;
constexpr float BoosterRefreshSeconds = 0.25F;
constexpr float UndoGrowSeconds = 0.5F;
constexpr int MaxUndoTorque = 100;
constexpr float ReturnSeconds = 0.15F;
/// A returning item starts this much nearer to the camera, so that it is clear of the tray before it falls past it.
constexpr float HeadStart = 7;

/// Above the middle of the heap.
Vec3 RandomReturnPoint() {
  return {Random::Range(-2, 3), Random::Range(-80, -75), Random::Range(-2, 3)};
}

Vec3 RandomUndoTorque() {
  return {Random::Range(0, MaxUndoTorque), Random::Range(0, MaxUndoTorque), Random::Range(0, MaxUndoTorque)};
}

}  // namespace

void CollectionTrayController::OnEnable() {
  Listen(LevelController::OnLevelLoaded, &Self::ShowTray);
  Listen(TabController::TabShowing, &Self::TabShowing);
}

CollectionTrayController::CollectionTrayController() : Model(std::make_unique<CollectionTrayModel>()) {}

// Defined here because unique_ptr needs the complete CollectionTrayModel to delete it, and the
// header does not include that type itself.
CollectionTrayController::~CollectionTrayController() = default;

const ItemList& CollectionTrayController::Items() const {
  return Model->Items();
}

int CollectionTrayController::VacantItemHolderCount() const {
  return Model->VacantItemHolderCount();
}

Ref<ItemHolderView> CollectionTrayController::GetItemHolder(const Ref<Item>& item) const {
  return Model->HolderOf(item);
}

void CollectionTrayController::TabShowing(TabType tab) {
  if (tab != TabType::Game) HideTray();
}

// The new view has no holders in the model yet; Initialize has to follow before anything can be
// collected.
void CollectionTrayController::LoadTheme(const Template<CollectionTrayView>& source) {
  *Model = {};
  if (View) View->GetNode().Destroy();
  View = source.Instantiate(GetNode());
}

void CollectionTrayController::Initialize() {
  GameWorld = Scenes::Find<Pellmar::GameWorld>(Search::All)->GetNode();
  // Stops a return still running from the last level, whose waiting items are then forgotten and
  // not put on the new board.
  StopAllRoutines();
  returning_.clear();
  *Model = {};
  View->Initialize(*Model, ItemHolderCount);
  View->SetState(TrayState::Normal);
  StopOutOfSpaceEffect();
}

Ref<ItemHolderView> CollectionTrayController::GetCenterItemHolder(const std::string& item_id) const {
  const auto first = std::ranges::find(Items(), item_id, &Item::ID);
  // Equal items lie side by side, so the one after the first is the middle of three: in A B B B
  // the first B is at 1 and the result is holder 2. A first item in the last holder gives an empty
  // result.
  return first != Items().end() ? Model->ItemHolder(static_cast<int>(first - Items().begin()) + 1) : nullptr;
}

bool CollectionTrayController::Collect(const Ref<Item>& item, float tween_time) {
  // Items that still wait to return would stand in its way, and their goal cards have not counted them back yet.
  ReturnClearedItems();
  if (!Model->AddItem(item)) return false;
  // The newcomer may have pushed others to the right, and this one call moves them all.
  View->Refresh(*Model, tween_time);
  OnItemsChanged();
  item->HideShadow();
  OnCollected(item->ID);
  return true;
}

bool CollectionTrayController::MatchItems(const std::string& item_id, float tween_time) {
  const ItemList matched = Model->MatchItems(item_id);
  if (matched.empty()) return false;
  // Must be looked up before the removal below, after which the matched items have no holder.
  // Index 1 is the middle one of the three.
  const Ref<ItemHolderView> anchor = GetItemHolder(matched[1]);
  OnItemsMatched(matched);
  const auto play_effects = [this, matched, anchor] {
    AudioManager::PlaySFX(AudioConsts::COMBO());
    View->PlayMatchItemTween(matched, anchor, MatchItemTweenTime, MatchItemScaleTime);
  };
  // The holders and their items go together, when the next level loads.
  DelayedCallsManager::WaitForSeconds(play_effects, tween_time, anchor);
  // The holders are free for new items from here on, although the matched ones are still seen
  // flying together. The delayed effect works on its own copy of the list.
  RemoveItems(item_id, tween_time);
  return true;
}

ItemList CollectionTrayController::RemoveItems(const std::string& item_id, float tween_time) {
  ItemList removed = Model->RemoveItems(item_id);
  if (removed.empty()) return removed;
  OnItemsChanged();
  // The gap closes only after the last item has landed and the three have met. With a match time
  // of 2 and a tween_time of 0.3, the others start to slide after 2.3 seconds and take 2 seconds.
  RefreshAfter(MatchItemTweenTime + tween_time, MatchItemTweenTime);
  return removed;
}

ItemList CollectionTrayController::RemoveItemsByBooster(const std::string& id) {
  ItemList removed = Model->RemoveItems(id);
  if (!removed.empty()) RefreshAfter(BoosterRefreshDelay, BoosterRefreshSeconds);
  return removed;
}

void CollectionTrayController::CollectExtraItem(const Ref<Item>& item, float tween_time, const Template<Effect>& effect,
                                                const std::string& sfx_key) {
  // The result is ignored: with a full tray the item gets no flight, but it still vanishes with
  // its effect after the same time.
  Collect(item, tween_time);
  const auto vanish = [item, effect, sfx_key] {
    AudioManager::PlaySFX(sfx_key);
    HapticsController::PlayVibration(HapticPreset::MediumImpact);
    CollectionTrayView::PlayCollectEventItem(item, effect);
  };
  DelayedCallsManager::WaitForSeconds(vanish, tween_time, item);
  // Taken out of the model in the same call, so it blocks a holder for no longer than that, while
  // its flight goes on. Listeners hear the count rise and fall again.
  Model->RemoveItem(item);
  OnItemsChanged();
  RefreshAfter(tween_time, tween_time);
}

void CollectionTrayController::UndoLastCollect(float undo_force) {
  const Ref<Item> item = Model->GetLastItem();
  if (!item) return;
  // Needs the item's holder, so it comes before the removal.
  PlayUndoEffects(*GetItemHolder(item));
  Model->RemoveLastItem();
  OnItemsChanged();
  // Taking the rightmost item shifts no other, but a gap from an earlier removal may still await
  // its delayed refresh; the zero duration closes it now.
  View->Refresh(*Model, 0);
  PutBackOnBoard(item, item->Type == ItemType::Goal);

  const Ref<Node> node = item->GetNode();
  // The direction is normalized, so undo_force alone sets the strength, whatever the distance. It
  // is measured from where PutBackOnBoard has left the item.
  item->Rigidbody()->AddForce(Normalized(UndoForceTarget()->Position() - node->Position()) * undo_force);
  item->ApplyTorque(RandomUndoTorque());
  Tweens::Scale(node, 1.0F, UndoGrowSeconds).Eased(Ease::InOutSine);
}

void CollectionTrayController::ClearSpace() {
  View->SetState(TrayState::Normal);
  const ItemList cleared = Model->ClearTray();
  if (cleared.empty()) return;
  // The list is consumed from its end. Clearing A B C inserts them in that order, so C returns
  // first; an X left from an earlier clearing stays behind C and goes before it.
  returning_.insert(returning_.begin(), cleared.rbegin(), cleared.rend());
  OnItemsChanged();
  StartRoutine(ReturnItems());
}

// ReturnClearedItems may empty the list during a wait. The condition is tested again after each
// one, so the routine then simply ends.
Routine CollectionTrayController::ReturnItems() {
  while (!returning_.empty()) {
    ReturnNextItem();
    co_await Seconds(ReturnSeconds);
  }
}

void CollectionTrayController::ReturnClearedItems() {
  while (!returning_.empty()) ReturnNextItem();
}

void CollectionTrayController::ReturnNextItem() {
  const Ref<Item> item = returning_.back();
  // Removed before the item is announced, so a listener that collects something in response cannot
  // return the same item twice. The list must not be empty on entry.
  returning_.pop_back();
  // The item may have been destroyed while it waited.
  if (!item) return;
  PutBackOnBoard(item, true);
  const Ref<Node> node = item->GetNode();
  node->SetLocalScale(1);
  // As long as the pause between two items, so one arrives about when the next sets off.
  Tweens::Move(node, RandomReturnPoint(), ReturnSeconds);
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
}

void CollectionTrayController::PutBackOnBoard(const Ref<Item>& item, bool announce) {
  Node& node = item->GetNode();
  // Comes first, so that the scale read and written below is relative to the board and no longer
  // to a holder.
  node.SetParent(GameWorld);
  const auto lift = VectorExtensions::PerspectiveAxisTransformation(*Camera::Main(), node.Position(),
                                                                    Vec3(node.LocalScale().y), HeadStart);
  const Vec3 position = node.Position() + lift.Offset;
  GameplayController::Instance()->AddItemToGameBoard(item);
  item->Reset();
  if (announce) OnItemsCleared({item});
  // Its flight starts in the tray, wherever resetting has put it.
  node.SetPosition(position);
  node.SetLocalScale(lift.Scale);
}

// Call it after the model has changed. With seven holders, six items give OneHolderLeft; both
// fewer and a full tray give Normal. The state is worked out now, though the view receives it on
// the next frame.
void CollectionTrayController::OnItemsChanged() {
  const TrayState state = VacantItemHolderCount() == 1 ? TrayState::OneHolderLeft : TrayState::Normal;
  if (HasSpace()) StopOutOfSpaceEffect();
  Post([state](CollectionTrayView& view) { view.SetState(state); });
  OnItemsCountChanged(static_cast<int>(Items().size()));
}

void CollectionTrayController::RefreshAfter(float delay, float duration) {
  // Model and view are read when the delay ends, so the refresh shows whatever the tray holds by
  // then, including later collects.
  After(delay, [this, duration] { View->Refresh(*Model, duration); });
}

// Binds the view that exists now; one that a theme change creates before the next frame does not
// get the change.
void CollectionTrayController::Post(std::function<void(CollectionTrayView&)> change) {
  DelayedCallsManager::WaitForNextFrame([view = View, change = std::move(change)] { change(*view); }, View);
}

void CollectionTrayController::ShowTray() {
  Post(&CollectionTrayView::ShowTray);
  StopOutOfSpaceEffect();
}

void CollectionTrayController::HideTray() {
  Post(&CollectionTrayView::HideTray);
  StopOutOfSpaceEffect();
}

void CollectionTrayController::LevelComplete() {
  Post(&CollectionTrayView::LevelComplete);
}

void CollectionTrayController::LevelFailOutOfSpace() {
  Post([this](CollectionTrayView& view) {
    view.LevelFailedOutOfSpace();
    AudioManager::PlaySFX(AudioConsts::OUT_OF_SPACE_CROSSES);
    // Kept so that the effect can be stopped as soon as the tray has space again, or is shown,
    // hidden or initialized.
    OutOfSpaceEffect = view.ShowEffectAt(EffectType::BoxOutOfSpace, GetNode().Position());
  });
}

void CollectionTrayController::StopOutOfSpaceEffect() {
  // Emptying the field first makes repeated calls harmless; an effect whose node is already
  // inactive is left alone.
  const Ref<Effect> effect = std::exchange(OutOfSpaceEffect, nullptr);
  if (effect && effect->GetNode().IsActive()) effect->StopEffect();
}

void CollectionTrayController::PlayMagnetEffect(const std::string& item_id) const {
  if (const Ref<ItemHolderView> holder = GetCenterItemHolder(item_id)) CollectionTrayView::PlayMagnetEffect(*holder);
}

void CollectionTrayController::PlaySpecialItemEffects(const ItemList& items) const {
  AudioManager::PlaySFX(AudioConsts::COMBO());
  // The time applies to the swelling and again to the shrinking, so with 0.5 the items are gone
  // after one second.
  CollectionTrayView::PlayCollectSpecialItem(items, MatchItemScaleTime);
}

}  // namespace Pellmar::Gameplay

/*
 * Chooses one tap on the board and makes it. Each call gathers what can be tapped, counts the
 * items of each ID in the tray and in sight, ranks every candidate by those counts and taps the
 * best. Nothing is kept between calls, so every choice follows the board as it then stands.
 */
#include "drive/board_player.h"

#include <map>

#include "drive/board.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/tray/collection_tray_controller.h"

namespace Pellmar::Drive {
namespace {

using namespace Gameplay;

constexpr int MatchSize = 3;

/// From the last resort to the first choice.
enum class Merit { Risk, PickUp, Dig, Sweep, Goal, ClearTray };

struct Move {
  Ref<Item> Target;
  Vec2 Point{0};
  float Height = 0;
};

/// What can be tapped; a crate has no `Target`.
std::vector<Move> MovesInSight() {
  std::vector<Move> moves;
  for (const Ref<ISelect>& selectable : LevelController::Instance()->GameWorld->GetAllInChildren<ISelect>()) {
    const Node& node = selectable->SceneObject();
    if (const auto point = TapPoint(selectable)) moves.push_back({node.Get<Item>(), *point, node.Position().y});
  }
  return moves;
}

class Judge {
 public:
  explicit Judge(const std::vector<Move>& moves) {
    const CollectionTrayController& tray = *CollectionTrayController::Instance();
    vacant_ = tray.VacantItemHolderCount();
    for (const Ref<Item>& item : tray.Items()) ++in_tray_[item->ID];
    for (const Move& move : moves) {
      if (move.Target) ++in_sight_[move.Target->ID];
    }
  }

  /// Among moves of one merit it finishes what it has begun, and works from the top down.
  std::tuple<Merit, int, float> operator()(const Move& move) {
    // Crates and items outside the common category skip the match counting below.
    if (!move.Target || move.Target->Category != ItemCategory::Common) {
      return {move.Target && move.Target->Category == ItemCategory::PowerUp ? Merit::PickUp : Merit::Sweep, 0,
              move.Height};
    }
    const int held = in_tray_[move.Target->ID];
    const int seen = in_sight_[move.Target->ID];
    const int missing = MatchSize - held;
    // A match must be completable from what is in sight and fit the vacant holders. With 1 held
    // and 2 seen, 2 are missing: 2 vacant holders let it pass, 1 makes it a risk scored 3 * 3 + 1
    // = 10. The total weighs more than the held count, which only breaks ties.
    if (seen < missing || vacant_ < missing) return {Merit::Risk, MatchSize * (held + seen) + held, move.Height};
    if (held > 0) return {Merit::ClearTray, held, move.Height};
    return {move.Target->Type == ItemType::Goal ? Merit::Goal : Merit::Dig, 0, move.Height};
  }

 private:
  std::map<std::string, int> in_tray_;
  std::map<std::string, int> in_sight_;
  int vacant_ = 0;
};

}  // namespace

bool PlayOneMove(Driver& driver, double seconds) {
  const std::vector<Move> moves = MovesInSight();
  if (moves.empty()) return false;
  Judge judge(moves);
  const double done_at = Clock::RealTime() + seconds;
  // By reference, so that the algorithm does not copy the judge and its maps.
  driver.Tap(std::ranges::max_element(moves, {}, std::ref(judge))->Point);
  driver.RunSeconds(done_at - Clock::RealTime());
  return true;
}

}  // namespace Pellmar::Drive

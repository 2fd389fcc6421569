#include <optional>

#include "characters/collection/character_items_screen.h"
#include "characters/mechanics/james_mechanic_controller.h"
#include "drive/board_player.h"
#include "drive/menu_player.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "save/player_save.h"
#include "ui/loading_screen_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Drive {
namespace {

using Gameplay::LevelController;
using Gameplay::LevelPacksModel;

/// Long enough to play any level, or to wait for a life.
constexpr double LostInMenusSeconds = 900;
/// How long a patient player waits for a popup that is on its way before going on by what the page offers: a page may
/// hold its popups back for minutes, as the tower's page does while a thousand boxes drop in one by one.
constexpr double SettlingPatienceSeconds = 10;
constexpr int MostLossesInARow = 12;

/// Until the game has started and its loading screen has lifted.
void AwaitLaunch(Driver& driver) {
  const double deadline = Clock::RealTime() + StuckSeconds;
  for (; !LoadingScreenController::IsLoaded() || Scenes::Find<LoadingScreenController>(); driver.RunFrames()) {
    if (Clock::RealTime() > deadline) RefuseStuck("the game does not start");
  }
}

bool IsCovered(const Data& state) {
  return state["popups"].Size() > 0 || !state.Get("tutorial", Data()).IsNull();
}

/// A menu page takes taps while its next popup is on the way, but a patient player first sees what it has to say.
/// An open pack holds the popups back until it is closed.
bool IsSettling(const Data& state) {
  const auto collection = Scenes::Find<CharacterItems::CharacterItemsScreen>();
  return MenuFlowController::FlowRunning && MenuFlowController::ShouldShowPopUp() && !IsCovered(state) &&
         !(collection && collection->IsCracterPackOpen());
}

/// The level has dropped and taught all that it has to.
bool IsOpeningOver() {
  const bool crate_tutorial_is_due = Scenes::Find<CharacterMechanics::JamesMechanicController>() &&
                                     !PlayerSave::Instance()->GetFTUESeen(FTUEType::JamesMechanic1);
  return LevelController::Instance()->AreLevelPowerUpsSpawned() && !crate_tutorial_is_due && !IsCovered(GameState());
}

/// Plays boards and menus by taps, and keeps the score.
class Player : public Object {
 public:
  enum class Boards { Play, Skip };

  Player(Driver& driver, Boards boards, double seconds_per_move = SecondsPerMove)
      : driver_(driver), menus_(driver), boards_(boards), seconds_per_move_(seconds_per_move) {
    AwaitLaunch(driver);
    MovedOn();
    LevelController::OnLevelStarted.Subscribe(this, &Player::MovedOn);
    LevelController::OnLevelLost.Subscribe(this, [this] {
      ++Lost;
      ++losses_in_a_row_;
      MovedOn();
    });
    LevelPacksModel::OnLevelCompleted.Subscribe(this, [this] {
      ++Won;
      losses_in_a_row_ = 0;
      MovedOn();
    });
  }

  void PlayUntil(const std::function<bool()>& done) {
    for (double active_at = Clock::RealTime(); !done();) {
      if (Step()) active_at = Clock::RealTime();
      if (Clock::RealTime() - active_at > StuckSeconds) RefuseStuck("nothing takes input");
      if (Clock::RealTime() - moved_on_at_ > LostInMenusSeconds) RefuseStuck("no tap leads on");
      if (losses_in_a_row_ >= MostLossesInARow) RefuseStuck("the level is lost every time");
    }
  }

  int Won = 0;
  int Lost = 0;

 private:
  bool Step() {
    if (driver_.HoldsTaps && driver_.HoldsTaps()) {
      driver_.RunSeconds(0.1);
      return true;
    }
    const Data state = GameState();
    if (state.Get("playing", false) && PlayBoard(state)) return true;
    if (WaitForLife()) return true;
    if (!IsSettling(state)) {
      settling_since_.reset();
    } else {
      if (!settling_since_) settling_since_ = Clock::RealTime();
      if (Clock::RealTime() - *settling_since_ < SettlingPatienceSeconds) {
        driver_.RunSeconds(0.1);
        return false;
      }
    }
    // The buttons around a board that is loading or ending are no way on.
    if (IsCovered(state) || state["tab"].AsString() != "Game") return menus_.Step();
    driver_.RunSeconds(0.1);
    return false;
  }

  /// Out of lives, a patient player puts the game down until one is back, rather than buying one.
  bool WaitForLife() {
    const auto lives = Scenes::Find<Gameplay::LivesSystemController>();
    if (!lives || lives->Lives() > 0 || !PopUpsManager::IsOpen(PopUpType::ReffilLives)) return false;
    WallClock::Skip(lives->GetTimeUntilFreeLife() + TimeSpan::FromSeconds(1));
    driver_.RunSeconds(0.1);
    return true;
  }

  bool PlayBoard(const Data& state) {
    // A tutorial must be played through, or it would stay on the screen.
    if (boards_ == Boards::Play || IsCovered(state)) return PlayOneMove(driver_, seconds_per_move_);
    driver_.RunSeconds(0.1);
    if (IsOpeningOver()) LevelController::Instance()->TestCompleteLevel();
    return true;
  }

  void MovedOn() {
    moved_on_at_ = Clock::RealTime();
    menus_.Forget();
  }

  Driver& driver_;
  MenuPlayer menus_;
  Boards boards_;
  double seconds_per_move_;
  double moved_on_at_ = 0;
  /// Since when the page has held its next popup back.
  std::optional<double> settling_since_;
  int losses_in_a_row_ = 0;
};

void WinLevels(Driver& driver, int count, Player::Boards boards, Data& answer) {
  Player player(driver, boards);
  player.PlayUntil([&] { return player.Won >= count; });
  answer.Set("won", player.Won);
  answer.Set("lost", player.Lost);
}

void Autoplay(Driver& driver, Arguments& arguments, Data& answer) {
  WinLevels(driver, arguments.Integer(), Player::Boards::Play, answer);
}

void Advance(Driver& driver, Arguments& arguments, Data& answer) {
  WinLevels(driver, arguments.Integer(), Player::Boards::Skip, answer);
}

/// The home screen counts as reached once nothing has come up over it for a while.
void Reach(Driver& driver, Arguments& arguments, Data& /*answer*/) {
  constexpr int CalmLooks = 8;
  const auto is_at_home = [&] {
    for (int look = 0; look < CalmLooks; ++look, driver.RunSeconds(0.5)) {
      const Data state = GameState();
      if (IsCovered(state) || IsSettling(state) || !MenuPlayer::SeesPlayButton()) return false;
    }
    return true;
  };
  const std::string place = arguments.Word();
  if (place != "home" && place != "board") throw std::invalid_argument("reach takes home or board");
  Player(driver, Player::Boards::Play).PlayUntil([&] {
    return place == "home" ? is_at_home() : GameState().Get("playing", false);
  });
}

/// The intro story and a chapter's card would hold the board back.
void SkipStories(Driver& driver) {
  const auto close = [](PopUpType type) {
    const Ref<PopUp> popup = PopUpsManager::IsOpen(type);
    if (popup) popup->Closed();
    return static_cast<bool>(popup);
  };
  if (close(PopUpType::IntroStoryA)) driver.RunSeconds(0.1);
  close(PopUpType::ChpaterViewPrologue);
  close(PopUpType::ChapterView);
}

void Level(Driver& driver, Arguments& arguments, Data& /*answer*/) {
  const int number = arguments.Integer();
  AwaitLaunch(driver);
  const std::optional<LevelKey> level = LevelPacksModel::Instance()->LevelWithNumber(number);
  if (!level) throw std::invalid_argument(fmt::format("there is no level {}", number));
  // A level lays its heap out the same way each time; a second number lays it out another way, after the background
  // has drawn its shadow and before the first item falls.
  if (const std::string heap = arguments.Rest(); !heap.empty()) {
    LevelController::OnLevelBeginLoad.Once(LevelController::Instance(),
                                           [seed = std::stoi(heap)] { Random::Seed(seed); });
  }
  LevelController::Instance()->ClearGameWorld();
  for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
  TabController::Instance()->ShowTab(TabType::Game, true);
  MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::MainMenuGameplay);
  LevelController::Instance()->LoadLevel(*level);
  SkipStories(driver);
}

void Attempt(Driver& driver, Arguments& arguments, Data& answer) {
  const std::string pace = arguments.Rest();
  const double seconds_per_move = pace.empty() ? SecondsPerMove : std::stod(pace);
  if (!(seconds_per_move > 0)) throw std::invalid_argument("attempt takes the seconds that a move takes");
  Player player(driver, Player::Boards::Play, seconds_per_move);
  const LevelController& level = *LevelController::Instance();
  player.PlayUntil([&] { return level.HasEnded(); });
  answer.Set("won", level.LevelCompleted());
  answer.Set("reason", level.LevelCompleted() ? Data() : Data(EnumName(level.LevelFailReason())));
  answer.Set("difficulty", EnumName(level.CurrentLevelDifficulty()));
  const float time_left = Gameplay::CountdownTimerController::Instance()->TimeLeft();
  answer.Set("time_left", std::isfinite(time_left) ? Data(time_left) : Data());
}

const Command Commands[] = {
    {"level", &Level}, {"attempt", &Attempt}, {"autoplay", &Autoplay}, {"advance", &Advance}, {"reach", &Reach}};

}  // namespace

void AddLevelState(Data& state) {
  const Ref<LevelController> loaded = Scenes::Find<LevelController>();
  const Ref<LevelPacksModel> packs = Scenes::Find<LevelPacksModel>();
  if (!loaded || !packs || !packs->Initialized()) {
    state.Set("level", Data());
    return;
  }
  const bool is_loaded = loaded->Phase() != LevelController::LevelPhase::Idle;
  state.Set("level", is_loaded ? loaded->CurrentLevelNumber() : packs->GetCurrentLevelNumber());
}

}  // namespace Pellmar::Drive

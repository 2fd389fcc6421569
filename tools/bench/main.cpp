// Times the sample scene and the game's largest level beside bare Bullet and GL loops on the same heap. The two take
// turns, frame by frame, so that a busy machine slows both alike. Then the tower and Home, each against the largest
// level while its heap moves. Times are means, in milliseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

#include "bench/bare_loop.h"
#include "characters/chapters/chapter_view.h"
#include "config/config_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/core/app.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/gl/display.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/sprite/atlas.h"
#include "engine/store/store.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/world/box_tower_world.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/themes/background_controller.h"
#include "menus/overlay/floating_buttons.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/level_begin_pop_up.h"
#include "save/base_player_save.h"
#include "save/cloud_save_data.h"
#include "save/player_save.h"
#include "save/save_service.h"
#include "tutorial/ftue_controller.h"
#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Bench {

using namespace Engine;

Heap Heap::OfScene() {
  std::vector<Bounds> walls;
  for (const Ref<BoxCollider>& wall : Scenes::FindAll<BoxCollider>()) {
    if (!wall->IsTrigger) walls.push_back(wall->WorldBounds());
  }
  // The bare loop has its floor and its light at the origin.
  const Vec3 floor(0, std::ranges::min(walls, {}, [](const Bounds& wall) { return wall.Max.y; }).Max.y, 0);
  const Mat4 lift = glm::translate(Mat4(1), -floor);
  Heap heap{.Gravity = Physics::Gravity(),
            .ViewProjection = Camera::Main()->Projection() * Camera::Main()->View() * glm::inverse(lift)};
  for (const Bounds& wall : walls) heap.Walls.push_back({wall.Min - floor, wall.Max - floor});
  for (const Ref<MeshCollider>& item : Scenes::FindAll<MeshCollider>()) {
    const Ref<MeshRenderer> look = item->GetInParents<RigidBody>()->GetInChildren<MeshRenderer>();
    heap.Items.push_back({look->Model.Get(), lift * item->GetNode().WorldMatrix()});
  }
  return heap;
}

Heap Heap::PlainDrop() const {
  // The floor is the wall whose top is lowest. The room is closed by the walls that stand on it; what the game holds
  // above it, such as crates, is left out.
  const Bounds floor = std::ranges::min(Walls, {}, [](const Bounds& wall) { return wall.Max.y; });
  Heap dropped = *this;
  std::erase_if(dropped.Walls, [&](const Bounds& wall) { return wall.Min.y > floor.Max.y; });
  Bounds room{{floor.Min.x, floor.Max.y, floor.Min.z}, {floor.Max.x, floor.Max.y, floor.Max.z}};
  const Vec3 middle = floor.Center();
  for (const Bounds& wall : dropped.Walls) {
    for (const int axis : {0, 2}) {
      if (wall.Max[axis] <= middle[axis]) room.Min[axis] = std::max(room.Min[axis], wall.Max[axis]);
      if (wall.Min[axis] >= middle[axis]) room.Max[axis] = std::min(room.Max[axis], wall.Min[axis]);
    }
  }
  float cell = 0;
  for (const Item& item : Items) {
    const Vec3 size = item.Shape->LocalBounds().Size();
    const Vec3 scale(glm::length(item.Pose[0]), glm::length(item.Pose[1]), glm::length(item.Pose[2]));
    cell = std::max(cell, glm::length(size * scale));
  }
  const Vec3 room_size = room.Size();
  const int columns = std::max(static_cast<int>(room_size.x / cell), 1);
  const int rows = std::max(static_cast<int>(room_size.z / cell), 1);
  const Vec3 first = Vec3(room.Center().x, floor.Max.y, room.Center().z) -
                     Vec3(static_cast<float>(columns - 1), -1, static_cast<float>(rows - 1)) * (cell / 2);
  for (std::size_t index = 0; index < Items.size(); ++index) {
    const int place = static_cast<int>(index);
    const Vec3 at = first + Vec3(place % columns, place / (columns * rows), place / columns % rows) * cell;
    Mat4 turn = Items[index].Pose;
    turn[3] = {0, 0, 0, 1};
    dropped.Items[index].Pose =
        glm::translate(Mat4(1), at) * turn * glm::translate(Mat4(1), -Items[index].Shape->LocalBounds().Center());
  }
  return dropped;
}

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int FallingFrames = 200;
constexpr int MostFramesToRest = 5000;
constexpr int RestingFrames = 2000;
constexpr int DrawnFrames = 60;
constexpr int MostFramesToLoad = 600;
constexpr int FallFrames = 20;
constexpr int TowerBoxes = 1000;
constexpr int LooseBoxes = 100;
/// The benchmarks' day, on which every event of the calendar runs.
constexpr const char* AllEventsRunning = "2027-03-01T10:00:00Z";
/// The first three characters done: level 181, where every feature has unlocked.
constexpr int LateCharacter = 3;

/// The processor time of the calling thread alone.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Adds up elapsed time, and the processor time of all threads and of its own.
struct Stopwatch {
  template <class Action>
  void Time(Action action) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processor_start = std::clock();
    const double thread_start = ThreadMilliseconds();
    action();
    ThreadMs += ThreadMilliseconds() - thread_start;
    Processor += static_cast<double>(std::clock() - processor_start);
    Milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  benchmark::Counter Mean() const { return {Milliseconds, benchmark::Counter::kAvgIterations}; }

  double Milliseconds = 0;
  /// In clock ticks.
  double Processor = 0;
  double ThreadMs = 0;
};

/// Every frame holds one physics step.
void Frame() {
  RunFrame(Clock::PhysicsDelta);
}

void DrawFrame() {
  Renderer::Draw();
  Renderer::Finish();
}

/// Answers the game time that it took.
float RunUntilAtRest() {
  for (int frames = 1; frames <= MostFramesToRest; ++frames) {
    Frame();
    if (Physics::AwakeCount() == 0) return static_cast<float>(frames) * Clock::PhysicsDelta;
  }
  throw std::runtime_error("The heap does not come to rest");
}

/// Leaves a heap that is about to fall.
using Loader = void (*)();

void LoadSample() {
  Scenes::LoadNow("Sample");
}

void LoadSampleUnderPopup() {
  LoadSample();
  Scenes::Current().FindDeep("Popup")->SetActive(true);
}

/// Set while a `TutorialsSeen` lives. The main scene reads the player's record anew as it loads.
bool all_tutorials_seen = false;

void LoadMain() {
  App::Quit();
  Scenes::LoadNow("Main");
  if (all_tutorials_seen) FTUE::FTUEController::SetAllFTUESeen();
  for (int i = 0; i < FallingFrames; ++i) Frame();
  for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
}

void LoadLevel() {
  using namespace Gameplay;
  LoadMain();
  TabController::Instance()->ShowTab(TabType::Game, true);
  LevelController& level = *LevelController::Instance();
  level.LoadLevel(*LevelPacksModel::Instance()->LevelWithNumber(LevelPacksModel::Instance()->TotalLevels()));
  for (int i = 0; i < MostFramesToRest && level.Phase() == LevelController::LevelPhase::Loading; ++i) Frame();
}

/// Completes characters until the player is on `character`, from wherever the rows before left the shared record, so
/// that no row carries the player past the last character.
void ReachCharacter(int character) {
  Gameplay::LevelPacksModel& packs = *Gameplay::LevelPacksModel::Instance();
  while (packs.CurrentPackIndex() >= 0 && packs.CurrentPackIndex() < character) packs.CompleteCurrentCharacter(false);
}

/// While it lives, every tutorial counts as seen, as for a player who has seen them: none holds the board, and the idle
/// hints come. Then those that were not seen are unseen again, for the rows that follow.
class TutorialsSeen {
 public:
  TutorialsSeen() {
    using FTUE::FTUEController;
    for (const FTUEType type : EnumValues<FTUEType>()) {
      if (!FTUEController::FTUESeen(type)) unseen_.push_back(type);
    }
    FTUEController::SetAllFTUESeen();
    all_tutorials_seen = true;
  }
  TutorialsSeen(const TutorialsSeen&) = delete;
  TutorialsSeen& operator=(const TutorialsSeen&) = delete;
  ~TutorialsSeen() {
    all_tutorials_seen = false;
    for (const FTUEType type : unseen_) FTUE::FTUEController::SetFTUESeen(type, false);
  }

 private:
  std::vector<FTUEType> unseen_;
};

void Compare(benchmark::State& state, const Stopwatch& sample, const Stopwatch& bare, double limit) {
  state.counters["sample_ms"] = sample.Mean();
  state.counters["bare_ms"] = bare.Mean();
  state.counters["ratio"] = sample.Milliseconds / bare.Milliseconds;
  state.counters["processor_ratio"] = sample.Processor / bare.Processor;
  state.counters["ratio_limit"] = limit;
}

/// Means over the frames of the pairs of a heap.
struct PairCount {
  void Add(Physics::Pairs pairs) {
    Overlapping += pairs.Overlapping;
    Touching += pairs.Touching;
  }

  void Report(benchmark::State& state, const std::string& prefix) const {
    const auto frames = static_cast<double>(state.iterations());
    state.counters[prefix + "overlapping_pairs"] = Overlapping / frames;
    state.counters[prefix + "touching_pairs"] = Touching / frames;
  }

  double Overlapping = 0;
  double Touching = 0;
};

/// Also times bare Bullet on a plain drop of the same items, a lean heap to which the scene's heap compares
/// (`lean_ratio`, in processor time, and the lean heap's pairs). The largest level keeps to a limit against each.
void UpdateWhileMoving(benchmark::State& state, Loader load, double limit, std::optional<double> lean_limit) {
  load();
  const Heap heap = Heap::OfScene();
  BarePhysics physics(heap);
  BarePhysics lean(heap.PlainDrop());
  Frame();
  physics.Step();
  lean.Step();
  Stopwatch sample;
  Stopwatch bare;
  Stopwatch bare_lean;
  PairCount pairs;
  PairCount bare_pairs;
  PairCount lean_pairs;
  for ([[maybe_unused]] const auto frame : state) {
    sample.Time(Frame);
    physics.SetGravity(Physics::Gravity());
    lean.SetGravity(Physics::Gravity());
    bare.Time([&] { physics.Step(); });
    bare_lean.Time([&] { lean.Step(); });
    pairs.Add(Physics::MovingPairs());
    bare_pairs.Add(physics.MovingPairs());
    lean_pairs.Add(lean.MovingPairs());
  }
  Compare(state, sample, bare, limit);
  pairs.Report(state, "");
  bare_pairs.Report(state, "bare_");
  lean_pairs.Report(state, "lean_");
  state.counters["lean_ms"] = bare_lean.Mean();
  state.counters["lean_ratio"] = sample.Processor / bare_lean.Processor;
  if (lean_limit) state.counters["lean_ratio_limit"] = *lean_limit;
}

/// From the heap's first sleep, with no taps: the hints that come then must not wake it.
void UpdateAtRest(benchmark::State& state, Loader load) {
  const TutorialsSeen seen;
  load();
  state.counters["seconds_to_rest"] = RunUntilAtRest();
  const Physics::Pairs pairs = Physics::MovingPairs();
  state.counters["overlapping_pairs"] = pairs.Overlapping;
  state.counters["touching_pairs"] = pairs.Touching;
  Stopwatch sample;
  int woken_frames = 0;
  int hinted_frames = 0;
  for ([[maybe_unused]] const auto frame : state) {
    sample.Time(Frame);
    if (Physics::AwakeCount() > 0) ++woken_frames;
    if (std::ranges::any_of(Scenes::FindAll<Gameplay::Item>(), &Gameplay::Item::Hinted)) ++hinted_frames;
  }
  state.counters["hinted_frames"] = hinted_frames;
  state.counters["sample_ms"] = sample.Mean();
  state.counters["processor_ms"] = sample.Processor * 1000 / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
  state.counters["woken_frames"] = woken_frames;
  state.counters["limit_ms"] = 0.5;
}

/// Where a player would tap to take an item: the middle of the first item on the board that shows there and may be
/// taken. The middle of the board may hold a crate.
Vec2 TakeableItemPoint() {
  using namespace Gameplay;
  GameplayController& board = *GameplayController::Instance();
  for (const Ref<Item>& item : board.ItemsOnBoard()) {
    const Vec2 point(Camera::Main()->WorldToScreen(item->GetNode().Position()));
    if (board.MayHover(item) && board.SelectableAt(point).As<Item>() == item) return point;
  }
  throw std::runtime_error("No item on the board can be taken");
}

/// From the heap's first sleep, a tap that takes an item in sight, and the frames after it: what rested against it
/// falls, and what that touches moves, while the rest of the heap sleeps on. Played as by a player who has seen the
/// tutorials, since the first one of the crates lets only its crate be tapped.
void UpdateAfterTap(benchmark::State& state) {
  const TutorialsSeen seen;
  LoadLevel();
  RunUntilAtRest();
  const auto on_board = [] { return Gameplay::GameplayController::Instance()->ItemsOnBoard().size(); };
  const std::size_t before = on_board();
  const Vec2 point = TakeableItemPoint();
  Input::Press(0, point);
  for (int i = 0; i < 3; ++i) Frame();
  Input::Release(0, point);
  Stopwatch sample;
  double awake = 0;
  for ([[maybe_unused]] const auto frame : state) {
    sample.Time(Frame);
    awake += Physics::AwakeCount();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["sample_ms"] = sample.Mean();
  state.counters["processor_ms"] = sample.Processor * 1000 / CLOCKS_PER_SEC / frames;
  state.counters["awake_bodies"] = awake / frames;
  state.counters["items_taken"] = static_cast<double>(before - on_board());

  // Nothing may be left in the air: woken all at once, the heap stays as it lies.
  RunUntilAtRest();
  std::vector<std::pair<Ref<Node>, Vec3>> lying;
  for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>())
    lying.emplace_back(body->GetNode(), body->GetNode().Position());
  const Vec3 gravity = Physics::Gravity();
  Physics::SetGravity(gravity * 1.001F);
  Physics::SetGravity(gravity);
  for (int i = 0; i < FallingFrames / 2; ++i) Frame();
  float most_fallen = 0;
  for (const auto& [node, position] : lying) {
    if (node) most_fallen = std::max(most_fallen, position.y - node->Position().y);
  }
  state.counters["fall_when_all_woken"] = most_fallen;
}

enum class Moment { Moving, AtRest };

/// The game's frame and the bare loop each end when GL has finished, and `processor_ratio` counts the threads of the
/// whole process: software GL fills triangles on threads of its own, which take some nine tenths of either's time.
/// Both draw the heap into four samples a pixel and resolve them, as the game's edges are anti-aliased.
void Draw(benchmark::State& state, Loader load, Moment moment) {
  load();
  for (int i = 0; i < FallingFrames / 2; ++i) Frame();
  if (moment == Moment::AtRest) RunUntilAtRest();
  BareDrawing drawing(Heap::OfScene(), Width, Height);
  drawing.Draw(Heap::OfScene());
  DrawFrame();

  Stopwatch sample;
  Stopwatch bare;
  for ([[maybe_unused]] const auto frame : state) {
    Frame();
    const Heap heap = Heap::OfScene();
    bare.Time([&] { drawing.Draw(heap); });
    sample.Time(DrawFrame);
  }
  Compare(state, sample, bare, 1.3);
  state.counters["draw_calls"] = DrawStats::Current().DrawCalls;
  state.counters["heap_triangles"] = drawing.Triangles();
}

/// Every box but the top hundred is secured. Answers how long the page took to open.
double LoadTower() {
  using BoxTower::BoxTowerController;
  LoadMain();
  Gameplay::LevelController::Instance()->GoToHome();
  Config<BoxTower::BoxTowerConfigs>().UnlockLevel = 1;
  PlayerSave::Instance()->SetBoxTowerFTUE(true);
  BoxTowerController& tower = *BoxTowerController::Instance();
  tower.SetTowerHeight(TowerBoxes - LooseBoxes);
  tower.TryBuildSupport(true);
  tower.SupportsUpdate();
  tower.SetTowerHeight(TowerBoxes);
  Stopwatch opening;
  opening.Time([] { TabController::Instance()->ShowTab(TabType::BoxTower, true); });
  for (int i = 0; i < FallingFrames; ++i) Frame();
  return opening.Milliseconds;
}

/// Closes the popups that the menu chain opens, one after another, until Home has stood bare for a while.
void CloseEveryPopUp() {
  constexpr int QuietRounds = 4;
  for (int quiet = 0; quiet < QuietRounds;) {
    for (int i = 0; i < FallingFrames / 4; ++i) Frame();
    const std::vector<Ref<PopUp>> open = Scenes::FindAll<PopUp>();
    quiet = open.empty() ? quiet + 1 : 0;
    for (const Ref<PopUp>& popup : open) popup->Closed();
  }
}

/// Home late in the game, on a day when every event runs, with the side button of every feature showing: those that
/// the features show by themselves, and also those that only a locked feature, an offer on another day or an early
/// level would show, which are held in view.
void LoadHome() {
  LoadMain();
  ReachCharacter(LateCharacter);
  // The features read the save as the game starts.
  LoadMain();
  Gameplay::LevelController::Instance()->GoToHome();
  CloseEveryPopUp();
  for (const Ref<FloatingButtonPlace>& place : Scenes::FindAll<FloatingButtonPlace>(Search::All)) {
    if (place->GetNode().IsActiveSelf()) continue;
    const Ref<CorvaneGames::UI::CorvaneButton> button = place->Get<CorvaneGames::UI::CorvaneButton>();
    button->SetEnabled(false);
    button->Show(true);
  }
  CloseEveryPopUp();
}

void WholeFrame() {
  Frame();
  DrawFrame();
}

/// Times whole frames, updated and drawn, of the largest level while its heap moves, then opens a page and times its
/// frames against them, each after `step`.
template <class Open, class Step>
void AgainstLevel(benchmark::State& state, Open open, Step step) {
  LoadLevel();
  for (int i = 0; i < FallingFrames / 2; ++i) Frame();
  DrawFrame();
  Stopwatch level;
  for (int i = 0; i < DrawnFrames; ++i) level.Time(WholeFrame);

  open();
  DrawFrame();
  Stopwatch page;
  for ([[maybe_unused]] const auto frame : state) {
    step();
    page.Time(WholeFrame);
  }
  Compare(state, page, level, 1);
  state.counters["draw_calls"] = DrawStats::Current().DrawCalls;
}

/// The tower scrolling past.
void TowerAgainstLevel(benchmark::State& state) {
  Ref<BoxTower::BoxTowerCamera> camera;
  AgainstLevel(
      state,
      [&] {
        state.counters["open_ms"] = LoadTower();
        camera = Scenes::Find<BoxTower::BoxTowerCamera>();
      },
      [&] { camera->Move({0, -camera->MinMaxY.y / DrawnFrames}); });
  state.counters["boxes"] = static_cast<double>(Scenes::FindAll<BoxTower::BoxTowerBox>().size());
}

void HomeAgainstLevel(benchmark::State& state) {
  AgainstLevel(state, LoadHome, [] {});
  const auto showing = [](const auto& each) { return each->GetNode().IsActive(); };
  state.counters["buttons"] = static_cast<double>(std::ranges::count_if(Scenes::FindAll<Button>(), showing));
  state.counters["side_buttons"] =
      static_cast<double>(std::ranges::count_if(Scenes::FindAll<FloatingButtonPlace>(Search::All), showing));
}

/// The game's own work on a frame of Home where nothing happens: updates only, in the processor time of the frame's
/// own thread, since pictures are painted on others.
void HomeUpdate(benchmark::State& state) {
  LoadHome();
  Stopwatch sample;
  double thread = 0;
  for ([[maybe_unused]] const auto frame : state) {
    const double start = ThreadMilliseconds();
    sample.Time(Frame);
    thread += ThreadMilliseconds() - start;
  }
  state.counters["sample_ms"] = sample.Mean();
  state.counters["thread_ms"] = thread / static_cast<double>(state.iterations());
}

/// Presses and lets go where a player would tap the node, frame by frame through `frame`.
template <class EachFrame>
void TapOn(Node& node, EachFrame frame) {
  const Vec2 point = ScreenRectOf(node).Center();
  Input::Press(0, point);
  for (int i = 0; i < 3; ++i) frame();
  Input::Release(0, point);
}

/// The frames of a player on the largest level who opens it from Home, updated and drawn: from the tap on the
/// level-begin popup's Play, through the cover that hides the switch of screens, and a tap on the chapter's scroll once
/// it has shown for a second, until the heap shows. `slowest_ms` is the slowest of them, `slowest_thread_ms` what the
/// frame's own thread spent of it, and `thread_worst_ms` the most that thread spent on any of them: software GL fills
/// the triangles on other threads, which a busy machine slows whatever the frame asks. The frame that shows the heap
/// is its fall's first, drawn as the fall's frames are: `first_fall_ms` beside `fall_ms`, the median of the next ones.
/// A player this far has seen the tutorials, of which one would hold Home's taps after the tower's row.
void LevelLoad(benchmark::State& state) {
  using namespace Gameplay;
  const TutorialsSeen seen;
  LoadMain();
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  while (packs.GetCurrentLevelNumber() < LevelPacksModel::TOTAL_LEVELS) {
    packs.CompleteCurrentCharacter(!packs.HasPack(packs.NextPack(packs.CurrentPack())));
  }
  // The features read the save as the game starts.
  LoadMain();
  LevelController::Instance()->GoToHome();
  // As a player goes back to Home from whatever page the game opened on.
  TabController::Instance()->ShowTab(TabType::Home, true);
  CloseEveryPopUp();
  for (int i = 0; i < DrawnFrames; ++i) WholeFrame();
  // A popup that the menus open by themselves may come before the level-begin popup, as it would for a player.
  Ref<PopUps::LevelBeginPopUp> begin;
  for (int tries = 0; tries < 5 && !begin; ++tries) {
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    TapOn(UI::MainMenuPlayButton::Instance()->GetNode(), WholeFrame);
    for (int i = 0; i < DrawnFrames; ++i) WholeFrame();
    begin = PopUpsManager::IsOpen<PopUps::LevelBeginPopUp>();
  }
  if (!begin) {
    std::string open;
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) open += " " + popup->GetNode().Name();
    throw std::runtime_error(fmt::format("The Play button on {} opened no level-begin popup, but:{}",
                                         TabController::Instance()->CurrentTabType(), open));
  }

  LevelController& level = *LevelController::Instance();
  std::vector<Stopwatch> loading;
  const int generation = Atlas::Generation();
  const auto timed = [&] { loading.emplace_back().Time(WholeFrame); };
  for ([[maybe_unused]] const auto round : state) {
    TapOn(*begin->GetNode().FindDeep("Play"), timed);
    const auto starting = [&] {
      using enum LevelController::LevelPhase;
      return std::ssize(loading) < MostFramesToLoad && (level.Phase() == Idle || level.Phase() == Loading);
    };
    for (int scroll_frames = 0; starting();) {
      const Ref<ChapterView> scroll = PopUpsManager::IsOpen<ChapterView>();
      if (scroll && ++scroll_frames == DrawnFrames) {
        TapOn(scroll->GetNode(), timed);
      } else {
        timed();
      }
    }
  }
  if (level.Phase() != LevelController::LevelPhase::Playing) throw std::runtime_error("The level did not start");
  const Stopwatch first_fall = loading.back();
  loading.pop_back();
  std::vector<double> falling;
  for (int i = 0; i < FallFrames; ++i) {
    Stopwatch frame;
    frame.Time(WholeFrame);
    falling.push_back(frame.Milliseconds);
  }
  std::ranges::sort(falling);
  const auto slowest = std::ranges::max(loading, {}, &Stopwatch::Milliseconds);
  state.counters["frames"] = static_cast<double>(loading.size());
  state.counters["slowest_ms"] = slowest.Milliseconds;
  state.counters["slowest_thread_ms"] = slowest.ThreadMs;
  state.counters["thread_worst_ms"] = std::ranges::max(loading, {}, &Stopwatch::ThreadMs).ThreadMs;
  state.counters["slowest_processor_ms"] =
      std::ranges::max(loading, {}, &Stopwatch::Processor).Processor * 1000 / CLOCKS_PER_SEC;
  state.counters["first_fall_ms"] = first_fall.Milliseconds;
  state.counters["fall_ms"] = falling[falling.size() / 2];
  state.counters["atlas_emptied"] = Atlas::Generation() - generation;
  state.counters["limit_ms"] = 50;
}

/// While it lives, the store is kept in a folder of its own, which then goes.
class StoreOnDisk {
 public:
  StoreOnDisk() {
    std::string name = (std::filesystem::temp_directory_path() / "pellmar-bench-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("No folder for the store");
    folder_ = name;
    Store::Open(folder_);
  }
  StoreOnDisk(const StoreOnDisk&) = delete;
  StoreOnDisk& operator=(const StoreOnDisk&) = delete;
  ~StoreOnDisk() {
    Store::Close();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
};

/// The record of a player late in the game, written as the game writes it after a won level, into a store on disk: a
/// frame's update takes a snapshot and begins the text on another thread, and the end of a later frame stores it once
/// it is ready. Before each write the record takes the changes that a won level makes, through the game's own calls,
/// so that the snapshot copies the parts that such a write copies. Frames are spaced as the screen spaces them, so that
/// the text is mostly ready by the next one. `main_ms` is what the frames from the write's to the storing one pay
/// beyond as many frames without a write, in wall and in the main thread's processor time; `quiet_worst_ms` is the
/// worst of the same over as many frames without a write, what a frame's own spread gives. `calls_processor_ms` is the
/// save's own calls on those frames. `full_` is the same for a write after every part changed, as after a merge from
/// the cloud. `waiting_ms` is the same for a frame that then waits for the text and its commit, as a quit does.
/// `text_ms` is the other thread's.
void SaveWrite(benchmark::State& state) {
  using CorvaneGames::Save::BasePlayerSave;
  // A store on disk, as the game's: its commit is part of a write. The rows before ran in memory.
  const StoreOnDisk store;
  LoadMain();
  ReachCharacter(LateCharacter);
  struct CountingService : CorvaneGames::Save::PrefsSaveService {
    using PrefsSaveService::PrefsSaveService;
    void SetSave(std::string data) override {
      PrefsSaveService::SetSave(std::move(data));
      ++Writes;
    }
    int Writes = 0;
  };
  const auto service = std::make_shared<CountingService>("Bench.SaveWrite");
  PlayerSave& save = *PlayerSave::Instance();
  const CorvaneGames::Save::BaseSaveData& record = save.CloudView();
  // The row makes the writes itself: the game's own, which the changes below ask for, would come between them. It
  // leaves the record as it found it, since the won levels' stars and points would open popups in the rows after it.
  save.SetEnabled(false);
  const Save::CloudSaveData found = save.CloudView();
  // What a won level changes in the record, each part through the call that the game makes: the parts that hold lists
  // are fetched as the level's end fetches them, which marks them.
  int wins = 0;
  const auto win_level = [&] {
    ++wins;
    save.MetaProgressSaveData().CurrentXP += 10;
    save.UpgradeSaveData();
    save.PowerUpsSave();
    save.SetCurrency(Currency::Coins, save.GetCurrency(Currency::Coins) + 25);
    save.SetGoldenPigCoins(save.GoldenPigCoins() + 5);
    save.PlayerStatSaveData().Streak = wins;
    save.ChapterSave();
    save.ShoppingRunSaveData().RoundAttempts = wins;
    save.BoxTowerSaveData().TotalCollectedBoxes += 1;
    save.CharacterLevelPacksSave();
  };
  struct Cost {
    double Wall = 0;
    double Processor = 0;
    double Calls = 0;
    int Frames = 0;
  };
  const auto frame = [](const auto& action, Cost& cost) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto start = std::chrono::steady_clock::now();
    const double processor_start = ThreadMilliseconds();
    action();
    cost.Processor += ThreadMilliseconds() - processor_start;
    cost.Wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++cost.Frames;
  };
  // The end of the frame before, where the game stores what is ready.
  const auto storing_frame = [](Cost& cost) {
    const double start = ThreadMilliseconds();
    BasePlayerSave::StoreReadyWrites();
    cost.Calls += ThreadMilliseconds() - start;
    Frame();
  };
  std::vector<Cost> quiet;
  std::vector<Cost> quiet_windows;
  std::vector<Cost> writing;
  std::vector<Cost> full_writing;
  std::vector<Cost> waiting;
  std::vector<double> text;
  std::size_t bytes = 0;
  // A write from its frame to the one that stores it.
  const auto write = [&](Cost& cost) {
    const int stored = service->Writes + 1;
    frame(
        [&] {
          const double start = ThreadMilliseconds();
          BasePlayerSave::BeginWrite(service, record);
          cost.Calls += ThreadMilliseconds() - start;
          Frame();
        },
        cost);
    while (service->Writes < stored) frame([&] { storing_frame(cost); }, cost);
  };
  for ([[maybe_unused]] const auto each : state) {
    const std::size_t first_quiet = quiet.size();
    for (int i = 0; i < 3; ++i) frame(Frame, quiet.emplace_back());
    win_level();
    Cost& cost = writing.emplace_back();
    write(cost);
    Cost& window = quiet_windows.emplace_back();
    for (std::size_t i = first_quiet; i < quiet.size() && window.Frames < cost.Frames; ++i) {
      window.Wall += quiet[i].Wall;
      window.Processor += quiet[i].Processor;
      ++window.Frames;
    }
    for (int i = 0; i < 3; ++i) frame(Frame, quiet.emplace_back());
    save.Cloud();
    write(full_writing.emplace_back());
    win_level();
    frame(
        [&] {
          BasePlayerSave::BeginWrite(service, record);
          Frame();
          BasePlayerSave::StoreAllWrites();
        },
        waiting.emplace_back());
    const auto start = std::chrono::steady_clock::now();
    bytes = BasePlayerSave::GetEncryptedString(&record).size();
    text.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const auto median = [](std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  const auto beyond_quiet = [&](const std::vector<Cost>& costs, double Cost::* part, std::string_view name) {
    std::vector<double> one_frame;
    for (const Cost& cost : quiet) one_frame.push_back(cost.*part);
    const double quiet_frame = median(one_frame);
    std::vector<double> extra;
    for (const Cost& cost : costs) extra.push_back(cost.*part - cost.Frames * quiet_frame);
    state.counters[std::string(name) + "_ms"] = median(extra);
    state.counters[std::string(name) + "_worst_ms"] = std::ranges::max(extra);
  };
  beyond_quiet(writing, &Cost::Wall, "main");
  beyond_quiet(writing, &Cost::Processor, "main_processor");
  beyond_quiet(full_writing, &Cost::Processor, "full_main_processor");
  beyond_quiet(quiet_windows, &Cost::Wall, "quiet");
  beyond_quiet(quiet_windows, &Cost::Processor, "quiet_processor");
  beyond_quiet(waiting, &Cost::Wall, "waiting");
  beyond_quiet(waiting, &Cost::Processor, "waiting_processor");
  const auto calls_of = [&](const std::vector<Cost>& costs, const std::string& name) {
    std::vector<double> calls;
    for (const Cost& cost : costs) calls.push_back(cost.Calls);
    state.counters[name + "_ms"] = median(calls);
    state.counters[name + "_worst_ms"] = std::ranges::max(calls);
  };
  calls_of(writing, "calls_processor");
  calls_of(full_writing, "full_calls_processor");
  std::vector<double> frames;
  for (const Cost& cost : writing) frames.push_back(cost.Frames);
  state.counters["frames_to_store"] = median(frames);
  state.counters["text_ms"] = median(text);
  state.counters["record_bytes"] = static_cast<double>(bytes);
  state.counters["limit_ms"] = 0.5;
  save.Cloud() = found;
  save.SetEnabled(true);
}

BENCHMARK_CAPTURE(UpdateWhileMoving, Sample, LoadSample, 1.5, std::nullopt)->Iterations(FallingFrames);
BENCHMARK_CAPTURE(UpdateAtRest, Sample, LoadSample)->Iterations(RestingFrames);
BENCHMARK_CAPTURE(Draw, SampleMoving, LoadSample, Moment::Moving)->Iterations(DrawnFrames);
BENCHMARK_CAPTURE(Draw, SampleUnderPopup, LoadSampleUnderPopup, Moment::Moving)->Iterations(DrawnFrames);
BENCHMARK_CAPTURE(Draw, SampleAtRest, LoadSample, Moment::AtRest)->Iterations(DrawnFrames);
BENCHMARK_CAPTURE(UpdateWhileMoving, Level, LoadLevel, 1.05, 1.2)->Iterations(FallingFrames);
BENCHMARK_CAPTURE(UpdateAtRest, Level, LoadLevel)->Iterations(RestingFrames);
BENCHMARK(UpdateAfterTap)->Iterations(FallingFrames / 2);
BENCHMARK_CAPTURE(Draw, LevelMoving, LoadLevel, Moment::Moving)->Iterations(DrawnFrames);
BENCHMARK_CAPTURE(Draw, LevelAtRest, LoadLevel, Moment::AtRest)->Iterations(DrawnFrames);
BENCHMARK(TowerAgainstLevel)->Iterations(DrawnFrames);
BENCHMARK(HomeAgainstLevel)->Iterations(DrawnFrames);
BENCHMARK(HomeUpdate)->Iterations(RestingFrames * 5);
BENCHMARK(SaveWrite)->Iterations(RestingFrames / 10);
BENCHMARK(LevelLoad)->Iterations(1);

void RunAll() {
  const std::filesystem::path assets = Assets::DefaultRoot();
  Assets::SetRoots({assets, assets.parent_path() / "fixtures/assets"});
  const Display display({.Title = "pellmar-bench", .Width = Width, .Height = Height, .Offscreen = true});
  Screen::FitWindow(Width, Height);
  WallClock::Simulate(*DateTime::TryParse(AllEventsRunning));
  // As the splash does when the game starts.
  Renderer::PrepareMultisampling();
  DrawFrame();
  benchmark::RunSpecifiedBenchmarks();
  App::Quit();
}

}  // namespace
}  // namespace Pellmar::Bench

int main(int count, char** arguments) {
  using namespace Pellmar::Engine;
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  Log::SetEnabled(false);
  benchmark::Initialize(&count, arguments);
  Faults::SetAlwaysShown(true);
  Guarded(Pellmar::Bench::RunAll);
  return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

#include <filesystem>
#include <fstream>
#include <set>

#include "drive/screen.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "services/system/system_canvas.h"
#include "tutorial/ftue_controller.h"
#include "tutorial/ftue_view.h"
#include "ui/popups/pop_up.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Drive {
namespace {

/// A popup is looked at once it has stood in front and taken input for a moment, before a quick player's tap; one that
/// never takes input, once it has stood for the longer time.
constexpr int FramesTakingInput = 20;
constexpr int FramesWithoutInput = 60;
/// A tab, long enough for a board to have come down.
constexpr int FramesOfTab = 180;
/// A view that is still coming in by then is shot again once it has come in, or after this much longer at most.
constexpr int MostFramesComingIn = 90;

/// What is in front: a system screen, a tutorial, the topmost popup, or else the tab.
struct View {
  std::string Key;
  std::string Kind;
  std::string Type;
  std::string Class;
  bool TakesInput = true;
  /// Watched for motion that comes to an end; a tab is not.
  Ref<Node> Root;

  int FramesToRest() const {
    if (Kind == "tab") return FramesOfTab;
    return TakesInput ? FramesTakingInput : FramesWithoutInput;
  }

  bool operator==(const View& other) const { return Key == other.Key; }
};

std::string FileSafe(std::string name) {
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '_' && letter != '-') letter = '_';
  }
  return name;
}

std::vector<Ref<PopUp>> OpenPopUps() {
  std::vector<Ref<PopUp>> open = Scenes::FindAll<PopUp>();
  std::erase_if(open, [](const Ref<PopUp>& popup) { return popup->VirtuallyClosed; });
  return open;
}

View PopUpView(const PopUp& popup) {
  auto& node = popup.GetNode();
  return {node.Name(), "popup", EnumName(popup.Type), popup.ClassName(), popup.InputEnabled, &node};
}

/// Whether a tween plays on the node, its components or those below it, or an animator there plays a state that has
/// an end through: a fade, a pop or a count. Looping motion does not count.
bool IsComingIn(const Node& node) {
  if (!node.IsActive()) return false;
  if (Tweens::IsTweening(node)) return true;
  for (const std::unique_ptr<Component>& component : node.ComponentList()) {
    if (Tweens::IsTweening(*component)) return true;
    if (auto* animator = dynamic_cast<Animator*>(component.get()); animator && animator->IsPlayingThrough())
      return true;
  }
  return std::ranges::any_of(node.ChildList(), [](const std::unique_ptr<Node>& child) { return IsComingIn(*child); });
}

std::optional<View> FrontView() {
  if (const auto screens = SystemUI::SystemCanvas::OpenScreens(); !screens.empty()) {
    const std::string name = screens.back()->ClassName();
    return View{"System_" + name, "system", "", name, true, &screens.back()->GetNode()};
  }
  const Ref<FTUE::FTUEController> tutorial = Scenes::Find<FTUE::FTUEController>();
  if (tutorial && tutorial->IsAnyFTUEShowing()) {
    const std::string type = EnumName(tutorial->CurrentType());
    const Ref<Node> root = &tutorial->CurrentFtue()->GetNode();
    return View{"Tutorial_" + FileSafe(root->Name()), "tutorial", type, "FTUEView", true, root};
  }
  if (const std::vector<Ref<PopUp>> open = OpenPopUps(); !open.empty()) return PopUpView(*open.back());
  const Ref<TabController> tabs = Scenes::Find<TabController>();
  if (!tabs || tabs->CurrentTabType() == TabType::None) return std::nullopt;
  const std::string tab = EnumName(tabs->CurrentTabType());
  return View{"Tab_" + tab, "tab", tab, "", false};
}

/// Takes a shot and the texts of each view the first time it comes to rest in front, into a folder: KEY.png, and a line
/// of stops.jsonl. One that is still coming in then is shot again over it, with a later line, once it has come in; the
/// players wait for that, though a route's own taps may not.
/// Every popup that opens at all, even behind another, gets a line with `seen`.
class Watcher {
 public:
  Watcher(Driver& driver, std::filesystem::path folder) : driver_(driver), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    log_.open(folder_ / "stops.jsonl", std::ios::app);
  }

  void Look() {
    for (const Ref<PopUp>& popup : OpenPopUps()) {
      const View view = PopUpView(*popup);
      if (!seen_.insert(view.Key).second) continue;
      Data line = Describe(view);
      line.Set("seen", true);
      Write(line);
    }
    holding_ = false;
    const std::optional<View> front = FrontView();
    if (!front) return;
    frames_ = front == last_ ? frames_ + 1 : 0;
    if (front != last_) coming_in_ = false;
    last_ = *front;
    if (coming_in_) {
      holding_ = front->Root && IsComingIn(*front->Root) && frames_ < front->FramesToRest() + MostFramesComingIn;
      if (holding_) return;
      coming_in_ = false;
      Shoot(*front);
      return;
    }
    if (shot_.contains(front->Key) || frames_ < front->FramesToRest()) return;
    shot_.insert(front->Key);
    // An earlier launch on the same folder may have taken it already.
    if (std::filesystem::exists(folder_ / FileOf(*front))) return;
    Shoot(*front);
    // Shot at once all the same, since a route's own taps may take it away before it has come in.
    coming_in_ = holding_ = front->Root && IsComingIn(*front->Root);
  }

  /// A view that is to be shot has yet to come to rest.
  bool Holds() const { return holding_; }

 private:
  static Data Describe(const View& view) {
    return Data::Map({{"key", view.Key}, {"kind", view.Kind}, {"type", view.Type}, {"class", view.Class}});
  }
  void Write(const Data& line) { log_ << line.ToJson(Data::EnumStyle::Names) << '\n' << std::flush; }
  static std::string FileOf(const View& view) { return FileSafe(view.Key) + ".png"; }

  void Shoot(const View& view) {
    const std::string file = FileOf(view);
    driver_.SaveShot((folder_ / file).string());
    Data line = Describe(view);
    line.Set("shot", file);
    line.Set("texts", VisibleTextsData());
    line.Set("bars", VisibleBarsData());
    line.Set("rows", VisibleRowsData());
    line.Set("state", GameState());
    Write(line);
  }

  Driver& driver_;
  std::filesystem::path folder_;
  std::ofstream log_;
  std::set<std::string> seen_;
  std::set<std::string> shot_;
  std::optional<View> last_;
  int frames_ = 0;
  /// The view in front was shot while it was still coming in.
  bool coming_in_ = false;
  /// The players wait, since the view in front is yet to be shot at rest.
  bool holding_ = false;
};

std::unique_ptr<Watcher> watcher;

/// `watch DIR` from now on, `watch off` to stop.
void Watch(Driver& driver, Arguments& arguments, Data& /*answer*/) {
  const std::string folder = arguments.Rest();
  if (folder.empty()) throw std::invalid_argument("watch takes a folder, or off");
  driver.AfterFrame = nullptr;
  driver.HoldsTaps = nullptr;
  watcher.reset();
  if (folder == "off") return;
  watcher = std::make_unique<Watcher>(driver, folder);
  driver.AfterFrame = [] { watcher->Look(); };
  driver.HoldsTaps = [] { return watcher->Holds(); };
}

/// Every popup template, as `name`, `type` and `class`.
void AnswerTemplates(Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  Data popups = Data::List();
  for (const Template<PopUp>& source : Template<PopUp>::InFolder("Popups")) {
    const PopUp* authored = source.Peek();
    if (authored == nullptr) continue;
    popups.Push(
        Data::Map({{"name", source.Name()}, {"type", EnumName(authored->Type)}, {"class", authored->ClassName()}}));
  }
  answer.Set("popups", popups);
}

const Command Commands[] = {{"watch", &Watch}, {"templates", &AnswerTemplates}};

}  // namespace
}  // namespace Pellmar::Drive

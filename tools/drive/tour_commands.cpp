#include <filesystem>
#include <fstream>
#include <set>

#include "drive/screen.h"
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

/// What is in front: a system screen, a tutorial, the topmost popup, or else the tab.
struct View {
  std::string Key;
  std::string Kind;
  std::string Type;
  std::string Class;
  bool TakesInput = true;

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
  return {popup.GetNode().Name(), "popup", EnumName(popup.Type), popup.ClassName(), popup.InputEnabled};
}

std::optional<View> FrontView() {
  if (const auto screens = SystemUI::SystemCanvas::OpenScreens(); !screens.empty()) {
    const std::string name = screens.back()->ClassName();
    return View{"System_" + name, "system", "", name};
  }
  const Ref<FTUE::FTUEController> tutorial = Scenes::Find<FTUE::FTUEController>();
  if (tutorial && tutorial->IsAnyFTUEShowing()) {
    const std::string type = EnumName(tutorial->CurrentType());
    return View{"Tutorial_" + FileSafe(tutorial->CurrentFtue()->GetNode().Name()), "tutorial", type, "FTUEView"};
  }
  if (const std::vector<Ref<PopUp>> open = OpenPopUps(); !open.empty()) return PopUpView(*open.back());
  const Ref<TabController> tabs = Scenes::Find<TabController>();
  if (!tabs || tabs->CurrentTabType() == TabType::None) return std::nullopt;
  const std::string tab = EnumName(tabs->CurrentTabType());
  return View{"Tab_" + tab, "tab", tab, "", false};
}

/// Takes a shot and the texts of each view the first time it comes to rest in front, into a folder: KEY.png, and a line
/// of stops.jsonl. Every popup that opens at all, even behind another, gets a line with `seen`.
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
    const std::optional<View> front = FrontView();
    if (!front) return;
    frames_ = front == last_ ? frames_ + 1 : 0;
    last_ = *front;
    if (shot_.contains(front->Key) || frames_ < front->FramesToRest()) return;
    shot_.insert(front->Key);
    // An earlier launch on the same folder may have taken it already.
    const std::string file = FileSafe(front->Key) + ".png";
    if (std::filesystem::exists(folder_ / file)) return;
    driver_.SaveShot((folder_ / file).string());
    Data line = Describe(*front);
    line.Set("shot", file);
    line.Set("texts", VisibleTextsData());
    line.Set("state", GameState());
    Write(line);
  }

 private:
  static Data Describe(const View& view) {
    return Data::Map({{"key", view.Key}, {"kind", view.Kind}, {"type", view.Type}, {"class", view.Class}});
  }
  void Write(const Data& line) { log_ << line.ToJson(Data::EnumStyle::Names) << '\n' << std::flush; }

  Driver& driver_;
  std::filesystem::path folder_;
  std::ofstream log_;
  std::set<std::string> seen_;
  std::set<std::string> shot_;
  std::optional<View> last_;
  int frames_ = 0;
};

std::unique_ptr<Watcher> watcher;

/// `watch DIR` from now on, `watch off` to stop.
void Watch(Driver& driver, Arguments& arguments, Data& /*answer*/) {
  const std::string folder = arguments.Rest();
  if (folder.empty()) throw std::invalid_argument("watch takes a folder, or off");
  driver.AfterFrame = nullptr;
  watcher.reset();
  if (folder == "off") return;
  watcher = std::make_unique<Watcher>(driver, folder);
  driver.AfterFrame = [] { watcher->Look(); };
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

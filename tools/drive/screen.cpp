/*
 * Reads what the screen shows now and turns it into data, for the `ui`, `find` and `click`
 * commands and for other drive code. VisibleControls asks the event system what a tap would reach
 * and adds the texts; FindControl searches that list, and the commands describe or tap what it
 * finds. Nothing is cached, so a result holds only until the next frame runs and has to be looked
 * up again after that.
 */
#include "drive/screen.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"

namespace Pellmar::Drive {
namespace {

constexpr double ClickPatienceSeconds = 30;
// The wait while the control is not found; once it has been seen, Click looks again after 2
// frames.
constexpr int FramesBetweenLooks = 6;
constexpr float StillDistance = 2;

std::vector<Ref<Text>> VisibleTexts(const Node& top) {
  std::vector<Ref<Text>> texts = top.GetAllInChildren<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) {
    return !text->IsActiveAndEnabled() || text->Value.empty() || !IsOnScreen(text->GetNode());
  });
  return texts;
}

/// As [left, top, width, height] on the screen, from its top left.
Data ScreenBox(Node& node, Rect local) {
  const Canvas* canvas = Canvas::RootOf(node);
  if (canvas == nullptr) return {};
  // The range starts inside out, so that the first corner replaces both ends.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  // All four corners are needed, since on a turned node any of them may be the outermost.
  for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.X, local.Max().y), Vec2(local.Max().x, local.Y)}) {
    const Vec2 point = canvas->WorldToScreen(node.LocalToWorld(Vec3(corner, 0)));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // Screen points count up from the bottom but the answer counts down from the top: on a screen
  // 960 high, a max.y of 900 gives a top of 60. The four numbers are rounded one by one, so left
  // plus width can be a pixel off the rounded right edge.
  return Data::List({Data(RoundToInt(min.x)), Data(RoundToInt(Screen::Height() - max.y)),
                     Data(RoundToInt(max.x - min.x)), Data(RoundToInt(max.y - min.y))});
}

Data Describe(const VisibleControl& control) {
  Data entry = Data::Map({{"name", control.Target->Name()}, {"text", control.Text}});
  AddPoint(entry, control.Point);
  entry.Set("path", control.Target->Path());
  // A node without a box has no extent to give, so `rect` and `reach` are left out.
  if (!control.Target->HasBox()) return entry;
  const Rect box = control.Target->Box().LocalRect();
  entry.Set("rect", ScreenBox(*control.Target, box));
  // The reach widens the box on all sides: 10 around a box of 100 by 40 gives 120 by 60. Without
  // one, `reach` equals `rect`.
  const float reach = EventSystem::ReachOf(*control.Target).value_or(0);
  entry.Set("reach",
            ScreenBox(*control.Target, {box.X - reach, box.Y - reach, box.Width + 2 * reach, box.Height + 2 * reach}));
  return entry;
}

[[noreturn]] void RefuseMissing(const std::string& name) {
  std::vector<std::string> names;
  // Looks afresh, so the message lists what can be reached at the moment of refusal.
  for (const VisibleControl& control : VisibleControls()) names.push_back(control.Target->Name());
  throw std::runtime_error(fmt::format("no control \"{}\" can be reached, only [{}], in {}", name,
                                       fmt::join(names, ", "), GameState().ToJson(Data::EnumStyle::Names)));
}

void AnswerUi(Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  Data controls = Data::List();
  for (const VisibleControl& control : VisibleControls()) controls.Push(Describe(control));
  answer.Set("controls", controls);
  answer.Set("texts", VisibleTextsData());
}

void AnswerFind(Driver& /*driver*/, Arguments& arguments, Data& answer) {
  // The rest of the line is the name, so a label with spaces needs no quotes.
  const std::string name = arguments.Rest();
  const std::optional<VisibleControl> control = FindControl(name);
  if (!control) RefuseMissing(name);
  answer.Merge(Describe(*control));
}

/// Like a player, it lets a control that is flying in come to rest, though not one that never does.
void Click(Driver& driver, Arguments& arguments, Data& /*answer*/) {
  constexpr int LooksAtMovingControl = 10;
  const std::string name = arguments.Rest();
  const double deadline = Clock::RealTime() + ClickPatienceSeconds;
  std::optional<VisibleControl> before;
  for (int looks = 0; Clock::RealTime() < deadline; driver.RunFrames(before ? 2 : FramesBetweenLooks)) {
    const std::optional<VisibleControl> control = FindControl(name);
    const bool seen_twice = control && before;
    // A tap needs two looks in a row that both found the control. Points 40 apart count as moving
    // and use up a look; 1 apart counts as still and taps. The eleventh moving pair is tapped
    // anyway, which lets a control that never rests be clicked.
    if (seen_twice &&
        (glm::distance(control->Point, before->Point) < StillDistance || ++looks > LooksAtMovingControl)) {
      return driver.Tap(control->Point);
    }
    // A miss empties this too, so a control that vanished must be seen twice again before it is
    // tapped.
    before = control;
  }
  RefuseMissing(name);
}

const Command Commands[] = {{"ui", &AnswerUi}, {"find", &AnswerFind}, {"click", &Click}};

}  // namespace

Data VisibleTextsData() {
  Data texts = Data::List();
  for (const Ref<Text>& text : VisibleTexts(Scenes::World())) {
    Data entry = Data::Map({{"name", text->GetNode().Name()},
                            {"path", text->GetNode().Path()},
                            {"text", text->PlainText()},
                            {"overflows", text->Overflows()},
                            {"missing_glyphs", text->MissingGlyphs()},
                            {"font", text->Font},
                            {"spacing", text->Spacing},
                            {"right_to_left", text->RightToLeft},
                            {"language", text->Language.empty() ? Text::WordsLanguage() : text->Language},
                            {"align", std::string(EnumName(text->Align))},
                            {"size", text->FittedSize()},
                            {"own_size", text->OwnFittedSize()},
                            {"rect", ScreenBox(text->GetNode(), text->InkRect())}});
    // Given only when the text was broken into several lines; otherwise `text` already says it
    // all.
    if (const std::vector<std::string> lines = text->LineTexts(); lines.size() > 1) {
      Data breaks = Data::List();
      for (const std::string& line : lines) breaks.Push(Data(line));
      entry.Set("lines", breaks);
    }
    // A label is read with the pill or plate that it is drawn on.
    const Ref<Node> parent = text->GetNode().Parent();
    // Only the direct parent is tried, and only if it has a box and a running image.
    if (parent && parent->HasBox() && RunningOn<Image>(*parent)) {
      entry.Set("plate", ScreenBox(*parent, parent->Box().LocalRect()));
    }
    texts.Push(entry);
  }
  return texts;
}

Data VisibleBarsData() {
  Data bars = Data::List();
  for (const Ref<Image>& image : Scenes::World().GetAllInChildren<Image>()) {
    if (image->Fill != ImageFill::Horizontal || !image->IsActiveAndEnabled() || !IsOnScreen(image->GetNode())) continue;
    bars.Push(Data::Map({{"path", image->GetNode().Path()},
                         {"from_right", image->FillReversed},
                         {"rect", ScreenBox(image->GetNode(), image->Box().LocalRect())}}));
  }
  return bars;
}

Data VisibleRowsData() {
  Data rows = Data::List();
  // Rows and grids share this test through their base class; the direction is handed in by the
  // caller.
  const auto add = [&rows](const LayoutGroup& row, bool reversed) {
    if (!row.IsActiveAndEnabled() || !IsOnScreen(row.GetNode())) return;
    const auto& children = row.GetNode().Children();
    const auto shown = std::ranges::count_if(children, [](const Ref<Node>& child) { return child->IsActive(); });
    // A row of like things (stars, coins) reads the same from either end; one with words does not.
    if (shown < 2 || VisibleTexts(row.GetNode()).empty()) return;
    rows.Push(Data::Map({{"path", row.GetNode().Path()},
                         {"reversed", reversed},
                         {"rect", ScreenBox(row.GetNode(), row.Box().LocalRect())}}));
  };
  for (const Ref<Row>& row : Scenes::World().GetAllInChildren<Row>()) add(*row, row->Reverse);
  // The rows of a grid read the same way.
  for (const Ref<Grid>& grid : Scenes::World().GetAllInChildren<Grid>()) add(*grid, grid->Reverse);
  return rows;
}

std::vector<VisibleControl> VisibleControls() {
  std::vector<VisibleControl> controls;
  // The event system's order is kept, because FindControl relies on later entries being further in
  // front.
  for (const auto& [target, point] : EventSystem::ReachableControls()) {
    std::vector<std::string> words;
    for (const Ref<Text>& text : VisibleTexts(*target)) words.push_back(text->PlainText());
    controls.push_back({target, fmt::format("{}", fmt::join(words, " ")), point});
  }
  return controls;
}

std::optional<VisibleControl> FindControl(const std::string& name) {
  const std::vector<VisibleControl> controls = VisibleControls();
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const VisibleControl& control) {
    // The slash makes the name match whole path steps: `Play` fits `Menu/Play` but not
    // `Menu/AutoPlay`, and `Menu/Play` can be asked for to tell two apart. A text has to match in
    // full, with the same case.
    return control.Target->Path().ends_with('/' + name) || control.Text == name;
  });
  return found == controls.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace Pellmar::Drive

/*
 * Fills texts from localization keys and fits each to the selected language, and mirrors whole
 * rows when that language reads from the right. Components wait until Tessiv is initialised, bring
 * themselves up to date once, then subscribe to language changes. In the UI text, the key setters
 * store their input and call Refresh, which resolves the key, colours it and hands it to
 * SetTextByValue; there TextScript adjusts the text component before the placeholders are
 * replaced. TextScript and RightToLeftMirror each remember whether they have turned something, so
 * a repeated refresh does not turn it back.
 */
#include "localization/tessiv_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/extensions/color_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/time/time_extensions.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"

namespace CorvaneFramework::Tessiv {

namespace {

constexpr const char* ColorPlaceholder = "{COLOR}";

// Runs the action at once if Tessiv is already up, so a component that starts late does not depend
// on an event that may have passed.
void WhenTessivIsReady(Component* component, const Action& action) {
  if (Tessiv::IsInitialised()) {
    action();
  } else {
    Tessiv::TessivInitialisedEvent.Once(component, action);
  }
}

void CheckKey(const std::string& key, const Node& node) {
  if (key.empty()) return;
  Tessiv::Init();
  if (!Tessiv::IsKeyExist(key)) Fault("{}: there is no text key {}", node.Path(), key);
}

}  // namespace

bool IsRightToLeft(const std::string& language) {
  return language == "ar";
}

namespace {

/// The same row of the two alignments' grid, in the other column.
template <class Alignment>
Alignment Across(Alignment align) {
  // The column is index % 3. Index 3 gives 3 - 0 + 2 - 0 = 5, 5 gives 5 - 2 + 2 - 2 = 3, and the
  // middle 4 stays 4, so a second call restores the first value.
  const int index = static_cast<int>(align);
  return static_cast<Alignment>(index - index % 3 + 2 - index % 3);
}

/// Whether a mirror above the text's node turns it.
bool Mirrored(const Text& text) {
  // The search starts at the parent because a mirror flips the nodes below its own, not a text
  // beside it on the same node.
  for (Ref<Node> node = text.GetNode().Parent(); node; node = node->Parent()) {
    if (node->Get<RightToLeftMirror>()) return true;
  }
  return false;
}

}  // namespace

PELLMAR_REGISTER(TessivTmpUiText)
PELLMAR_REGISTER(RightToLeftMirror)
PELLMAR_REGISTER(TessivAlphaNumericText)
PELLMAR_REGISTER(TessivTmpText)

std::string TextScript::Apply(Text& text, std::string value) {
  // Taken once, before the first override: on a later call Spacing may already be the 0 written
  // below, and the original would be lost.
  if (!initialCharacterSpacing) initialCharacterSpacing = text.Spacing;
  const std::string& language = Tessiv::GetSelectedUserLanguage();
  const TessivFontData* font = Tessiv::GetSelectedFontForLanguage(language);
  if (font != nullptr) text.Font = font->TmpFontAsset;
  text.RightToLeft = IsRightToLeft(language);
  text.Language = language;
  // A text that starts from the left edge starts from the right one in a language read from the right, unless a mirror
  // above it turns it with its row.
  const bool turned = text.RightToLeft && (leftTurned_ || static_cast<int>(text.Align) % 3 == 0) && !Mirrored(text);
  // After a turn the alignment sits in column 2 and fails the column test, so leftTurned_ keeps
  // the condition true. An alignment of 3 becomes 5 in Arabic, stays 5 on the next Arabic refresh
  // and returns to 3 in English.
  if (turned != leftTurned_) {
    text.Align = Across(text.Align);
    leftTurned_ = turned;
  }
  // Spacing would pull joined letters apart.
  text.Spacing = language == "ar" || language == "hi" ? 0 : *initialCharacterSpacing;

  const bool needs_correction = language == "hi" && font != nullptr && !font->gsub.empty();
  return needs_correction ? HindiCorrector::Correct(std::move(value), font->gsub) : value;
}

Text& TessivTmpUiText::tmpText() const {
  if (!_tmpText) _tmpText = Get<Engine::Text>();
  if (!_tmpText) throw DataError(fmt::format("{}: a localized text needs a Text on its node", GetNode().Path()));
  return *_tmpText;
}

void TessivTmpUiText::OnCheck() {
  tmpText();
  // CheckKey looks the bare key up without a table, so a key that belongs to an Addressable table
  // is not checked here.
  if (!Addressable) CheckKey(tessivKey, GetNode());
}

void TessivTmpUiText::OnStart() {
  WhenTessivIsReady(this, [this] { Initialise(); });
}

void TessivTmpUiText::Initialise() {
  Refresh();
  Tessiv::TessivLanguageChangeEvent.Subscribe(this, &TessivTmpUiText::Refresh);
  // Refresh returns before the script runs when there is no key, so a text filled only by value
  // gets its font here.
  if (const TessivFontData* font = Tessiv::GetSelectedFontForLanguage(Tessiv::GetSelectedUserLanguage())) {
    tmpText().Font = font->TmpFontAsset;
  }
}

std::string TessivTmpUiText::ShownKey() const {
  return count_ ? Tessiv::CountedKey(tessivKey, *count_) : tessivKey;
}

void TessivTmpUiText::Refresh() {
  if (tessivKey.empty()) return;
  if (count_) {
    // StringParams outlives each refresh, and pairs are applied in order. An "{X}" left from the
    // previous language would be replaced first and leave nothing for the new one.
    std::erase_if(StringParams, [](const auto& parameter) { return parameter.first == "{X}"; });
    StringParams.emplace_back("{X}", Tessiv::FormatCount(*count_));
  }
  SetTextByValue(WithHighlights(Addressable ? Tessiv::GetLocal(ShownKey(), Addressable) : Tessiv::GetLocal(ShownKey())),
                 StringParams);
}

std::string TessivTmpUiText::WithHighlights(std::string text) const {
  if (HighlightColors.empty()) return text;
  if (text.find(ColorPlaceholder) != std::string::npos) {
    return ColorExtensions::ReplaceColors(text, ColorPlaceholder, HighlightColors);
  }
  return overrideHighlightColor ? ColorExtensions::ReplaceColors(text, HighlightColors) : text;
}

void TessivTmpUiText::SetTextHighlightColor(Color color, int index) {
  if (index < 0) return;
  if (index < std::ssize(HighlightColors)) {
    HighlightColors[index] = color;
  } else {
    // The colour takes the next free slot, not the index asked for: with two colours stored, index
    // 5 lands at 2.
    HighlightColors.push_back(color);
  }
  Refresh();
}

void TessivTmpUiText::SetTextByKey(std::string key, TextParams parameters) {
  tessivKey = std::move(key);
  StringParams = std::move(parameters);
  // A count left from SetTextByKeyCount would make Refresh pick a counted form of the new key and
  // add its own "{X}".
  count_.reset();
  Refresh();
}

void TessivTmpUiText::SetTextByKeyCount(std::string key, long long count, TextParams parameters) {
  tessivKey = std::move(key);
  StringParams = std::move(parameters);
  count_ = count;
  Refresh();
}

void TessivTmpUiText::SetTextByKey(std::string key, Asset<TessivAddressable> table, TextParams parameters) {
  // The table goes in first because the call below refreshes at once and looks the key up in it.
  Addressable = std::move(table);
  SetTextByKey(std::move(key), std::move(parameters));
}

void TessivTmpUiText::SetTextByValue(std::string value, TextParams parameters) {
  StringParams = std::move(parameters);
  value = script_.Apply(tmpText(), std::move(value));
  // A later pair also sees what earlier ones put in, so a replacement that contains a later
  // placeholder is expanded too.
  for (const auto& [name, replacement] : StringParams) {
    value = StringExtensions::Replace(value, name, replacement);
  }
  tmpText().SetText(std::move(value));
}

void TessivTmpUiText::SetTimeLeft(TimeSpan left) {
  // Negative time counts as zero and fractions are dropped: 59.9 and 59.1 both give 59, so the
  // second call writes nothing.
  const auto second = static_cast<std::int64_t>(std::floor(std::max(left, TimeSpan::Zero()).TotalSeconds()));
  const std::string& language = Tessiv::GetSelectedUserLanguage();
  if (time_shown_ && time_shown_->Second == second && time_shown_->Language == language && time_shown_->Words == Text())
    return;
  SetTextByValue(TimeExtensions::FromTimeSpanToString2Components(left));
  // The words are read back after writing, since the script may have changed them; comparing with
  // the raw string could then miss on every call.
  time_shown_ = TimeShown{second, language, Text()};
}

void TessivTmpUiText::TestApplyColor() {
  tmpText().SetText(WithHighlights(Text()));
}

void TessivAlphaNumericText::SetTextByValue(std::string value, TextParams /*parameters*/) {
  // Refresh in the base class arrives here through the virtual call, so the number shown is X as
  // it stands now, matching the form chosen by ShownKey.
  Base::SetTextByValue(std::move(value), {{"{X}", std::to_string(X)}});
}

std::string TessivAlphaNumericText::ShownKey() const {
  return Tessiv::CountedKey(tessivKey, X);
}

void TessivAlphaNumericText::SetTextByKeyInt(std::string key, int x) {
  tessivKey = std::move(key);
  SetTextByInt(x);
}

void TessivAlphaNumericText::SetTextByInt(int x) {
  X = x;
  Refresh();
}

void TessivTmpText::OnCheck() {
  Base::OnCheck();
  CheckKey(tessivKey, GetNode());
}

void TessivTmpText::OnStart() {
  Base::OnStart();
  WhenTessivIsReady(this, [this] { Initialise(); });
}

void TessivTmpText::Initialise() {
  SetText();
  Tessiv::TessivLanguageChangeEvent.Subscribe(this, [this] { SetText(); });
}

void TessivTmpText::SetText() {
  if (!tessivKey.empty()) SetText(script_.Apply(*this, Tessiv::GetLocal(tessivKey)));
}

void RightToLeftMirror::OnStart() {
  WhenTessivIsReady(this, [this] {
    Follow();
    Tessiv::TessivLanguageChangeEvent.Subscribe(this, &RightToLeftMirror::Follow);
  });
}

void RightToLeftMirror::Follow() {
  // Flipping is its own inverse, so it must run only when the direction changes. English to French
  // does nothing; Arabic to English flips everything back.
  if (IsRightToLeft(Tessiv::GetSelectedUserLanguage()) == mirrored_) return;
  // Updated before the walk because Flip passes it on to each box.
  mirrored_ = !mirrored_;
  TurnInside(GetNode());
  for (const Ref<Node>& child : GetNode().Children()) Flip(*child);
}

void RightToLeftMirror::Flip(Node& node) const {
  if (node.HasBox()) {
    UiBox& box = node.Box();
    const Vec2 min = box.AnchorMin();
    const Vec2 max = box.AnchorMax();
    const Vec2 pivot = box.Pivot();
    const Vec2 place = box.AnchoredPosition();
    // The edges trade places so that the minimum stays the smaller: anchors from 0 to 0.25 become
    // 0.75 to 1.
    box.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    box.SetPivot({1 - pivot.x, pivot.y});
    box.SetAnchoredPosition({-place.x, place.y});
    box.SetMirroredX(mirrored_);
  }
  // A picture is turned over whole, with whatever is inside it.
  if (std::ranges::find(Pictures, &node) != Pictures.end()) {
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale({-scale.x, scale.y, scale.z});
    // The negative scale already mirrors the children; going on to flip them would turn them
    // twice.
    return;
  }
  const Vec3 turn = node.LocalEuler();
  if (turn.z != 0) node.SetLocalEuler({turn.x, turn.y, -turn.z});
  // TextScript::Apply leaves the alignment of a text under a mirror alone, so the two do not
  // cancel out.
  if (const Ref<Engine::Text> text = node.Get<Engine::Text>()) text->Align = Across(text->Align);
  const Ref<Image> bar = node.Get<Image>();
  if (bar && bar->Fill == ImageFill::Horizontal) bar->FillReversed = !bar->FillReversed;
  // One below with a mirror of its own turns its own insides.
  if (node.Get<RightToLeftMirror>()) return;
  TurnInside(node);
  for (const Ref<Node>& child : node.Children()) Flip(*child);
}

void RightToLeftMirror::TurnInside(Node& node) {
  const Ref<LayoutGroup> group = node.Get<LayoutGroup>();
  if (!group) return;
  group->Align = Across(group->Align);
  std::swap(group->Padding.Left, group->Padding.Right);
  if (const Ref<Row> row = node.Get<Row>()) row->Reverse = !row->Reverse;
  if (const Ref<Grid> grid = node.Get<Grid>()) grid->Reverse = !grid->Reverse;
}

}  // namespace CorvaneFramework::Tessiv

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/namespaces.h"
#include "engine/text/text.h"
#include "engine/time/time_span.h"
#include "localization/tessiv.h"

namespace CorvaneFramework::Tessiv {

/// Arabic is read from the right.
bool IsRightToLeft(const std::string& language);

/// Placeholders and what takes their place, applied in order: `{{"{X}", name}}`.
using TextParams = std::vector<std::pair<std::string, std::string>>;

/// Gives one text the font, direction and spacing of the selected language.
class TextScript {
 public:
  /// Returns `value` as that font needs it.
  std::string Apply(Engine::Text& text, std::string value);

 private:
  std::optional<float> initialCharacterSpacing;
  /// Whether its left alignment is turned to the right for the language selected.
  bool leftTurned_ = false;
};

/// Fills the `Text` on its node from a key, and again whenever the language changes.
class TessivTmpUiText : public Component {
  PELLMAR_CLASS(TessivTmpUiText, Component)

 public:
  static constexpr std::string_view MainField = "tessivKey";

  /// Throws when the node has no text.
  Engine::Text& tmpText() const;
  /// What is shown now.
  const std::string& Text() const { return tmpText().Value; }

  /// Does nothing without a key.
  virtual void Refresh();
  /// An index past the last colour appends; a negative one is ignored.
  virtual void SetTextHighlightColor(Color color, int index);
  /// An event's table that was given earlier stays attached.
  virtual void SetTextByKey(std::string key, TextParams parameters = {});
  virtual void SetTextByKey(std::string key, Asset<TessivAddressable> table, TextParams parameters);
  /// The form of the key that `count` asks for, with the amount, its digits grouped, for "{X}": both are worked out
  /// again for the language selected whenever it changes.
  void SetTextByKeyCount(std::string key, long long count, TextParams parameters = {});
  /// The key stays, and comes back with the next `Refresh`: a text that is only set by value should have none.
  virtual void SetTextByValue(std::string value, TextParams parameters = {});
  /// A countdown, in its two largest units. It is written again only when the second shown or the language changes, or
  /// other words were written in its place, which leaves a countdown shown on every frame no dearer than once a second.
  void SetTimeLeft(TimeSpan left);
  void TestApplyColor();

  void OnCheck() override;

 protected:
  void OnStart() override;

  /// The key whose text is shown: `tessivKey`, or the form of it that a number asks for.
  virtual std::string ShownKey() const;

  std::string tessivKey;

 private:
  void Initialise();
  std::string WithHighlights(std::string text) const;

  mutable Ref<Engine::Text> _tmpText;
  /// Without "{COLOR}" in the text, `HighlightColors` replace its own colours.
  bool overrideHighlightColor = false;
  /// For each "{COLOR}" in turn; the last one repeats.
  std::vector<Color> HighlightColors;
  Asset<TessivAddressable> Addressable;
  TextParams StringParams;
  /// Given by `SetTextByKeyCount`.
  std::optional<long long> count_;
  TextScript script_;
  /// What `SetTimeLeft` last wrote.
  struct TimeShown {
    std::int64_t Second = 0;
    std::string Language;
    std::string Words;
  };
  std::optional<TimeShown> time_shown_;

  PELLMAR_FIELDS(tessivKey, overrideHighlightColor, HighlightColors, Addressable)
  PELLMAR_OPERATIONS(Refresh)
};

/// A localized text whose one placeholder, "{X}", is a whole number.
class TessivAlphaNumericText : public TessivTmpUiText {
  PELLMAR_CLASS(TessivAlphaNumericText, TessivTmpUiText)

 public:
  int X = 0;

  /// The parameters are ignored.
  void SetTextByValue(std::string value, TextParams parameters = {}) override;
  virtual void SetTextByKeyInt(std::string key, int x);
  virtual void SetTextByInt(int x);

 protected:
  /// The form that agrees with `X`.
  std::string ShownKey() const override;

  PELLMAR_FIELDS(X)
};

/// A text that shows one key, with no parameters.
class TessivTmpText : public Engine::Text {
  PELLMAR_CLASS(TessivTmpText, Engine::Text)

 public:
  static constexpr std::string_view MainField = "tessivKey";

  using Text::SetText;
  void SetText();

  void OnCheck() override;

 protected:
  void OnStart() override;

 private:
  void Initialise();

  std::string tessivKey;
  TextScript script_;

  PELLMAR_FIELDS(tessivKey)
};

/// A row that reads from the right in a language read so: while one is selected, its node and everything under it are
/// mirrored across it, each box to the other side, each text and layout group aligned to the other edge, a `Row`
/// lays out in the other order, a `Grid` fills its rows from the other side, a bar fills from the other end and an
/// animated horizontal offset runs the other way.
/// Pictures and words themselves are not turned, but for `Pictures`, which point along the row (an arrow, a trolley)
/// and are turned over whole, with what is inside them. A node below with a mirror of its own turns its insides.
class RightToLeftMirror : public Component {
  PELLMAR_CLASS(RightToLeftMirror, Component)

 public:
  std::vector<Ref<Node>> Pictures;

  PELLMAR_FIELDS(Pictures)

 protected:
  void OnStart() override;

 private:
  void Follow();
  void Flip(Node& node) const;
  /// What lays out its children: its alignment, its padding and, in a row, their order.
  static void TurnInside(Node& node);

  bool mirrored_ = false;
};

}  // namespace CorvaneFramework::Tessiv

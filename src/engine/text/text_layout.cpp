/*
 * Shapes a text once and then arranges it in as many frames as asked. The constructor finds the
 * reading levels, shapes each run that shares face, script and level, and marks how well a line
 * may end after each glyph. Arrange picks a size, breaks the lines, evens them out when centred
 * and places the glyphs, without changing what was shaped. Advances and line widths are in ems, so
 * one shaping serves every size. Clusters are indices into the characters, so each step must keep
 * their number.
 */
#include "engine/text/text_layout.h"

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>
#include <linebreakdef.h>

#include <algorithm>
#include <limits>

namespace Pellmar::Engine {
namespace {

/// Lines are centred on their capitals, whatever room a font claims above and below them.
constexpr float HalfCapHeight = 0.36F;
// In the units of the box. Without it, rounding could wrap a text whose box is exactly as wide as
// the text.
constexpr float Tolerance = 0.5F;
// Each step halves the range, so seven leave 1/128 of it: between 16 and 40, about 0.19.
constexpr int SearchSteps = 7;
constexpr char32_t Joiner = 0x200D;
/// Marks where a phrase ends in a language written without spaces.
constexpr char32_t PhraseMark = 0x200B;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr char32_t FirstSymbol = 0x231A;
constexpr char32_t FirstPictograph = 0x1F000;

bool IsSpace(char32_t character) {
  return character == U' ' || character == U'\u3000' || character == PhraseMark || character < U' ';
}

/// Small kana and the long vowel mark, which strict Japanese never puts at the start of a line.
bool IsConditionalStarter(char32_t character) {
  static const std::vector<LineBreakProperties> ranges = [] {
    std::vector<LineBreakProperties> found;
    for (const LineBreakProperties* range = lb_prop_default; range->prop != LBP_Undefined; ++range) {
      if (range->prop == LBP_CJ) found.push_back(*range);
    }
    return found;
  }();
  // Finds the first range that does not end before the character, which works because the table's
  // ranges are sorted and do not overlap.
  const auto range = std::ranges::lower_bound(ranges, character, {}, &LineBreakProperties::end);
  return range != ranges.end() && range->start <= character;
}

hb_script_t ScriptOf(char32_t character) {
  return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

/// Marks, joiners and selectors only make sense in the face of the character before them.
bool ClingsToPrevious(char32_t character) {
  return character == Joiner || ScriptOf(character) == HB_SCRIPT_INHERITED;
}

const FontFace* ChooseFace(std::u32string_view rest, Font& font) {
  const char32_t character = rest.front();
  // A selector after the character asks for the emoji picture, even for characters below
  // FirstSymbol.
  const bool selected = rest.size() > 1 && rest[1] == EmojiSelector;
  if (selected || character >= FirstSymbol) {
    const FontFace* emoji = Font::Emoji();
    // Between FirstSymbol and FirstPictograph the font's main face, the one that holds its space,
    // goes first: the emoji face is tried only when the character would fall to another face.
    const bool wants_emoji =
        selected || character >= FirstPictograph || &font.FaceFor(character) != &font.FaceFor(U' ');
    if (emoji != nullptr && wants_emoji && emoji->Has(character)) return emoji;
  }
  // Control characters, phrase marks and wide spaces take the face of the plain space, so that
  // they do not call up a fallback face.
  return &font.FaceFor(IsSpace(character) ? U' ' : character);
}

/// What must be the same across characters that are shaped together.
struct RunKey {
  const FontFace* Face = nullptr;
  hb_script_t Script = HB_SCRIPT_COMMON;
  int Level = 0;

  bool operator==(const RunKey&) const = default;
};

/// Returns whether the text as a whole runs right to left.
bool FindLevels(const std::u32string& text, bool right_to_left, std::vector<FriBidiLevel>& levels) {
  const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
  const auto count = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bidi_types(characters, count, types.data());
  // A sign is part of the number it leads, so that "+60" stays "+60" among words read from the right.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // A sign that follows a digit, as in "5-3", keeps its type. This has to come before the
    // bracket types and levels, which are worked out from these types.
    const bool leads = types[i] == FRIBIDI_TYPE_ES && types[i + 1] == FRIBIDI_TYPE_EN;
    if (leads && (i == 0 || types[i - 1] != FRIBIDI_TYPE_EN)) types[i] = FRIBIDI_TYPE_EN;
  }
  fribidi_get_bracket_types(characters, count, types.data(), brackets.data());
  // Each call may settle the direction, and the next paragraph receives it, so when none was asked
  // for, an earlier paragraph can decide for later ones.
  FriBidiParType direction = right_to_left ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  for (std::size_t first = 0; first < text.size();) {
    // A paragraph includes its newline: "ab\ncd" gives 0 to 3 and 3 to 5. Without a newline, min
    // turns npos into the last index.
    const std::size_t end = std::min(text.find(U'\n', first), text.size() - 1) + 1;
    // It answers the deepest level, which the levels themselves tell.
    static_cast<void>(fribidi_get_par_embedding_levels_ex(
        &types[first], &brackets[first], static_cast<FriBidiStrIndex>(end - first), &direction, &levels[first]));
    first = end;
  }
  return FRIBIDI_IS_RTL(direction);
}

std::vector<RunKey> FindRunKeys(std::u32string_view text, Font& font, const std::vector<FriBidiLevel>& levels) {
  std::vector<RunKey> keys(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const hb_script_t script = ScriptOf(text[i]);
    const bool is_shared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
    // The character after a joiner also stays in the face before it, so that a joined emoji
    // sequence is shaped as a whole.
    const bool clings = i > 0 && (ClingsToPrevious(text[i]) || text[i - 1] == Joiner);
    // Spaces and punctuation take the script of the character before them, so they do not cut a
    // run: "a, b" is shaped in one piece.
    keys[i] = {clings ? keys[i - 1].Face : ChooseFace(text.substr(i), font),
               i > 0 && is_shared ? keys[i - 1].Script : script, levels[i]};
  }
  return keys;
}

/// The largest value between `good` and `bad` (or the smallest, when `bad` is the lower) that still passes.
float Bisect(float good, float bad, const auto& passes) {
  for (int step = 0; step < SearchSteps; ++step) {
    const float middle = (good + bad) / 2;
    (passes(middle) ? good : bad) = middle;
  }
  return good;
}

}  // namespace

ShapedText::ShapedText(const RichText& text, Font& font, bool right_to_left, float spacing,
                       const std::string& language) {
  std::vector<FriBidiLevel> levels(text.Characters.size());
  right_to_left_ = FindLevels(text.Characters, right_to_left, levels);
  // Control characters are shaped as spaces, one for one, so indices still match. MarkBreaks gets
  // the untouched characters, as it has to see the newlines.
  std::u32string printable = text.Characters;
  std::ranges::replace_if(printable, [](char32_t character) { return character < U' '; }, U' ');
  const std::vector<RunKey> keys = FindRunKeys(printable, font, levels);

  const int count = static_cast<int>(keys.size());
  for (int first = 0, end = 0; first < count; first = end) {
    const RunKey& run = keys[first];
    while (end < count && keys[end] == run) ++end;
    // Odd levels run right to left. Looks are not part of the run, so a tag inside a word does not
    // interrupt its shaping.
    for (ShapedGlyph shape : run.Face->Shape(printable, first, end - first, run.Level % 2 == 1)) {
      // Glyphs without an advance, such as combining marks, get no spacing and stay on their
      // letter.
      if (shape.Advance > 0) shape.Advance += spacing;
      glyphs_.push_back({shape, run.Face, text.Looks[shape.Cluster], run.Level, IsSpace(printable[shape.Cluster])});
    }
  }
  MarkBreaks(text.Characters, language);
}

void ShapedText::MarkBreaks(const std::u32string& characters, const std::string& language) {
  if (characters.empty()) return;
  std::vector<char> breaks(characters.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(),
                       language.empty() ? nullptr : language.c_str(), breaks.data());
  const bool is_japanese = language == "ja";
  // Phrases count only when the text carries marks. Without them, ordinary Japanese breaks would
  // all be taken for splits.
  const bool has_phrases = is_japanese && characters.find(PhraseMark) != std::u32string::npos;
  // Where nothing better is found, a line may still end between two characters, as a last resort.
  std::vector<Break> rules(characters.size(), Break::LastResort);
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    if (breaks[i] == LINEBREAK_MUSTBREAK) rules[i] = Break::Forced;
    if (breaks[i] != LINEBREAK_ALLOWBREAK) continue;
    const bool after_space = IsSpace(characters[i]);
    // Leaves the last resort in place, so a small kana starts a line only when there is no other
    // way.
    if (is_japanese && !after_space && IsConditionalStarter(characters[i + 1])) continue;
    // A phrase mark counts as a space, so the break after it is a full one, while other breaks in
    // marked text fall inside a phrase.
    rules[i] = has_phrases && !after_space ? Break::InPhrase : Break::Allowed;
  }
  for (std::size_t i = 0; i + 1 < glyphs_.size(); ++i) {
    const int next = glyphs_[i + 1].Shape.Cluster;
    // Glyphs of one cluster are not parted. When one glyph covers characters 3 and 4 and the next
    // begins at 5, the rule after 4 applies.
    if (next != glyphs_[i].Shape.Cluster) glyphs_[i].After = rules[next - 1];
  }
}

// Takes glyphs until one passes `width`, then goes back to the best ending so far and sets `next`
// behind it. `next` must be a valid index at the start. Trailing spaces add nothing to the width:
// with glyphs of 1 em and a width of 10, "aaaa bbbb cccc" ends after the second word at 9, and
// `next` is past the space.
ShapedText::Line ShapedText::TakeLine(int& next, float width) const {
  struct Ending {
    Line Taken;
    int Next = 0;
  };
  const int count = static_cast<int>(glyphs_.size());
  // An empty line has no letters to give it a height, so it takes the scale of its first glyph,
  // the line break.
  Line line{.First = next, .Last = next, .Scale = glyphs_[next].Look.Scale};
  std::optional<Ending> best;
  float pen = 0;
  while (next < count) {
    const Glyph& glyph = glyphs_[next++];
    pen += glyph.Shape.Advance * glyph.Look.Scale;
    if (!glyph.IsSpace) {
      // With no ending to return to, the glyph is taken although it is too wide. Each line thus
      // uses up at least one glyph, and BreakLines comes to an end.
      if (pen > width && best) {
        next = best->Next;
        return best->Taken;
      }
      line = {line.First, next, pen, std::max(line.Scale, glyph.Look.Scale)};
    }
    if (glyph.After == Break::Forced) break;
    // A full break replaces any earlier ending. The two poorer kinds below replace only their own
    // kind or a worse one, so a word is split only when the line offers nothing else.
    if (glyph.After == Break::Allowed) best = {line, next};
    if (glyph.After == Break::InPhrase && (!best || best->Taken.SplitsPhrase || best->Taken.SplitsWord)) {
      best = {line, next};
      best->Taken.SplitsPhrase = true;
    }
    if (glyph.After == Break::LastResort && (!best || best->Taken.SplitsWord)) {
      best = {line, next};
      best->Taken.SplitsWord = true;
    }
  }
  return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextFrame& frame, float size) const {
  // In ems of the text's size: a box of 200 at size 40 holds 200.5 / 40, about 5.01. Without
  // wrapping only forced breaks end a line.
  const float width = frame.Wrap ? (frame.Box.x + Tolerance) / size : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  for (int next = 0; next < static_cast<int>(glyphs_.size());) lines.push_back(TakeLine(next, width));
  return lines;
}

// The widest line by the sum of the heights: scales 1 and 1.5 at line height 1.2 and size 40 give
// (1.2 + 1.8) * 40 = 120.
Vec2 ShapedText::Extent(const std::vector<Line>& lines, const TextFrame& frame, float size) {
  Vec2 ems(0, 0);
  for (const Line& line : lines) ems = Vec2(std::max(ems.x, line.Width), ems.y + line.Scale * frame.LineHeight);
  return ems * size;
}

bool ShapedText::Fits(const std::vector<Line>& lines, const TextFrame& frame, float size) {
  const Vec2 extent = Extent(lines, frame, size);
  // The gap between lines may stick out above the first and below the last.
  const float gap = std::max(0.0F, frame.LineHeight - 1) * size;
  // BreakLines already lets a line run over by one tolerance, so the width allows two here, or
  // rounding could refuse a line just accepted. One line at size 40 and line height 1.2 is 48 high
  // but needs only 40.
  return extent.x <= frame.Box.x + 2 * Tolerance && extent.y - gap <= frame.Box.y + Tolerance;
}

// Prefers a smaller size to a split: whole phrases are tried down to the smallest size, then whole
// words, and only then any split.
float ShapedText::FittingSize(const TextFrame& frame) const {
  const auto fits = [&](float size) { return Fits(BreakLines(frame, size), frame, size); };
  const auto fits_whole_words = [&](float size) {
    const std::vector<Line> lines = BreakLines(frame, size);
    return Fits(lines, frame, size) && std::ranges::none_of(lines, &Line::SplitsWord);
  };
  const auto fits_whole_phrases = [&](float size) {
    const std::vector<Line> lines = BreakLines(frame, size);
    return Fits(lines, frame, size) && std::ranges::none_of(lines, [](const Line& line) { return line.Splits(); });
  };
  if (frame.MinSize >= frame.Size || fits_whole_phrases(frame.Size)) return frame.Size;
  if (fits_whole_phrases(frame.MinSize)) return Bisect(frame.MinSize, frame.Size, fits_whole_phrases);
  if (fits_whole_words(frame.MinSize)) return Bisect(frame.MinSize, frame.Size, fits_whole_words);
  // Even the smallest size may fail here. The search then returns it, and Arrange reports the
  // overflow.
  return Bisect(frame.MinSize, frame.Size, fits);
}

/// Evens out the lines, so that no word is left alone on the last one.
std::vector<ShapedText::Line> ShapedText::Balance(std::vector<Line> lines, TextFrame frame, float size) const {
  // Run for its side effect: each width that passes replaces `lines`, so the narrowest one found
  // remains. In a box of 200 it tries 150, then 125 or 175. A width fails if it adds a line,
  // splits a word or splits more phrases. `frame` is a copy, so the caller still places the lines
  // in the full box.
  Bisect(frame.Box.x, frame.Box.x / 2, [&](float width) {
    frame.Box.x = width;
    std::vector<Line> narrower = BreakLines(frame, size);
    const auto split_phrases = [](const std::vector<Line>& some) {
      return std::ranges::count_if(some, &Line::SplitsPhrase);
    };
    if (narrower.size() != lines.size() || std::ranges::any_of(narrower, &Line::SplitsWord) ||
        split_phrases(narrower) > split_phrases(lines)) {
      return false;
    }
    lines = std::move(narrower);
    return true;
  });
  return lines;
}

int ShapedText::FirstCharacter(const Line& line) const {
  // Glyphs that run right to left come from the shaper last character first.
  int first = glyphs_[line.First].Shape.Cluster;
  for (int i = line.First; i < line.Last; ++i) first = std::min(first, glyphs_[i].Shape.Cluster);
  return first;
}

// Reverses each stretch at or above a level, from the deepest level down to 1. Five glyphs with
// levels 1 1 2 2 1 go from 0 1 2 3 4 to 0 1 3 2 4 and then to 4 2 3 1 0, so a number keeps its
// order among words read from the right. It works line by line, and so comes after breaking.
std::vector<const ShapedText::Glyph*> ShapedText::InVisualOrder(const Line& line) const {
  std::vector<const Glyph*> order;
  int deepest = 0;
  for (int i = line.First; i < line.Last; ++i) {
    order.push_back(&glyphs_[i]);
    deepest = std::max(deepest, glyphs_[i].Level);
  }
  for (int level = deepest; level > 0; --level) {
    const auto is_inside = [&](const Glyph* glyph) { return glyph->Level >= level; };
    for (auto first = order.begin(); first != order.end();) {
      first = std::find_if(first, order.end(), is_inside);
      const auto end = std::find_if_not(first, order.end(), is_inside);
      std::reverse(first, end);
      first = end;
    }
  }
  return order;
}

TextLayout ShapedText::Arrange(const TextFrame& frame) const {
  const float size = FittingSize(frame);
  std::vector<Line> lines = BreakLines(frame, size);
  const bool is_centred = frame.Align.x > 0 && frame.Align.x < 1;
  if (is_centred && lines.size() > 1) lines = Balance(std::move(lines), frame, size);

  // The end set here serves a text without lines, so that a caret has a place in an empty field.
  // Each line below overwrites it.
  TextLayout layout{
      .Glyphs = {},
      .Size = size,
      .Lines = static_cast<int>(lines.size()),
      .Extent = Extent(lines, frame, size),
      .End = frame.Box * frame.Align - Vec2(0, HalfCapHeight * size),
      .Overflows = !lines.empty() && (!Fits(lines, frame, size) || std::ranges::any_of(lines, &Line::SplitsWord))};
  float top = (frame.Box.y - layout.Extent.y) * frame.Align.y + layout.Extent.y;
  for (const Line& line : lines) {
    layout.LineStarts.push_back(FirstCharacter(line));
    const float line_size = line.Scale * size;
    // The second value is the baseline. From a top of 74, size 40 and line height 1.2 put it at 74
    // - 0.96 * 40 = 35.6, so the middle of the capitals, 14.4 higher, lies at 50.
    const Vec2 start((frame.Box.x - line.Width * size) * frame.Align.x,
                     top - (frame.LineHeight / 2 + HalfCapHeight) * line_size);
    Vec2 pen = start;
    for (const Glyph* glyph : InVisualOrder(line)) {
      const float em = glyph->Look.Scale * size;
      // Spaces move the pen but leave nothing to draw.
      if (!glyph->IsSpace) {
        layout.Glyphs.push_back({glyph->Face, glyph->Shape.Id, pen + glyph->Shape.Offset * em, em, glyph->Look.Tint});
      }
      pen.x += glyph->Shape.Advance * em;
    }
    // Read from the right, a text goes on at the left edge of its line.
    layout.End = right_to_left_ ? start : pen;
    top -= frame.LineHeight * line_size;
  }
  return layout;
}

// Takes the size as given, without fitting or evening out. Box.x matters only when wrapping.
Vec2 ShapedText::Measure(const TextFrame& frame) const {
  return Extent(BreakLines(frame, frame.Size), frame, frame.Size);
}

int ShapedText::MissingGlyphs() const {
  // Glyph 0 is what a font shows for a character it lacks.
  return static_cast<int>(std::ranges::count_if(glyphs_, [](const Glyph& glyph) { return glyph.Shape.Id == 0; }));
}

}  // namespace Pellmar::Engine

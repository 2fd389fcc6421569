/*
 * Turns an SVG with colour shorthands and `data-` attributes into plain SVG text, and rasterises
 * that text at any size asked for. The constructor does all the parsing through a `Reader`, which
 * works on views into the source and throws with a line number when something is wrong. What
 * outlives it is copied into strings, so the source may go afterwards. `Draw` then wraps the
 * stored content in a new root element of the wanted size, has SDL_image paint it, premultiplies
 * the pixels and adds the outline. It changes no member, which lets a sprite call it from another
 * thread.
 */
#include "engine/sprite/svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/assets.h"

namespace Pellmar::Engine {
namespace {

constexpr std::string_view Radial = "radial ";
constexpr std::string_view TintName = "tint";
/// Outlines are heavier below than above by this share of their width, as if lit from the top.
constexpr float OutlineDrop = 0.3F;

// Strips spaces but not tabs or line breaks. The result still points into the source, as `Fail`
// needs.
std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// Stops at the first thing that is not a number. Commas therefore end the list: "3, 4" gives only
// 3.
std::vector<float> Numbers(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

/// Reads one file. Every view that it is given points into the source, which is how an error finds its line.
class Reader {
 public:
  // Keeps views of `source` and a reference to `file`, so both must outlive the reader. The root
  // tag ends at the first `>`, so none of its attributes may contain one.
  Reader(std::string_view source, std::string_view tint, const std::string& file) : source_(source), file_(file) {
    const std::size_t start = source.find("<svg");
    const std::size_t open_end = source.find('>', start);
    const std::size_t close = source.rfind("</svg>");
    if (open_end == std::string_view::npos || close == std::string_view::npos || close < open_end) {
      Fail(source, "expected <svg ...> and </svg>");
    }
    root_ = source.substr(start + 4, open_end - start - 4);
    body_ = source.substr(open_end + 1, close - open_end - 1);
    const std::string_view own_tint = Attribute("data-tint");
    // The caller's tint goes before the file's own, and white stands in when there is neither.
    const std::optional<Color> color = Theme::TryColorOf(!tint.empty() ? tint : own_tint.empty() ? "#FFF" : own_tint);
    // Points at the root and not at the tint, since a caller's tint lies outside the source and
    // has no line there.
    if (!color) Fail(root_, fmt::format("the tint \"{}\" is no colour", tint.empty() ? own_tint : tint));
    tint_ = color->ToHex();
  }

  [[noreturn]] void Fail(std::string_view place, std::string_view what) const {
    // Counts the line breaks before `place`, which must therefore be a view into the source. An
    // empty view will do if it points there.
    throw DataError(fmt::format("{}:{}: {}", file_,
                                1 + std::ranges::count(source_.substr(0, place.data() - source_.data()), '\n'), what));
  }

  /// Of the root element; empty when it has none.
  std::string_view Attribute(std::string_view name) const {
    const std::string opening = fmt::format("{}=\"", name);
    for (std::size_t at = 0; (at = root_.find(opening, at + 1)) != std::string_view::npos;) {
      const std::string_view rest = root_.substr(at + opening.size());
      // The space before the name keeps `width` from matching inside `stroke-width`. The search
      // starts at index 1, so there is a character before each match.
      if (std::isspace(static_cast<unsigned char>(root_[at - 1])) != 0) return rest.substr(0, rest.find('"'));
    }
    // Empty, but still a place in the source, so that a caller can hand a missing attribute to
    // `Fail`.
    return root_.substr(0, 0);
  }

  Color ColorOf(std::string_view text) const {
    text = Trimmed(text);
    // Whatever follows the word is joined to the tint's hex text, and the whole is read as one
    // colour.
    const std::optional<Color> color = Theme::TryColorOf(
        text.starts_with(TintName) ? tint_ + std::string(text.substr(TintName.size())) : std::string(text));
    if (!color) Fail(text, fmt::format("\"{}\" is no colour", text));
    return *color;
  }

  /// All that goes inside the root element, as plain SVG.
  std::string Content() {
    // Refused here with a line number, so that a picture does not come out with parts silently
    // left out.
    for (const std::string_view tag : {"<use", "<text", "<image", "<filter", "<clipPath", "<mask", "<pattern"}) {
      const std::size_t at = body_.find(tag);
      if (at != std::string_view::npos) Fail(body_.substr(at), fmt::format("{}> cannot be drawn", tag));
    }
    // `Draw` writes a root element of its own, so the file's root attributes move to a group,
    // where a fill or stroke set on the root still passes down. Expanding also fills
    // `definitions_`, so it must come before the next line reads them.
    const std::string group = fmt::format("<g{}>{}</g>", Expand(root_), Expand(body_));
    return fmt::format("<defs>{}</defs>{}", definitions_, group);
  }

 private:
  std::string Expand(std::string_view text) {
    std::string expanded;
    for (std::size_t open = 0; (open = text.find("\"{")) != std::string_view::npos;) {
      const std::size_t close = text.find("}\"", open);
      if (close == std::string_view::npos) Fail(text.substr(open), "a { is not closed");
      // Both quotes stay in the output: the opening one is copied here, and the closing one is
      // left at the front of the rest. In `fill="{tint}"` only the braces and what they hold are
      // replaced. A brace that does not touch the quotes is left alone.
      expanded += text.substr(0, open + 1);
      expanded += Paint(text.substr(open + 2, close - open - 2));
      text.remove_prefix(close + 1);
    }
    return expanded += text;
  }

  std::string Paint(std::string_view text) {
    const bool is_gradient = text.find('>') != std::string_view::npos;
    if (!is_gradient && ColorOf(text).A == 1) return ColorOf(text).ToHex();
    // A translucent flat colour is written as a gradient too, because its stops can carry opacity.
    // The same text used twice shares one definition. The number is taken before the insertion, so
    // ids start at `paint0`.
    const auto [entry, is_new] = gradients_.try_emplace(text, fmt::format("paint{}", gradients_.size()));
    if (is_new) definitions_ += Gradient(text, entry->second);
    return fmt::format("url(#{})", entry->second);
  }

  std::string Gradient(std::string_view text, const std::string& id) const {
    const bool is_radial = text.starts_with(Radial);
    if (is_radial) text.remove_prefix(Radial.size());
    // With no `>` there is still one step, and both stops read the same colour. Three colours give
    // two steps, with stops at 0, 50 and 100 percent.
    const auto steps = std::max<std::ptrdiff_t>(1, std::ranges::count(text, '>'));
    std::string stops;
    for (std::ptrdiff_t step = 0; step <= steps; ++step) {
      const std::size_t end = text.find('>');
      const Color color = ColorOf(text.substr(0, end));
      stops += fmt::format(R"(<stop offset="{}%" stop-color="{}" stop-opacity="{:.3f}"/>)", 100 * step / steps,
                           color.WithAlpha(1).ToHex(), color.A);
      if (end != std::string_view::npos) text.remove_prefix(end + 1);
    }
    return is_radial
               ? fmt::format(R"(<radialGradient id="{}" cx="50%" cy="50%" fx="0" fy="0" r="50%">{}</radialGradient>)",
                             id, stops)
               : fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">{}</linearGradient>)", id,
                             stops);
  }

  std::string_view source_;
  const std::string& file_;
  std::string_view root_;
  std::string_view body_;
  std::string tint_;
  std::map<std::string_view, std::string> gradients_;
  std::string definitions_;
};

Vec2 ReadSize(const Reader& reader) {
  const std::vector<float> width = Numbers(reader.Attribute("width"));
  const std::vector<float> height = Numbers(reader.Attribute("height"));
  const std::vector<float> box = Numbers(reader.Attribute("viewBox"));
  // Width and height count only together. If either is missing, the last two numbers of the
  // viewBox serve, and without those the zero size fails the check below.
  const Vec2 size = !width.empty() && !height.empty() ? Vec2(width[0], height[0])
                    : box.size() == 4                 ? Vec2(box[2], box[3])
                                                      : Vec2(0);
  if (size.x <= 0 || size.y <= 0) reader.Fail(reader.Attribute("width"), "the picture needs a width and a height");
  return size;
}

SpriteBorder ReadBorder(const Reader& reader, Vec2 size) {
  const std::string_view text = reader.Attribute("data-border");
  if (text.empty()) return {};
  const std::vector<float> edges = Numbers(text);
  const std::size_t count = edges.size();
  if (count != 1 && count != 2 && count != 4) reader.Fail(text, "data-border takes one, two or four numbers");
  // Fewer numbers repeat in the order left, top, right, bottom: "8 4" gives 8 at the left and
  // right and 4 above and below. The count was checked first, so the remainder never divides by
  // zero.
  const SpriteBorder border{edges[0], edges[1 % count], edges[2 % count], edges[3 % count]};
  if (border.Left + border.Right > size.x || border.Top + border.Bottom > size.y) {
    reader.Fail(text, "data-border is larger than the picture");
  }
  return border;
}

Bitmap Premultiplied(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    // Rows start `pitch` bytes apart, which may be more than four times the width.
    const std::uint8_t* in = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    std::uint8_t* out = bitmap.At(0, y);
    for (int x = 0; x < surface.w; ++x, in += 4, out += 4) {
      // Adding 127 rounds to the nearest value. A channel cannot come out above its alpha, which
      // `Outlined` relies on to stay within a byte.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
      out[3] = in[3];
    }
  }
  return bitmap;
}

}  // namespace

Svg::Svg(std::string_view source, std::string_view tint, const std::string& file) {
  Reader reader(source, tint, file);
  size_ = ReadSize(reader);
  border_ = ReadBorder(reader, size_);
  if (const std::string_view most = reader.Attribute("data-most-pixels"); !most.empty()) {
    const std::vector<float> pixels = Numbers(most);
    if (pixels.size() != 1 || pixels[0] < 1) reader.Fail(most, "data-most-pixels takes one number, at least 1");
    most_pixels_ = pixels[0];
  }
  view_box_ = reader.Attribute("viewBox");
  // Without a viewBox, one unit of the drawing is one logical pixel.
  if (view_box_.empty()) view_box_ = fmt::format("0 0 {} {}", size_.x, size_.y);
  content_ = reader.Content();

  const std::string_view outline = reader.Attribute("data-outline");
  // Leaves the width at 0, which `Draw` takes as no outline. Anything read for all pictures must
  // come before this return.
  if (outline.empty()) return;
  // Splits at the first space only, so the colour may contain more of them.
  const std::size_t gap = outline.find(' ');
  const std::vector<float> width = Numbers(outline.substr(0, gap));
  if (width.empty() || gap == std::string_view::npos) reader.Fail(outline, "data-outline takes a width and a colour");
  outline_ = width[0];
  outline_color_ = reader.ColorOf(outline.substr(gap));
}

Bitmap Svg::Draw(int width, int height) const {
  const std::string document =
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}</svg>)", width, height, view_box_, content_);
  // The stream reads the text in place without copying it, so `document` has to outlive it. Being
  // declared first, it is destroyed last.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
      SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), &SDL_RWclose);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSVG_RW(stream.get()), &SDL_FreeSurface);
  if (!surface) {
    Fault("A sprite could not be drawn: {}", IMG_GetError());
    // An empty bitmap, so callers must cope with a picture that has no pixels.
    return {};
  }
  const Bitmap bitmap = Premultiplied(*surface);
  // Scales the outline from logical to painted pixels. A width of 2 on a picture 64 wide, drawn at
  // 128, gives a radius of 4 and a drop of 1.2.
  const float radius = outline_ * static_cast<float>(width) / size_.x;
  return radius > 0 ? bitmap.Outlined(radius, radius * OutlineDrop, outline_color_) : bitmap;
}

}  // namespace Pellmar::Engine

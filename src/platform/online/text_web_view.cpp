/*
 * Fetches a page and reduces its HTML to plain text for a panel to show. Load starts the Fetch
 * routine, which raises the page events and fills the text through TextOf. TextOf walks the HTML
 * from the front, and its helpers each take a piece off and give back the rest. Show only raises
 * an event and times the transition; the drawing is left to the subscriber.
 */
#include "platform/online/text_web_view.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/input.h"
#include "engine/text/utf8.h"

namespace Pellmar::Platform {
namespace {

constexpr std::size_t MaxCharacters = 4000;
// Counted from "&" to ";" inclusive, so a stray "&" does not search far for its end.
constexpr std::size_t LongestEntity = 10;
constexpr std::string_view HiddenTags[] = {"script", "style", "title", "template"};
constexpr std::string_view BlockTags[] = {"p",  "div", "br", "li", "tr", "h1",   "h2",
                                          "h3", "h4",  "h5", "h6", "hr", "form", "label"};
constexpr std::pair<std::string_view, char32_t> NamedEntities[] = {{"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},
                                                                   {"quot", U'"'},  {"apos", U'\''}, {"nbsp", U' '},
                                                                   {"rsquo", U'’'}, {"hellip", U'…'}};

/// What follows the next `end`; nothing when there is none.
std::string_view After(std::string_view text, std::string_view end) {
  // Only the letters of `text` are lowered, so `end` must already be in lower case. Without a
  // match both ends meet, and the empty rest ends the walk in TextOf.
  const auto found = std::ranges::search(text, end, {}, [](unsigned char letter) { return std::tolower(letter); });
  return {found.end(), text.end()};
}

/// In lower case, of a text that begins with "<" or "</".
std::string TagName(std::string_view tag) {
  std::string name;
  for (const unsigned char letter : tag.substr(tag.starts_with("</") ? 2 : 1)) {
    if (std::isalnum(letter) == 0) break;
    name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

/// 0 when it is unknown.
char32_t EntityValue(std::string_view name) {
  for (const auto& [known, value] : NamedEntities) {
    if (known == name) return value;
  }
  if (!name.starts_with('#')) return 0;
  const bool hex = name.starts_with("#x");
  std::uint32_t code = 0;
  // A failed parse, as of "#" alone or of a number beyond 32 bits, leaves `code` at 0, which reads
  // as unknown. "#65" and "#x41" both give 65, an "A".
  std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
  return code >= U' ' && code <= U'\U0010FFFF' ? code : 0;
}

/// A run of spaces and line breaks becomes one.
void Separate(std::string& text, char separator) {
  // A line break wins over spaces: after "a " a break gives "a\n", and a space after that is
  // dropped. Nothing is added to an empty text, so it never begins with a separator.
  if (text.empty() || text.back() == '\n') return;
  if (text.back() == ' ') text.pop_back();
  text += separator;
}

// These two take what `html` begins with, and give the rest.
std::string_view TakeTag(std::string_view html, std::string& text) {
  if (html.starts_with("<!--")) return After(html, "-->");
  const std::string name = TagName(html);
  // Opening and closing tags both break the line; Separate makes one break of "</p><p>".
  if (std::ranges::count(BlockTags, name) > 0) Separate(text, '\n');
  // Skips the content too, so that a ">" within a script does not pass for the end of its tag. The
  // search stops behind "</script", and the last line takes the ">".
  if (!html.starts_with("</") && std::ranges::count(HiddenTags, name) > 0) html = After(html, "</" + name);
  return After(html, ">");
}

std::string_view TakeEntity(std::string_view html, std::string& text) {
  const std::size_t end = html.substr(0, LongestEntity).find(';');
  const char32_t value = end != std::string_view::npos ? EntityValue(html.substr(1, end - 1)) : 0;
  // An unknown entity keeps its "&" and gives up just that character, so "AT&T" comes through
  // whole. Of "&amp;" all five characters are taken.
  text += value != 0 ? Engine::EncodeUtf8({&value, 1}) : "&";
  return html.substr(value != 0 ? end + 1 : 1);
}

}  // namespace

std::unique_ptr<WebView> WebView::CreateLocal() {
  return std::make_unique<TextWebView>();
}

std::string TextWebView::TextOf(std::string_view html) {
  std::string text;
  while (!html.empty()) {
    if (html.front() == '<') {
      html = TakeTag(html, text);
    } else if (html.front() == '&') {
      html = TakeEntity(html, text);
    } else {
      static_cast<unsigned char>(html.front()) <= ' ' ? Separate(text, ' ') : text.push_back(html.front());
      html.remove_prefix(1);
    }
  }
  // For a text without other characters the search gives npos, and npos + 1 is 0, so all of it is
  // erased.
  text.erase(text.find_last_not_of(" \n") + 1);
  // Cut by characters rather than bytes, so that no UTF-8 sequence is split.
  return Engine::EncodeUtf8(Engine::DecodeUtf8(text).substr(0, MaxCharacters));
}

TextWebView::TextWebView() {
  Engine::Screen::OnResized().Subscribe(this, [this] { OnOrientationChanged(); });
}

void TextWebView::SetFrame(Engine::Rect frame) {
  frame_ = Engine::Rect::Between(frame.Min() / Engine::Screen::Size(), frame.Max() / Engine::Screen::Size());
}

void TextWebView::Load(const std::string& url) {
  // Otherwise an earlier, slower page could still replace the text of this one.
  fetch_.Stop();
  fetch_ = Engine::Routines::Start(Fetch(url), this);
}

Engine::Routine TextWebView::Fetch(std::string url) {
  co_await Engine::NextFrame();
  OnPageStarted();
  if (url.empty()) co_return OnPageFinished(0);
  const Engine::HttpResponse page = co_await Engine::Http::Get(url, Limits);
  text_ = page.Ok() ? TextOf(page.Body) : "";
  // A success status on a failed response means that the body is not whole, so 200 is reported as
  // 0. An error such as 404 keeps its status.
  const bool cut_short = !page.Ok() && IsSuccess(page.Status);
  OnPageFinished(cut_short ? 0 : page.Status);
}

bool TextWebView::Show(Transition transition, Engine::Owner owner, Engine::Action shown) {
  // With no panel subscribed nothing could appear, so `shown` is not called either.
  if (!OnShowing.HasSubscribers()) return false;
  OnShowing(transition);
  Engine::Routines::Start(Engine::Routines::After(Engine::RealSeconds(transition.Seconds), std::move(shown)), owner);
  return true;
}

}  // namespace Pellmar::Platform

#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "platform/online/web_view.h"

namespace Pellmar::Platform {

/// The local web view: it fetches the page and shows its words, under a bar with a close button. There are no links to
/// follow, and so never any navigation buttons.
class TextWebView : public WebView {
 public:
  /// Empty when another service is in use.
  static Engine::Ref<TextWebView> InUse() { return Engine::RefAs<TextWebView>(&Get()); }
  /// The readable text of an HTML page, one paragraph a line, cut after some thousand characters.
  static std::string TextOf(std::string_view html);

  TextWebView();

  Engine::HttpLimits Limits{.TimeoutSeconds = 15, .MaxBytes = std::size_t{2} << 20};

  /// For the panel.
  Engine::Event<Transition> OnShowing;
  const std::string& PageText() const { return text_; }
  /// In fractions of the screen.
  Engine::Rect Frame() const { return frame_; }

  bool IsSupported() const override { return true; }
  void SetFrame(Engine::Rect frame) override;
  void Load(const std::string& url) override;
  void ShowToolbar(Toolbar /*toolbar*/) override {}
  bool Show(Transition transition, Engine::Owner owner, Engine::Action shown) override;

 private:
  Engine::Routine Fetch(std::string url);

  std::string text_;
  Engine::Rect frame_;
  Engine::RoutineHandle fetch_;
};

}  // namespace Pellmar::Platform

// What the local web view shows.
#include "core/extensions/string_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "platform/online/text_web_view.h"
#include "services/system/system_canvas.h"

namespace Pellmar::Online {

class WebPagePanel : public SystemUI::SystemScreen {
  PELLMAR_CLASS(WebPagePanel, SystemUI::SystemScreen)

 public:
  void Present(const TextWebView& view, WebView::Transition transition) {
    // One line break becomes two, which puts a blank line between paragraphs.
    Words->SetText(StringExtensions::Replace(view.PageText(), "\n", "\n\n"));
    Page->Box().SetAnchors(view.Frame().Min(), view.Frame().Max());
    const float height = SystemUI::SystemCanvas::Instance()->Box().Size().y;
    // The page starts one canvas height away from its place: with a height of 1920 it begins at
    // 1920 for Top and at -1920 for any other edge, then moves to 0.
    Page->Box().SetAnchoredPosition({0, transition.From == WebView::Edge::Top ? height : -height});
    Tweens::MoveAnchored(Page, Vec2(0), transition.Seconds).Unscaled();
    // Without a fade, the tweens on the canvas group are brought to their end at once, and just
    // the slide remains.
    if (!transition.Fade) Tweens::Complete(Get<CanvasGroup>());
  }

 private:
  Ref<Node> Page;
  Ref<Text> Words;

  PELLMAR_FIELDS(Page, Words)
};

class WebPagePresenter : public Component {
  PELLMAR_CLASS(WebPagePresenter, Component)

  void OnEnable() override {
    const Ref<TextWebView> view = TextWebView::InUse();
    // When no TextWebView is in use there is nothing to listen to, and the presenter stays idle.
    if (!view) return;
    Listen(view->OnShowing, [this, view](WebView::Transition transition) {
      SystemUI::SystemCanvas::Show(Panel)->Present(*view, transition);
    });
  }

  Template<WebPagePanel> Panel;

  PELLMAR_FIELDS(Panel)
};

PELLMAR_REGISTER(WebPagePanel)
PELLMAR_REGISTER(WebPagePresenter)

}  // namespace Pellmar::Online

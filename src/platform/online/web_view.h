#pragma once

#include <string>

#include "engine/core/math.h"
#include "platform/service.h"

namespace Pellmar::Platform {

/// A web page above the game. It loads while hidden.
class WebView : public Service<WebView> {
 public:
  enum class Edge { Top, Bottom };
  struct Toolbar {
    Edge Position = Edge::Top;
    bool HasNavigationButtons = false;
  };
  struct Transition {
    bool Fade = false;
    Edge From = Edge::Bottom;
    float Seconds = 0;
  };

  static std::unique_ptr<WebView> CreateLocal();
  static bool IsSuccess(int status) { return status >= 200 && status < 300; }

  Engine::Event<> OnPageStarted;
  /// With the HTTP status, or 0 when the page did not arrive whole.
  Engine::Event<int> OnPageFinished;
  Engine::Event<> OnOrientationChanged;

  virtual bool IsSupported() const = 0;
  /// In logical pixels.
  virtual void SetFrame(Engine::Rect frame) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void ShowToolbar(Toolbar toolbar) = 0;
  /// False when the transition could not start.
  virtual bool Show(Transition transition, Engine::Owner owner, Engine::Action shown) = 0;
};

}  // namespace Pellmar::Platform

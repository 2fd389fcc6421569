#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/canvas/controls.h"
#include "engine/text/text.h"

namespace CorvaneFramework::Tessiv {

/// Starts `Tessiv` at the end of its first frame, for a scene that has no game controller to do so.
class TessivInitialise : public Component {
  PELLMAR_CLASS(TessivInitialise, Component)

 protected:
  void OnStart() override;
};

/// Shows a language's own name, and switches to it when tapped.
class LanguageButton : public Component {
  PELLMAR_CLASS(LanguageButton, Component)

 public:
  const std::string& LanguageId() const { return languageId; }

 protected:
  void OnCreate() override;

 private:
  std::string languageId;
  /// The one on this node, when empty.
  Ref<Button> languageSelectButton;
  Ref<Text> languageSelectButtonText;

  PELLMAR_FIELDS(languageId, languageSelectButton, languageSelectButtonText)
};

}  // namespace CorvaneFramework::Tessiv

#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/text/text.h"

namespace Pellmar::Engine {

/// One line that the player types. Editing lasts while the node is selected; Enter, the back key or a press elsewhere
/// ends it. The caret stays at the end.
class TextField : public PointerHandler {
  PELLMAR_CLASS(TextField, PointerHandler)

 public:
  Ref<Text> Label;
  /// Both optional: what shows while the field is empty, and a sibling of the label that follows its last character.
  Ref<Node> Placeholder;
  Ref<Image> Caret;
  /// In characters; 0 for none.
  int CharacterLimit = 0;
  bool Interactable = true;

  Event<std::string> Changed;
  Event<std::string> EditEnded;

  const std::string& GetText() const { return Label->Value; }
  void SetText(const std::string& text, bool notify = true);

  bool IsEditing() const { return editing_; }
  void BeginEdit();
  void EndEdit();

  bool Handles(PointerAction action) const override;
  bool IsInteractable() const override { return Interactable; }
  void OnPointerDown(const PointerEvent& /*event*/) override { BeginEdit(); }
  void OnDeselect() override { EndEdit(); }
  void OnSubmit() override { EndEdit(); }
  void OnCancel() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { EndEdit(); }

 private:
  void TakeKeys();
  void ShowState();

  bool editing_ = false;
  double last_activity_ = 0;

  PELLMAR_FIELDS(Label, Placeholder, Caret, CharacterLimit, Interactable)
  PELLMAR_OPERATIONS(BeginEdit, EndEdit)
};

}  // namespace Pellmar::Engine

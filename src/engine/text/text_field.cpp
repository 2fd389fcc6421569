/*
 * Edits the end of a label's text. Each update first ends an edit that is no longer permitted,
 * then takes the keys, then sets the placeholder and the caret, so these show what was typed in
 * the same frame. Typed text and text set by code both pass through SetText, which filters it and
 * raises Changed.
 */
#include "engine/text/text_field.h"

#include <cmath>

#include "engine/canvas/event_system.h"
#include "engine/core/input.h"
#include "engine/text/utf8.h"

namespace Pellmar::Engine {
namespace {

constexpr double BlinkSeconds = 1;
/// From the end of the baseline to the caret's centre, in ems.
constexpr Vec2 CaretOffset{0.08F, 0.36F};

}  // namespace

PELLMAR_REGISTER(TextField)

void TextField::OnCreate() {
  // Typed brackets must show as they stand, and the caret follows a single line.
  Label->Rich = false;
  Label->Wrap = false;
  ShowState();
}

bool TextField::Handles(PointerAction action) const {
  return action == PointerAction::Down || action == PointerAction::Click || action == PointerAction::Select;
}

void TextField::SetText(const std::string& text, bool notify) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  // The limit counts code points, not bytes.
  if (CharacterLimit > 0 && std::ssize(characters) > CharacterLimit) characters.resize(CharacterLimit);
  const std::string accepted = EncodeUtf8(characters);
  // Compared after filtering, so typing beyond the limit raises no event.
  if (accepted == GetText()) return;
  Label->SetText(accepted);
  last_activity_ = Clock::UnscaledTime();
  if (notify) Changed.Raise(accepted);
}

void TextField::BeginEdit() {
  if (editing_ || !Interactable) return;
  EventSystem::Select(&GetNode());
  editing_ = true;
  last_activity_ = Clock::UnscaledTime();
}

void TextField::EndEdit() {
  // The flag is cleared before the event, so a second call, from a handler or a deselect, raises
  // nothing.
  if (std::exchange(editing_, false)) EditEnded.Raise(std::string(GetText()));
}

void TextField::OnCancel() {
  if (editing_) Input::Consume(Key::Back);
  EndEdit();
}

void TextField::OnUpdate() {
  if (!Interactable) EndEdit();
  if (editing_) TakeKeys();
  ShowState();
}

void TextField::TakeKeys() {
  if (Input::WasPressed(Key::Backspace) && !GetText().empty()) {
    std::u32string characters = DecodeUtf8(GetText());
    // Takes off one whole code point, where a byte would leave broken UTF-8.
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
  if (!Input::TypedText().empty()) SetText(GetText() + Input::TypedText());
}

void TextField::ShowState() {
  if (Placeholder) Placeholder->SetActive(!editing_ && GetText().empty());
  if (!Caret) return;
  // Time counts from the last change, so the caret shows for half a second after each keystroke
  // before it first blinks off.
  Caret->SetActive(editing_ && std::fmod(Clock::UnscaledTime() - last_activity_, BlinkSeconds) < BlinkSeconds / 2);
  if (!editing_) return;
  const Vec2 centre = Label->EndPoint() + CaretOffset * Label->FittedSize();
  Caret->GetNode().SetLocalPosition(Label->GetNode().LocalPosition() + Vec3(centre, 0));
}

}  // namespace Pellmar::Engine

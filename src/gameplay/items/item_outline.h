#pragma once

#include "core/namespaces.h"

namespace Pellmar::Gameplay {

/// Fades its node's `Highlight` in and out.
class ItemOutline : public Component {
  PELLMAR_CLASS(ItemOutline, Component)

 public:
  /// The outline stays on, whatever is asked.
  bool KeepHighlited = false;
  /// The outline starts out as `KeepHighlited` says, rather than as it was authored.
  bool ReloadAtStart = true;

  void Selected(bool selected, bool instant);
  void SetOutlineWidth(float width_size);
  float GetOutlineWidth() const;
  void Collected() {}

 private:
  void OnStart() override;

  bool selected_ = false;

  PELLMAR_FIELDS(KeepHighlited, ReloadAtStart)
};

}  // namespace Pellmar::Gameplay

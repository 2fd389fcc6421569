#pragma once

#include "engine/text/text.h"
#include "services/system/system_canvas.h"

namespace Pellmar::SystemUI {

/// Tells the player that a damaged save was set aside, and where its copy is.
class SaveSetAsideDialog : public SystemScreen {
  PELLMAR_CLASS(SaveSetAsideDialog, SystemScreen)

 public:
  void Fill(const std::string& folder) { Folder->SetText(folder); }

 private:
  Ref<Text> Folder;

  PELLMAR_FIELDS(Folder)
};

/// Stays while the progress cannot be written.
class SaveFailingNotice : public Component {
  PELLMAR_CLASS(SaveFailingNotice, Component)

 public:
  void Leave();

 private:
  void Gone() { GetNode().Destroy(); }

  PELLMAR_OPERATIONS(Gone)
};

/// Tells the player what happened to the save that they cannot see: a copy set aside once for each damage found, and
/// a notice for as long as the progress cannot be written.
class SaveNotices : public Component {
  PELLMAR_CLASS(SaveNotices, Component)

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  // Of the whole run: a scene loaded again brings another of these, and must not tell the same copies again.
  static inline std::size_t copies_told_ = 0;
  Template<SaveSetAsideDialog> SetAsideDialog;
  Template<SaveFailingNotice> Failing;
  Ref<SaveFailingNotice> failing_;

  PELLMAR_FIELDS(SetAsideDialog, Failing)
};

}  // namespace Pellmar::SystemUI

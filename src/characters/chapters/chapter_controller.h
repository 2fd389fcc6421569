#pragma once

#include "characters/chapters/chapter_config.h"
#include "core/scene_singleton.h"
#include "types/level_key.h"

namespace Pellmar {

/// Opens a chapter with its card, pays its reward once, and remembers what the menu's bar still has to show.
class ChapterController : public SceneSingleton<ChapterController> {
  PELLMAR_CLASS(ChapterController, SceneSingleton<ChapterController>)

 public:
  struct Update {
    std::optional<ChapterData> Chapter;
    /// Its reward has just been paid.
    bool Ended = false;
  };

  /// A chapter's reward was granted.
  Event<> OnCompleted;

  static const ChapterConfig& Config();
  static const ChapterPackData* GetChapterPackData(const std::string& pack_id) { return Config().GetPackData(pack_id); }
  static std::optional<ChapterData> GetChapterDataByLevel(const LevelKey& level);
  static std::optional<ChapterData> GetChapterDataByNumber(const std::string& pack_id, int chapter_number);
  /// 0 in a prologue and outside every chapter.
  static int GetCurrentChapterNumber(const LevelKey& level);

  /// Shows the card when the level is the first of its chapter.
  bool TryShowChapter(const LevelKey& level);
  bool IsShowing() const;

  /// For every won level.
  void TryClaimChapterEndReward(const LevelKey& level);
  const Update& UpdatedChapter() const { return updated_chapter_; }
  /// The menu holds its popups back until the bar has moved and called `ChapterUpdated`.
  bool NeedsUpdate() const { return updated_chapter_.Chapter.has_value(); }
  bool IsChapterEnd() const { return NeedsUpdate() && updated_chapter_.Ended; }
  void ChapterUpdated() { updated_chapter_ = {}; }

 private:
  Update updated_chapter_;
  Ref<Node> chapter_view_;
};

}  // namespace Pellmar

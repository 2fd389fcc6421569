#pragma once

#include "localization/tessiv_text.h"

namespace Pellmar::Ads {

/// On a button that offers a rewarded video: greys it while no video is loaded and says why in `Caption`, "Loading"
/// and then "No video" once the wait gives up. A tap on it then asks for a video again; the button's own click still
/// runs, and is answered at once with nothing earned.
class VideoButtonLook : public Component {
  PELLMAR_CLASS(VideoButtonLook, Component)

 public:
  Ref<TessivTmpUiText> Caption;
  /// Shown with the caption; the caption's own node when empty.
  Ref<Node> Tag;

  void Refresh();

  PELLMAR_FIELDS(Caption, Tag)

 protected:
  void OnEnable() override;

 private:
  void Tapped();
};

/// The key of the words that a video button shows while it waits, or the empty key when a video is ready.
std::string_view WaitingVideoKey();

}  // namespace Pellmar::Ads

#pragma once

#include "localization/tessiv_text.h"

namespace Pellmar {

/// Writes one text to every component of a kind on and below its node, inactive ones included.
template <class Target>
class FanOutText : public Component {
  PELLMAR_CLASS(FanOutText, Component)

 public:
  /// Looked up once there are any.
  const std::vector<Ref<Target>>& Texts() {
    if (texts_.empty()) texts_ = GetAllInChildren<Target>(Search::All);
    return texts_;
  }

  /// That of the first; empty, with an error logged, when there is none.
  std::string GetText() {
    if (!Texts().empty()) return Texts().front()->template Get<Text>()->Value;
    Log::Error("<{0}>: {1}", ClassName(), "There is no text below " + GetNode().Path());
    return {};
  }

 private:
  std::vector<Ref<Target>> texts_;
};

class CvMultipleText : public FanOutText<Text> {
  PELLMAR_CLASS(CvMultipleText, FanOutText<Text>)

 public:
  void SetText(const std::string& text);
};

class CvMultipleTextTessiv : public FanOutText<TessivTmpUiText> {
  PELLMAR_CLASS(CvMultipleTextTessiv, FanOutText<TessivTmpUiText>)

 public:
  void SetText(const std::string& text) { SetTextByValue(text); }
  void SetTextByValue(const std::string& value, const TextParams& parameters = {});
  void SetTextByKey(const std::string& key, const TextParams& parameters = {});
  void SetTextByKey(const std::string& key, const Asset<TessivAddressable>& table, const TextParams& parameters);
};

class CvMultipleAlphaNumericTextTessiv : public FanOutText<TessivAlphaNumericText> {
  PELLMAR_CLASS(CvMultipleAlphaNumericTextTessiv, FanOutText<TessivAlphaNumericText>)

 public:
  /// "{X}" becomes each text's stored number.
  void SetText(const std::string& text);
  void SetTextByKey(const std::string& key, int number);
};

}  // namespace Pellmar

/*
 * Passes each call on to the texts that Texts() finds. That list is kept once it has an entry, so
 * a text added later is not reached; while it is empty the setters do nothing and the next call
 * searches again.
 */
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar {

void CvMultipleText::SetText(const std::string& text) {
  for (const auto& target : Texts()) target->SetText(text);
}

void CvMultipleTextTessiv::SetTextByValue(const std::string& value, const TextParams& parameters) {
  for (const auto& target : Texts()) target->SetTextByValue(value, parameters);
}

void CvMultipleTextTessiv::SetTextByKey(const std::string& key, const TextParams& parameters) {
  for (const auto& target : Texts()) target->SetTextByKey(key, parameters);
}

void CvMultipleTextTessiv::SetTextByKey(const std::string& key, const Asset<TessivAddressable>& table,
                                        const TextParams& parameters) {
  for (const auto& target : Texts()) target->SetTextByKey(key, table, parameters);
}

void CvMultipleAlphaNumericTextTessiv::SetText(const std::string& text) {
  // The text goes out as a value with its placeholder still in it, and each target fills in its
  // own number.
  for (const auto& target : Texts()) target->SetTextByValue(text);
}

void CvMultipleAlphaNumericTextTessiv::SetTextByKey(const std::string& key, int number) {
  for (const auto& target : Texts()) target->SetTextByKeyInt(key, number);
}

PELLMAR_REGISTER(CvMultipleText)
PELLMAR_REGISTER(CvMultipleTextTessiv)
PELLMAR_REGISTER(CvMultipleAlphaNumericTextTessiv)

}  // namespace Pellmar

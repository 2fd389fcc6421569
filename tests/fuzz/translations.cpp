// The translation tables: the selected language's JSON table, with its texts made ready for a font, and the
// tab-separated tables of the older lookup.
#include "core/extensions/color_extensions.h"
#include "fuzz/fuzz_support.h"
#include "localization/hindi_corrector.h"
#include "localization/localization_manager.h"
#include "localization/tessiv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  namespace Localization = CorvaneFramework::Tessiv;
  namespace Colors = CorvaneGames::Utils::ColorExtensions;
  Fuzz::Prepare();
  const std::string text = Fuzz::Text(data, size);
  App::Launch().Locale = "hi_IN";
  Fuzz::WriteAsset("Localization/hi.json", text);
  try {
    Localization::Tessiv::Init();
  } catch (const DamagedFile&) {
    // What a launch stops on, naming the file.
  }

  std::vector<std::string> keys{"", "PLAY"};
  try {
    const Data table = Data::ParseJson(text);
    for (const auto& [key, value] : table.Entries()) keys.push_back(key);
  } catch (const DataError&) {
  }
  const std::vector<Color> colors{Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
  for (const std::string& key : keys) {
    const std::string value = Localization::Tessiv::GetLocal(key);
    (void)Localization::HindiCorrector::Correct(value, {});
    (void)Colors::ReplaceColors(value, "{COLOR}", colors);
    (void)Colors::ReplaceColors(value, colors);
  }

  const Localization::IdiomData idiom("en", text);
  for (const std::string& key : keys) (void)idiom.GetMessage(key);
  (void)idiom.GetMessage(text.substr(0, text.find('\t')));
  Fuzz::Finish();
  return 0;
}

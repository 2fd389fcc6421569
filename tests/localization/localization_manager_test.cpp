/*
 * Checks how tab-separated messages are parsed and how their language is chosen: the stored one,
 * then the device's, then English.
 */
#include "localization/localization_manager.h"

#include "engine/store/store.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

TEST(IdiomDataTest, ReadsCodesLooselyAndSkipsBadLines) {
  // Case and spaces in a code are ignored, so the second line repeats the first code and loses to
  // it. Only the first tab splits a line.
  const IdiomData idiom("en", "Rating_Title\tFirst\nRATING_ TITLE\tSecond\nno tab\n\tno code\nEMPTY\t\nTABS\ta\tb\r\n");
  EXPECT_EQ(idiom.GetMessage("RATING_TITLE"), "First");
  EXPECT_EQ(idiom.GetMessage("tabs"), "a\tb\r");
  for (const char* code : {"no tab", "", "EMPTY"}) EXPECT_EQ(idiom.GetMessage(code), "?");
}

using LocalizationManagerTest = EngineTest;

TEST_F(LocalizationManagerTest, PrefersTheStoredLanguageAndThenTheDevices) {
  for (const std::string language : {"en", "fr", "pt_BR"})
    WriteAsset("Old/" + language + ".tsv", "NAME\t" + language + "\r\n");
  LocalizationManager::AddLocalization("Old");
  // Stored language, device locale, expected choice. No "de" table exists, and "pt_PT" does not
  // settle for "pt_BR".
  const std::array<const char*, 3> cases[] = {
      {"fr", "pt_BR", "fr"}, {"de", "fr_CA", "fr"}, {"de", "pt_BR", "pt_BR"}, {"de", "pt_PT", "en"}};
  for (const auto& [stored, locale, chosen] : cases) {
    Store::SetString("Language", stored);
    App::Launch().Locale = locale;
    LocalizationManager::FindDeviceLanguage();
    EXPECT_EQ(LocalizationManager::GetMessage("NAME", true), chosen);
  }
  Store::DeleteKey("Language");

  LocalizationManager::ForceLanguage("fr");
  // Without a table for it, the switch leaves "fr" in place.
  LocalizationManager::ForceLanguage("de");
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "fr");
  EXPECT_EQ(LocalizationManager::GetMessage("de", "NAME"), "--localization error: language invalid--");
}

}  // namespace
}  // namespace Pellmar::Testing

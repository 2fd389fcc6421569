#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "localization/tessiv_settings.h"

/// The game's words, in the device's language. The choice is made again at every launch.
namespace CorvaneFramework::Tessiv::Tessiv {

inline constexpr std::string_view SettingsPath = "Localization/TessivSettings";

/// Raised once, at the end of `Init`.
inline Event<> TessivInitialisedEvent;
inline Event<> TessivLanguageChangeEvent;

/// Does nothing after the first call.
void Init();
bool IsInitialised();
std::string DefaultLanguage();

/// A missing key is a fault, and reads "KEY not found!". No other language stands in.
std::string GetLocal(std::string_view key);
/// From an event's own texts; empty when there are none.
std::string GetLocal(std::string_view key, const Asset<TessivAddressable>& table);
/// The key of the form that agrees with `count` in the selected language: `KEY#one`, `KEY#few`... by the language's
/// plural rules, else `KEY#other`, else the key itself, which a table that needs no forms for it holds alone.
std::string CountedKey(std::string_view key, long long count);
/// `count` as the selected language writes an amount, its digits grouped.
std::string FormatCount(long long count);
/// The form that agrees with `count`, with the count written into its "{X}".
std::string GetLocalCount(std::string_view key, long long count);
bool IsKeyExist(std::string_view key);
bool IsKeyExist(std::string_view key, const Asset<TessivAddressable>& table);

std::string GetLanguageUIText(std::string_view language_id);
/// Null when the language has no font of its own.
const TessivFontData* GetSelectedFontForLanguage(std::string_view language_id);
const std::string& GetSelectedUserLanguage();
/// Loads that language, even a blocked one, and has the texts redraw. One that is not shipped is ignored.
void ChangeSelectedLanguageId(const std::string& language_id);
/// Changes the id alone: nothing is loaded and nobody is told.
void SetSelectedLanguageId(const std::string& language_id);

}  // namespace CorvaneFramework::Tessiv::Tessiv

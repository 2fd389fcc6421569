/*
 * Holds string constants and default-initialised records, with no behaviour of their own. Records
 * with a PELLMAR_FIELDS list name every data member in it, and some of them also carry the name of
 * a JSON file as a constant. SelectedCrossPromoData and CrossPromoResponse have no such list; each
 * pairs a promotion or its id with a gif index.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

// The constants and plain records that the framework's modules share.
namespace CorvaneFramework::Core {

// The struct has the same name as the namespace around it, so inside that namespace a bare Core::
// reaches the struct and its constants.
struct Core {
  static constexpr std::string_view ModuleName = "Core";
  static constexpr std::string_view Version = "1.0.7";

  struct RuntimeConstants {
    static constexpr std::string_view ConsentAsked = "consent_asked";
    static constexpr std::string_view AdvertisingConsent = "advertising_consent";
    static constexpr std::string_view LastAdShowLevel = "last_ad_show_level";
  };
};

/// Another game that may be advertised, and the addresses of its pictures.
struct CrossPromoData {
  std::string bundleId;
  std::string iosAppId;
  int priority = 0;
  std::vector<std::string> gifUrls;
  std::string upperLeftElementURL;
  std::string upperRightElementURL;
  std::string downCenterElementURL;
  std::string particleElementURL;
  std::string glowElementURL;
  // Each single picture address above has its own switch here, and all start off, so a record that
  // sets only addresses enables nothing. The gifs have no switch.
  bool upperLeftElementEnabled = false;
  bool upperRightElementEnabled = false;
  bool downCenterElementEnabled = false;
  bool particleElementEnabled = false;
  bool glowElementEnabled = false;

  // The list is written by hand, so a member added to the struct has to be added here as well.
  PELLMAR_FIELDS(bundleId, iosAppId, priority, gifUrls, upperLeftElementURL, upperRightElementURL, downCenterElementURL,
                 particleElementURL, glowElementURL, upperLeftElementEnabled, upperRightElementEnabled,
                 downCenterElementEnabled, particleElementEnabled, glowElementEnabled)
};

/// The promotion to show, and where its pictures have been stored.
struct SelectedCrossPromoData {
  // The type is written in full because the member takes the same name, which would otherwise
  // change meaning within the struct.
  CorvaneFramework::Core::CrossPromoData CrossPromoData;
  int GifIndex = 0;
  std::string GifPath{};
  std::string UpperLeftElementPath{};
  std::string UpperRightElementPath{};
  std::string DownCenterElementPath{};
  std::string ParticleElementPath{};
  std::string GlowElementPath{};
};

struct CrossPromoResponse {
  std::string BundleId;
  int GifIndex = 0;
  bool IsClicked = false;
};

struct CrossPromoUserData {
  static constexpr std::string_view FolderName = "CrossPromo";
  static constexpr std::string_view FileName = "CrossPromoUserData.json";

  int lastRequestLevel = 0;
  bool isLastRequestClicked = false;
  std::string lastShownBundleId;
  int lastShownGifIndex = 0;
  std::vector<std::string> allGifsShownBundleId;

  PELLMAR_FIELDS(lastRequestLevel, isLastRequestClicked, lastShownBundleId, lastShownGifIndex, allGifsShownBundleId)
};

struct RatingUserData {
  static constexpr std::string_view FileName = "RatingUserData.json";

  int playerRating = 0;
  int lastRatingRequestLevel = 0;
  int totalRequests = 0;

  PELLMAR_FIELDS(playerRating, lastRatingRequestLevel, totalRequests)
};

namespace ScriptingSymbols {

/// A compile-time symbol and the platforms whose builds define it.
struct ScriptingSymbolData {
  std::string symbol;
  // Both switches start true, so a symbol applies to both platforms unless one is turned off.
  bool isIncludeAndroid = true;
  bool isIncludeIOS = true;

  PELLMAR_FIELDS(symbol, isIncludeAndroid, isIncludeIOS)
};

struct ScriptingSymbolsSettings {
  std::vector<ScriptingSymbolData> scriptingSymbolData;

  PELLMAR_FIELDS(scriptingSymbolData)
};

}  // namespace ScriptingSymbols
}  // namespace CorvaneFramework::Core

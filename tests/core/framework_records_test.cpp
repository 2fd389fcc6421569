/*
 * Writes preferences and a record stored as JSON, closes and reopens the store in the same folder,
 * and reads them back, so that the values must come from disk.
 */
#include "core/framework_records.h"

#include "core/cv_prefs.h"
#include "engine/store/store.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using FrameworkRecordsTest = EngineTest;

TEST_F(FrameworkRecordsTest, PreferencesSurviveReopeningTheStore) {
  CrossPromoUserData shown;
  shown.allGifsShownBundleId = {"kites"};
  Store::Open(DataFolder().Path());
  CvPrefs::SetString("promo", ToJson(shown));
  CvPrefs::SetBool("asked", true);
  Store::Close();
  Store::Open(DataFolder().Path());

  CrossPromoUserData read;
  OverwriteFromJson(CvPrefs::GetString("promo"), read);
  EXPECT_EQ(read.allGifsShownBundleId, shown.allGifsShownBundleId);
  // A bool is stored as the int 1, and a missing one reads as false.
  EXPECT_EQ(Store::GetInt("asked"), 1);
  EXPECT_FALSE(CvPrefs::GetBool("missing"));
  Store::Close();
}

}  // namespace
}  // namespace Pellmar::Testing

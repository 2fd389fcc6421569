/*
 * Checks how long the asset store keeps what nobody holds, using a kind that counts each time it
 * is generated. Handing out the same pointer or leaving the count unchanged means that the store
 * still had the object.
 */
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

/// A kind made only in code, which counts what it made, and keeps two of those that nothing holds.
struct Counted {
  static constexpr std::string_view Extension = ".counted";
  static constexpr int KeptUnused = 2;
  static inline int Made = 0;
  static std::shared_ptr<Counted> Load(const AssetFile& /*file*/) { return nullptr; }
  static std::shared_ptr<Counted> Generate(std::string_view path) {
    ++Made;
    // Lets a test ask for a path that yields nothing, while the count still rises.
    return path.starts_with("none") ? nullptr : std::make_shared<Counted>();
  }
};

TEST(Assets, AKindThatKeepsFewLetsGoOfTheOldestThatNothingHolds) {
  const std::shared_ptr<Counted> held = Assets::Load<Counted>("held");
  std::shared_ptr<Counted> first = Assets::Load<Counted>("first");
  EXPECT_EQ(Assets::Load<Counted>("first"), first) << "shared while it is held";
  const Counted* first_address = first.get();
  first.reset();
  EXPECT_EQ(Assets::Load<Counted>("first").get(), first_address) << "kept as one of the last two asked for";

  // The count is static and is not reset, so later checks are relative to this point. The second
  // and third assets take both places for unused ones, which pushes out the first.
  const int made = Counted::Made;
  Assets::Load<Counted>("second");
  Assets::Load<Counted>("third");
  EXPECT_EQ(Counted::Made, made + 2);
  Assets::Load<Counted>("first");
  EXPECT_EQ(Counted::Made, made + 3) << "made anew once two others were asked for after it";
  EXPECT_EQ(Assets::Load<Counted>("held"), held) << "what something holds is never let go";
  EXPECT_EQ(Counted::Made, made + 3);

  EXPECT_EQ(Assets::TryLoad<Counted>("none"), nullptr);
  EXPECT_EQ(Assets::TryLoad<Counted>("none"), nullptr);
  EXPECT_EQ(Counted::Made, made + 5) << "a path that makes nothing is asked again";
}

}  // namespace
}  // namespace Pellmar::Testing

#pragma once

#include "core/scene_singleton.h"
#include "offers/chains/chain_row.h"

namespace Pellmar::ChainOffers {

/// Runs the chains: endless rows of cards that are taken one after another, and start over with each window of the
/// calendar. A new window begins only at start-up or with `TryShowOffers`.
class ChainOffersController : public SceneSingleton<ChainOffersController> {
  PELLMAR_CLASS(ChainOffersController, SceneSingleton<ChainOffersController>)

 public:
  /// With the chain's name.
  static inline Event<std::string> OnOfferClaimed;
  /// A gift has changed what the bar should show.
  static inline Event<> NotifyCurrencyProgress;

  void Initialize();
  /// Opens the popups of the active chains, one after another.
  void TryShowOffers();
  bool IsShowing() const { return showing_.IsRunning(); }

  static const ChainOffersConfigs& Config();
  static bool Unlocked();
  /// The names of the chains that run now; it starts new cycles where they are due.
  static std::vector<std::string> GetActiveOffers();
  /// False when none runs.
  static bool TryGetActiveOffers(std::vector<std::string>& names);
  static bool IsActive(const std::string& name);

  /// Made on first use.
  static Save::ChainOfferData& GetChainOfferData(const std::string& name);
  /// Null when there is none yet; asking makes none.
  static Save::ChainOfferData* TryGetChainOfferData(const std::string& name);
  /// Empty for an unknown chain.
  static std::vector<OfferData> GetOffers(const std::string& name);
  /// `None` for a chain without a record.
  static OfferState GetOfferState(const std::string& name, int index);
  /// These two are -1 for a chain without a record.
  static int ChainOfferRewardIndex(const std::string& name);
  static int ChainOfferCycle(const std::string& name);
  /// Negative after the end; zero before the first cycle.
  static TimeSpan TimeUntilOfferEnd(const std::string& name);
  /// The start of the chain's window while it is still to come; null once it has begun, or without one.
  static std::optional<DateTime> UpcomingStart(const std::string& name);

  static bool GetCurrencyEnabled(const std::string& name);
  /// The amount is -1 for an unknown chain.
  static CurrencyReward GetCurrency(const std::string& name, OfferType type);
  static const CurrencyRewardDistribution& GetCurrencyRewardDistribution(int index);

  /// Counts the first card as taken; the caller has granted it. False for a chain without a record.
  static bool TryClaimOffer(const std::string& name, OfferType type, const std::string& offer_id);
  /// Opens the gift of a full bar, which pays when it closes.
  void CurrencyRewardClaimed(const std::string& name);

  static void TestMusicLaneOffers() { GetOffers(MusicLessons); }
  static void TestMemoryLaneOffers() { GetOffers(MemoryLane); }

 private:
  void OnEnable() override;
  void OnQuit() override { GrantGift(); }
  Routine ShowOffers(std::vector<std::string> names);
  static bool IsGiftDue(const std::string& name);
  void GrantGift();

  /// Those of the open gift.
  std::vector<Reward> Rewards;
  RoutineHandle showing_;
};

}  // namespace Pellmar::ChainOffers

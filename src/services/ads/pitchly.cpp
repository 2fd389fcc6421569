/*
 * Holds the module's one adapter and puts free functions in front of it. Init creates the adapter,
 * forwards its events to the set that Events returns, and then starts it, so listeners can
 * subscribe through Events before an adapter exists. The functions that need the adapter check for
 * it first: without one, queries and shows answer false and first loads are remembered.
 */
#include "services/ads/pitchly.h"

#include "services/ads/mediation_pitchly.h"

namespace Nubkit::Pitchly {
namespace {

// ResetHook empties this as a whole, after which isInit is false and Init can build a new adapter.
// The set behind Events is kept elsewhere and is not touched by that.
struct State {
  Ref<PitchlyBase> adService;
  bool isServiceInit = false;
  bool loadFirstInterstitialOnInit = false;
  bool loadFirstRewardedOnInit = false;
} state;

const FrameHook ResetHook(Phase::Reset, [] { state = {}; });

// One pointer to member names both ends: the event on the adapter that is listened to, and its
// namesake in Events that is raised with the same arguments.
template <class... Arguments>
void Forward(Event<Arguments...> PitchlyEvents::* event) {
  (*state.adService.*event).Subscribe(state.adService, [event](const Arguments&... arguments) {
    (Events().*event)(arguments...);
  });
}

void OnServiceInitialized() {
  Log::Info("Pitchly service initialized");
  // Set before the event is raised, so a listener that asks isServiceInit gets true.
  state.isServiceInit = true;
  Events().ServiceInitialized();
  // These flags hold only the requests made before Init; later ones went to the adapter, which
  // remembers them itself.
  if (state.loadFirstRewardedOnInit) LoadFirstRewardedAd();
  if (state.loadFirstInterstitialOnInit) LoadFirstInterstitialAd();
}

}  // namespace

void Init() {
  if (isInit()) return;
  state.adService = Node::Create("Pitchly")->Add<MediationPitchly>();
  Forward(&PitchlyEvents::RewardedAdClosedEvent);
  Forward(&PitchlyEvents::RewardedAdClickedEvent);
  Forward(&PitchlyEvents::RewardedAdLoadedEvent);
  Forward(&PitchlyEvents::RewardedAdDisplayFailedEvent);
  Forward(&PitchlyEvents::InterstitialAdClosedEvent);
  Forward(&PitchlyEvents::InterstitialAdClickedEvent);
  Forward(&PitchlyEvents::InterstitialAdLoadedEvent);
  Forward(&PitchlyEvents::InterstitialAdDisplayFailedEvent);
  Forward(&PitchlyEvents::BannerAdLoadedEvent);
  state.adService->ServiceInitialized.Subscribe(state.adService, &OnServiceInitialized);
  // Comes last, so that nothing the adapter raises while it starts is missed.
  state.adService->Init();
}

bool isInit() {
  return static_cast<bool>(state.adService);
}

bool isServiceInit() {
  return state.isServiceInit;
}

PitchlyEvents& Events() {
  // Built on first use, so it can be reached during static set-up in whatever order the files run.
  static PitchlyEvents events;
  return events;
}

void UpdateConsent(bool is_consent) {
  if (isInit()) state.adService->UpdateConsent(is_consent);
}

bool IsUserConsentSet() {
  return isInit() && state.adService->IsUserConsentSet();
}

void LoadFirstInterstitialAd() {
  if (isInit()) return state.adService->LoadInterstitialAd();
  state.loadFirstInterstitialOnInit = true;
}

void LoadFirstRewardedAd() {
  if (isInit()) return state.adService->LoadRewardedAd();
  state.loadFirstRewardedOnInit = true;
}

bool IsBannerAdAvailable(const std::string& placement) {
  return isInit() && state.adService->IsBannerAdAvailable(placement);
}

bool IsInterstitialAdAvailable(const std::string& placement) {
  return isInit() && state.adService->IsInterstitialAdAvailable(placement);
}

bool IsRewardedAdAvailable(const std::string& placement) {
  return isInit() && state.adService->IsRewardedAdAvailable(placement);
}

bool ShowBannerAd(const std::string& placement) {
  return isInit() && state.adService->ShowBannerAd(placement);
}

void HideBannerAd() {
  if (isInit()) state.adService->HideBannerAd();
}

bool ShowInterstitialAd(const std::string& placement) {
  return isInit() && state.adService->ShowInterstitialAd(placement);
}

bool ShowRewardedAd(const std::string& placement) {
  return isInit() && state.adService->ShowRewardedAd(placement);
}

}  // namespace Nubkit::Pitchly

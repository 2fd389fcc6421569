// The link that the game is opened with.
#include "fuzz/fuzz_support.h"
#include "services/online/deep_link_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  Fuzz::Prepare();
  // Must follow Prepare(), which assigns the whole launch record and would drop a link set before
  // it.
  App::Launch().Link = Fuzz::Text(data, size);
  const Ref<DeepLinkController> links = DeepLinkController::Instance();
  links->OnDeepLinkActivated(App::Launch().Link);
  (void)DeepLinkController::GetQueryValue(App::Launch().Link, "");
  Fuzz::Finish();
  return 0;
}

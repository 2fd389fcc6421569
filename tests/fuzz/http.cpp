// The replies of the servers: the player's clusters, and a downloaded file with the address it came from on its
// first line.
#include "fuzz/fuzz_support.h"
#include "services/online/downloader.h"
#include "services/online/user_tracking_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  Fuzz::Prepare();
  const std::string text = Fuzz::Text(data, size);
  (void)UserTrackingController::Instance();
  CloudFunctionRequest::Instance()->OnReply(text);

  const std::string url = text.substr(0, text.find('\n'));
  (void)Online::Downloader::GetDirectory(url, "Levels");
  (void)Online::Downloader::EncryptDecrypt(text);
  Fuzz::Finish();
  return 0;
}

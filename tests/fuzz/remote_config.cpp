// The remote values of the data folder's "remote-config.json", fetched and laid over every config asset.
#include <fstream>

#include "config/config_controller.h"
#include "config/remote_config_controller.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  Fuzz::Prepare();
  std::ofstream(App::DataFolder() + "/remote-config.json", std::ios::binary) << Fuzz::Text(data, size);
  RemoteConfigController::Instance()->Initialize();
  RunFrame(1.0 / 60);
  ConfigController::Instance()->Init();
  for (int frame = 0; frame < 3; ++frame) RunFrame(1.0 / 60);
  Fuzz::Finish();
  return 0;
}

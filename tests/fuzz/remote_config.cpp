// The remote values of the data folder's "remote-config.json", fetched and laid over every config asset. Whatever they
// say, every value that a feature reads lies within the range that its config declares.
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
  for (const Ref<AbstractConfig>& config : ConfigController::Instance()->GetAllConfigs()) {
    if (!config->IsRemote()) continue;
    const FieldList fields = FieldsOf(*config);
    for (const Field& field : fields.All()) {
      const std::string problem = OutOfRange(field.Name, field.Write(), config->RemoteRanges());
      Fuzz::Require(problem.empty(), config->ConfigID() + ": " + problem);
    }
  }
  Fuzz::Finish();
  return 0;
}

// A level server on the loopback that answers with the input: the whole way from the remote value that names a level
// file, through the download and its cache, to the pack that the game plays, which must still be one that can be won.
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "config/config_controller.h"
#include "config/remote_config_controller.h"
#include "engine/net/http.h"
#include "fuzz/fuzz_support.h"
#include "gameplay/levels/character_levels_data.h"
#include "gameplay/levels/level_controller.h"
#include "services/online/downloader.h"

namespace {

using namespace Pellmar;
using namespace Pellmar::Gameplay;

constexpr int BundledLevels = 30;
constexpr int MostFrames = 600;

/// One server for the whole run, which answers every path with the input of the moment.
class LevelServer {
 public:
  LevelServer() {
    server_.Get(".*", [this](const httplib::Request& /*request*/, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      response.set_content(reply_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) std::abort();
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  LevelServer(const LevelServer&) = delete;
  LevelServer& operator=(const LevelServer&) = delete;
  ~LevelServer() {
    server_.stop();
    thread_.join();
  }

  void Answer(std::string reply) {
    const std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::string reply_;
  int port_ = 0;
  std::thread thread_;
};

void Write(const std::string& name, const std::string& text) {
  std::ofstream(std::filesystem::path(App::DataFolder()) / name, std::ios::binary) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Prepare();
  // A proxy from the environment could not reach it.
  setenv("no_proxy", "127.0.0.1", 1);
  static LevelServer server;
  server.Answer(Fuzz::Text(data, size));
  // Each input is downloaded afresh, not read from the cache of the one before.
  const std::string url = server.Url() + std::string(CharacterLevelsData::SERVER_CONFIG_PATH) + "fuzz.json";
  std::filesystem::remove_all(std::filesystem::path(App::DataFolder()) / Online::Downloader::GetDirectory(url, ""));
  Write("services.json", Data::Map({{"level_server", server.Url()}}).ToJson());
  Write("remote-config.json", Data::Map({{"AudreyLevels", "fuzz.json"}}).ToJson());

  RemoteConfigController::Instance()->Initialize();
  RunFrame(1.0 / 60);
  ConfigController::Instance()->Init();
  for (int frame = 0; frame < MostFrames && (frame < 3 || Http::PendingCount() > 0); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrame(1.0 / 60);
  }

  const CharacterLevelPack* pack = Config<CharacterLevelPacksData>().GetCharacterLevelPack("Audrey");
  if (pack == nullptr || pack->NumberOfLevels() != BundledLevels) std::abort();
  for (const LevelData& level : pack->Levels) {
    for (const PlayerSkill skill : EnumValues<PlayerSkill>()) {
      const std::string problem = LevelModel::Unwinnable(level, LevelController::ItemsData(), skill,
                                                         LevelController::ShouldSpawnBasedOnPlayerSkill);
      if (!problem.empty()) std::abort();
    }
  }
  Fuzz::Finish();
  return 0;
}

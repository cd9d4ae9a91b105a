#include "scenes/game_boot.hpp"
#include "game/core/SceneId.hpp"

#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/user_folders.hpp"
#include "engine/store/settings_store.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/host/DesktopHostOverlay.hpp"
#include "game/host/SystemOpener.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/SystemLanguage.hpp"
#include "scenes/save_problem_notice.hpp"

namespace petnook {
namespace {
constexpr float kSaveAtMostEverySeconds = 2.0f;

BootOptions& current() {
  static BootOptions o;
  return o;
}
}  // namespace

const BootOptions& CurrentBootOptions() { return current(); }

void BootGame(const BootOptions& options) {
  current() = options;
  std::string roots;
  for (const auto& r : engine::Resources::Roots()) roots += (roots.empty() ? "" : ":") + r;
  engine::Debug::Log("Game data from " + roots);
  if (options.nowUtcMicros) engine::WallClock::Set(*options.nowUtcMicros, options.tzOffsetMinutes);
  if (options.seed) engine::Random::InitState(*options.seed);
  const std::string storeFile = options.storePath.empty() ? engine::DefaultStorePath() : options.storePath;
  // The app's own data folder is the store's: ~/.local/share/petnook for the player's game. A memory store
  // keeps the engine's folder of this process, which goes with it.
  if (!options.memoryStore) engine::Application::SetPersistentDataPath(std::filesystem::absolute(storeFile).parent_path().string());
  if (!engine::SettingsStore::IsOpen()) {
    if (options.memoryStore) engine::SettingsStore::Open(engine::OpenMemoryBackend(options.memoryStoreName));
    else engine::SettingsStore::Open(engine::OpenSqliteBackend(storeFile));
  }
  // Besides the saves after important changes: whatever changed is on disk within seconds, so a kill or
  // a crash costs the player only the last moments.
  engine::SettingsStore::SaveAtMostEvery(kSaveAtMostEverySeconds);
  ShowSaveProblemsToThePlayer();
  if (options.editor) {
    engine::Host::Install(std::make_unique<engine::EditorHost>());
  } else {
    DesktopHost::Settings hs;
    // Beside the store the game plays on: analytics as JSON lines (nothing leaves the machine) and the
    // player's permission answers. A run on a memory store keeps them in memory unless told otherwise.
    const std::string& beside = storeFile;
    hs.analyticsLog = options.analyticsLog;
    // A store path that names a folder or a device has no "beside": nothing is written next to it.
    std::error_code ec;
    const auto storeKind = std::filesystem::status(beside, ec).type();
    const bool besideAFile = storeKind == std::filesystem::file_type::not_found || storeKind == std::filesystem::file_type::regular;
    if (options.memoryStore || !besideAFile) {
      hs.rememberIn = options.memoryStoreName;
    } else {
      hs.permissionsFile = beside + ".permissions";
      if (hs.analyticsLog.empty()) hs.analyticsLog = beside + ".analytics.jsonl";
    }
    // Only a player's window opens pages in the browser and saves pictures among the player's own; a
    // headless run logs what it would open and keeps pictures in the app's data folder.
    if (!options.headless) {
      hs.open = [](const std::string& url, std::string* error) { return desktop::OpenWithSystem(url, error); };
      if (const std::string pictures = engine::UserDirectory("PICTURES", "Pictures"); !pictures.empty())
        hs.picturesFolder = pictures + "/Petnook";
    }
    engine::Host::Install(std::make_unique<DesktopHost>(hs));
    DesktopHostOverlay::Create();
  }
  // A new player meets the game in the system's language, when it is one the game speaks.
  if (!engine::SettingsStore::HasKey("lastStart")) ChooseSystemLanguage(DesktopMessagesLocale());
  RegisterScenes();
  AdManager::EnsureReceiver();
  engine::SceneManager::LoadScene(Index(SceneId::Loading));
}

void EndProcess(bool graceful) {
  if (graceful) engine::SettingsStore::Save();
  engine::Engine::Reset();
  engine::ProcessReset::RunAll();
  engine::Host::Reset();
  engine::SettingsStore::Close();
}

}  // namespace petnook

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/options.hpp"
#include "app/quit_signals.hpp"
#include "app/scenario_runner.hpp"
#include "app/soak.hpp"
#include "app/window_main.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"

namespace {

// The game's debug log: --log FILE, else (in a window) the state folder. False when the named file
// cannot be written.
bool openLog(const petnook::AppOptions& options) {
  if (!options.logFile.empty()) {
    if (engine::Debug::SetLogFile(options.logFile)) return true;
    std::cerr << "petnook: --log " << options.logFile << ": cannot be opened for writing\n";
    return false;
  }
  if (options.headless) return true;
  const std::string path = engine::DefaultLogPath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // The game plays on without a log file; only the terminal sees the lines then.
  if (!engine::Debug::SetLogFile(path)) std::cerr << "petnook: cannot write the log at " << path << "\n";
  return true;
}

int run(const petnook::AppOptions& options) {
  if (options.soakSeconds > 0) {
    engine::Debug::SetEchoToStderr(false);
    return petnook::Soak(options.boot, {.gameSeconds = options.soakSeconds, .seed = options.boot.seed.value_or(1)},
                         std::cout, std::cerr);
  }
  if (!options.script.empty()) {
    // Standard error carries the runner's own messages; the game's log goes to --log FILE when asked.
    engine::Debug::SetEchoToStderr(false);
    std::ifstream file;
    if (options.script != "-") {
      file.open(options.script);
      if (!file) {
        std::cerr << "petnook: --script " << options.script << ": cannot be read\n";
        return 2;
      }
    }
    petnook::ScenarioRunner runner(options.boot, std::cout, std::cerr);
    return runner.Run(options.script == "-" ? std::cin : file);
  }
  return petnook::RunGame(options);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = petnook::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "petnook: " << error << "\n" << petnook::UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << petnook::UsageText();
    return 0;
  }
  if (!openLog(*options)) return 2;
  petnook::InstallQuitSignals();
  const int status = run(*options);
  if (const int signal = petnook::QuitSignal()) petnook::EndBySignal(signal);
  return status;
}

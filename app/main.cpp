#include <fstream>
#include <iostream>

#include "app/options.hpp"
#include "app/scenario_runner.hpp"
#include "app/window_main.hpp"
#include "engine/core/log.hpp"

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
  if (!options->script.empty()) {
    // Standard error carries the runner's own messages; the game's log goes to --log FILE when asked.
    engine::Debug::SetEchoToStderr(false);
    if (!options->logFile.empty()) engine::Debug::SetLogFile(options->logFile);
    petnook::ScenarioRunner runner(options->boot, std::cout, std::cerr);
    if (options->script == "-") return runner.Run(std::cin);
    std::ifstream in(options->script);
    if (!in) {
      std::cerr << "petnook: cannot read " << options->script << "\n";
      return 2;
    }
    return runner.Run(in);
  }
  return petnook::RunGame(*options);
}

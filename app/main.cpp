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
    engine::Debug::SetEchoToStderr(false);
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

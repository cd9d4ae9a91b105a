#include "scenes/save_problem_notice.hpp"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/core/process_reset.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rewards/PopUpManagerScript.hpp"

namespace petnook {
namespace {
using Kind = engine::StoreProblem::Kind;

std::deque<engine::StoreProblem>& waiting() {
  static std::deque<engine::StoreProblem> q;
  return q;
}
engine::ResetOnRestart reset("SaveProblemNotice", [] { waiting().clear(); });

// The file on a line of its own and its folder below (the home folder as "~"), so that a path fits the
// popup: a path has no spaces to wrap at.
std::string where(const std::string& path) {
  const std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  const char* home = std::getenv("HOME");
  const size_t homeLength = home ? std::strlen(home) : 0;
  if (homeLength > 1 && folder.rfind(home, 0) == 0 && (folder.size() == homeLength || folder[homeLength] == '/'))
    folder = "~" + folder.substr(homeLength);
  if (folder.empty()) folder = ".";
  return "\n" + p.filename().string() + "\nin " + folder;
}

void showNext() {
  auto& q = waiting();
  for (auto& problem : engine::SettingsStore::TakeProblems()) q.push_back(std::move(problem));
  if (q.empty()) return;
  PopUpManagerScript* popups = PopUpManagerScript::Instance;
  // In the house, and one message at a time: a second would replace the first before it was read.
  if (!popups || !LevelManagerScript::Instance || popups->newNotificationPopup.get()) return;
  popups->ShowNotificationPopup(SaveProblemMessage(q.front()));
  q.pop_front();
}
}  // namespace

std::string SaveProblemMessage(const engine::StoreProblem& problem) {
  const std::string lost = " You can play on, but what you do now is lost when you quit.";
  switch (problem.kind) {
    case Kind::KeptAside:
      return "Your saved game was damaged and could not be read, so your pet starts afresh. The damaged save is "
             "kept as" + where(problem.keptAt);
    case Kind::NotAFile:
      return "Your game cannot be saved: where the save should be, there is a folder or a device." + lost +
             where(problem.path);
    case Kind::ReadOnly:
      return "Your game cannot be saved: the save below (or its folder) is read-only. Your pet is as you left it."
             + lost + where(problem.path);
    case Kind::InUse:
      return "Another program is using your saved game, so it could not be loaded." + lost + where(problem.path);
    case Kind::CannotOpen:
      return "Your saved game could not be opened." + lost + where(problem.path);
    case Kind::SaveFailed:
      return "Your game could not be saved just now (is the disk full?). It keeps trying; quitting now may lose "
             "the last changes." + where(problem.path);
  }
  return {};
}

void ShowSaveProblemsToThePlayer() { engine::Engine::AddLateUpdateHook("save-problem-notice", showNext); }

}  // namespace petnook

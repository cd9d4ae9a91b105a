// The layers as the build means them: the engine knows nothing of the game, the game nothing of its scenes
// or the program around it, and no two game modules lean on each other. Read from the sources' own
// #include lines, so a new file that breaks a rule fails here before it tangles the libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const fs::path kRoot = PETNOOK_SOURCE_DIR;

struct Include {
  std::string file;  // relative to the source root
  int line;
  std::string target;  // what the quoted include names
};

// The quoted includes of every C++ file under `folder`.
std::vector<Include> IncludesUnder(const std::string& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, kInclude))
        found.push_back({fs::relative(entry.path(), kRoot).string(), n, m[1].str()});
    }
  }
  return found;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// game/<module>/... -> "game/<module>"; anything else -> "".
std::string GameModuleOf(const std::string& path) {
  if (!StartsWith(path, "game/")) return {};
  const size_t slash = path.find('/', 5);
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

TEST(Layering, TheEngineIncludesOnlyTheEngine) {
  const auto includes = IncludesUnder("engine");
  ASSERT_GT(includes.size(), 100u) << "the engine's sources were not found under " << kRoot;
  for (const Include& i : includes)
    EXPECT_TRUE(StartsWith(i.target, "engine/")) << i.file << ":" << i.line << " includes \"" << i.target << "\"";
}

TEST(Layering, TheGameIncludesNeitherItsScenesNorTheProgram) {
  for (const Include& i : IncludesUnder("game"))
    EXPECT_TRUE(StartsWith(i.target, "engine/") || StartsWith(i.target, "game/"))
        << i.file << ":" << i.line << " includes \"" << i.target << "\"";
}

// A module may build on another, never the other way round as well, however long the way round is.
TEST(Layering, GameModulesFormNoCycle) {
  std::map<std::string, std::map<std::string, std::string>> uses;  // module -> used module -> an example line
  for (const Include& i : IncludesUnder("game")) {
    const std::string from = GameModuleOf(i.file), to = GameModuleOf(i.target);
    if (!from.empty() && !to.empty() && from != to && !uses[from].count(to))
      uses[from][to] = i.file + ":" + std::to_string(i.line);
  }
  ASSERT_FALSE(uses.empty());
  std::set<std::string> done;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& m) {
    if (done.count(m)) return;
    for (size_t k = 0; k < path.size(); ++k)
      if (path[k] == m) {
        std::string cycle;
        for (size_t j = k; j < path.size(); ++j) {
          const std::string& next = j + 1 < path.size() ? path[j + 1] : m;
          cycle += path[j] + " -> " + next + " (" + uses[path[j]][next] + ")\n";
        }
        ADD_FAILURE() << "the game modules include each other:\n" << cycle;
        return;
      }
    path.push_back(m);
    for (const auto& [used, where] : uses[m]) visit(used);
    path.pop_back();
    done.insert(m);
  };
  for (const auto& [m, used] : uses) visit(m);
}

}  // namespace

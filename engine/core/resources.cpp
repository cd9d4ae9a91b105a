#include "engine/core/resources.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
// An installed game keeps its data in <prefix>/share/petnook/assets beside <prefix>/bin/petnook; the
// prefix is wherever the executable was put, so a copied or relocated install still finds its data.
std::string installedAssets() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  const fs::path data = exe.parent_path().parent_path() / "share" / "petnook" / "assets";
  return fs::is_directory(data, ec) ? data.string() : std::string();
}

std::vector<std::string> defaultRoots() {
  // PETNOOK_ASSETS (colon-separated) wins; then an installation's own data; else the build and source trees
  // this executable was built from.
  if (const char* env = std::getenv("PETNOOK_ASSETS"); env && *env) {
    std::vector<std::string> out;
    std::stringstream ss(env);
    std::string part;
    while (std::getline(ss, part, ':'))
      if (!part.empty()) out.push_back(part);
    return out;
  }
  if (std::string installed = installedAssets(); !installed.empty()) return {installed};
  return {PETNOOK_BUILD_ASSETS, PETNOOK_SOURCE_ASSETS};
}
std::vector<std::string>& roots() {
  static std::vector<std::string> r = defaultRoots();
  return r;
}
bool safeName(std::string_view name) {
  // Resource names are relative: no absolute paths and no climbing out of the asset folders.
  if (name.empty() || name.front() == '/') return false;
  for (const auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}
}  // namespace

std::string Resources::FindFile(std::string_view name) {
  if (!safeName(name)) return {};
  static const char* kExtensions[] = {".json", ".txt", ".po", ".bytes", ".png", ".wav", ".anim"};
  for (const auto& root : roots()) {
    fs::path p = fs::path(root) / std::string(name);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
    for (const char* ext : kExtensions) {
      fs::path q = p;
      q += ext;
      if (fs::is_regular_file(q, ec)) return q.string();
    }
  }
  return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  std::string path = FindFile(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::vector<std::string>& Resources::Roots() { return roots(); }
void Resources::SetRoots(std::vector<std::string> r) { roots() = std::move(r); }
void Resources::Reset() { roots() = defaultRoots(); }

}  // namespace engine

/*
 * Looks up an address by key in a table read from the "links" resource on first use, and turns the
 * names of shipped pages into file addresses. The table and the set of messages already logged
 * live in one shared State, so Reset drops both together. A failure gives an empty string, which
 * callers must check before opening anything.
 */
#include "game/shell/Links.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"

namespace petnook {
namespace {
struct State {
  // No value means not read yet; an empty map means it was read and gave nothing. std::less<> lets
  // a string_view key be looked up without building a string.
  std::optional<std::map<std::string, std::string, std::less<>>> table;
  std::set<std::string, std::less<>> reported;
};
State& st() {
  static State s;
  return s;
}

void reportOnce(const std::string& what) {
  if (st().reported.insert(what).second) engine::Debug::Log(what);
}

const std::map<std::string, std::string, std::less<>>& table() {
  auto& s = st();
  if (s.table) return *s.table;
  // The empty table is put in place before reading, so a missing or malformed resource is not read
  // again on the next lookup.
  s.table.emplace();
  auto text = engine::Resources::LoadText("links");
  if (!text) {
    reportOnce("links: the resource is missing, no page can be opened");
    return *s.table;
  }
  // The last two arguments turn exceptions off and allow comments in the file; malformed text then
  // yields a discarded value, which fails the object test below.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (!doc.is_object()) {
    reportOnce("links: not a JSON object, no page can be opened");
    return *s.table;
  }
  // Values that are not strings are left out, so their keys are later reported as having no
  // address.
  for (const auto& [key, value] : doc.items())
    if (value.is_string()) s.table->emplace(key, value.get<std::string>());
  return *s.table;
}

bool hasScheme(const std::string& v) { return v.find("://") != std::string::npos || v.rfind("mailto:", 0) == 0; }
}  // namespace

std::string Links::Get(std::string_view key) {
  const auto& t = table();
  auto it = t.find(key);
  if (it == t.end() || it->second.empty()) {
    reportOnce("links: no address for " + std::string(key));
    return {};
  }
  if (hasScheme(it->second)) return it->second;
  const std::string path = engine::Resources::FindFile(it->second);
  if (path.empty()) {
    reportOnce("links: the page " + it->second + " for " + std::string(key) + " is missing");
    return {};
  }
  return engine::Application::FileURL(std::filesystem::absolute(path).string());
}

// After this the next Get reads the resource again, and messages logged earlier may be logged once
// more.
void Links::Reset() { st() = {}; }
static engine::ResetOnRestart reset("Links", Links::Reset);

}  // namespace petnook

/*
 * Reads the host's JSON settings and turns package names and house ads into addresses to open.
 * Load is all or nothing: one bad ad rejects the whole file. StorePageFor checks its input with
 * IsPackageName before putting it into the address.
 */
#include "game/host/DesktopHostConfig.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"

namespace petnook {

bool IsPackageName(std::string_view text) {
  if (text.empty() || text.size() > 255) return false;
  int words = 0;
  bool atWordStart = true;
  for (char ch : text) {
    // The <cctype> functions need a non-negative value, which a plain char above 127 may not be.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '.') {
      if (atWordStart) return false;
      atWordStart = true;
      continue;
    }
    if (atWordStart) {
      if (!std::isalpha(c)) return false;
      ++words;
      atWordStart = false;
    } else if (!std::isalnum(c) && c != '_') {
      return false;
    }
  }
  // "com.pet" passes with two words; "com." fails because it ends where a word should start, and
  // "com" because it is only one.
  return !atWordStart && words >= 2;
}

DesktopHostConfig DesktopHostConfig::Load(std::string_view resource, std::string* error) {
  DesktopHostConfig c;
  // Returns a fresh config, so fields read before the failure are dropped.
  auto fail = [&](const std::string& why) {
    if (error) *error = std::string(resource) + ": " + why;
    return DesktopHostConfig{};
  };
  auto text = engine::Resources::LoadText(resource);
  if (!text) return fail("the resource is missing");
  // Parsing without exceptions turns broken text into a discarded value, which the object check
  // below rejects; the last argument allows comments in the JSON.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (!doc.is_object()) return fail("not a JSON object");
  auto str = [&](const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  c.ownPackage = str(doc, "ownPackage");
  c.storePage = str(doc, "storePage");
  c.moreApps = str(doc, "moreApps");
  c.share = str(doc, "share");
  if (auto ads = doc.find("ads"); ads != doc.end() && ads->is_array()) {
    for (size_t i = 0; i < ads->size(); ++i) {
      const nlohmann::json& a = (*ads)[i];
      HouseAd ad{str(a, "headline"), str(a, "callToAction"), str(a, "picture"), str(a, "opens")};
      if (ad.headline.empty() || ad.picture.empty())
        return fail("ads[" + std::to_string(i) + "] needs a headline and a picture");
      c.ads.push_back(std::move(ad));
    }
  }
  return c;
}

std::string DesktopHostConfig::StorePageFor(std::string_view package) const {
  if (!IsPackageName(package)) return {};
  std::string page = storePage;
  const auto at = page.find("{package}");
  if (at == std::string::npos) return {};
  // 9 is the length of "{package}"; only its first occurrence is replaced.
  return page.replace(at, 9, package);
}

std::string DesktopHostConfig::TargetOf(const HouseAd& ad) const {
  if (ad.opens == "store") return StorePageFor(ownPackage);
  if (ad.opens == "moreApps") return moreApps;
  return ad.opens;
}

}  // namespace petnook

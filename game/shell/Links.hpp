#pragma once
// The web addresses the game opens in the system browser (the ad-information page, the maker's social
// page, the privacy policy): configuration values in the resource "links" (assets/links.json), by key.
// A value with a scheme ("https://...", "mailto:...") is used as it stands; one without is a page shipped
// with the game's data ("pages/ad_info.html") and opens as a file:// address of where it was found.
#include <string>
#include <string_view>

namespace petnook {

class Links {
 public:
  // Empty (and logged once) when the key, the file or the shipped page is missing.
  static std::string Get(std::string_view key);
  static void Reset();
};

}  // namespace petnook

#pragma once
// What the desktop host shows and opens, from the resource "host/desktop_host" (assets/host/desktop_host.json):
// the game's own store page and "more apps" page, the sharing address, and the house ads it serves as
// native ads (the game advertising itself: no ad network runs on the desktop).
#include <string>
#include <string_view>
#include <vector>

namespace petnook {

struct HouseAd {
  std::string headline;
  std::string callToAction;
  std::string picture;  // resource name of a PNG
  std::string opens;    // "store", "moreApps", or an address
};

struct DesktopHostConfig {
  std::string ownPackage;  // the game's own package name, as the phone's store knows it
  std::string storePage;   // an address with "{package}" in it
  std::string moreApps;
  std::string share;       // what sharing the game opens (a mail with the store page)
  std::vector<HouseAd> ads;

  // Fills `error` and leaves the rest empty when the resource is missing or broken.
  static DesktopHostConfig Load(std::string_view resource, std::string* error);
  // The store page of a package; empty for text that is not a package name.
  std::string StorePageFor(std::string_view package) const;
  // Where a house ad's click goes.
  std::string TargetOf(const HouseAd& ad) const;
};

// Dot-separated words of letters, digits and "_", each starting with a letter, at least two of them.
bool IsPackageName(std::string_view text);

}  // namespace petnook

#pragma once
// Text and file resources by name: "Items" finds assets/Items.json, "Languages/local_de" finds
// assets/Languages/local_de.txt. The folders searched, in order: those in PETNOOK_ASSETS (colon-separated),
// else an installation's share/petnook/assets beside the executable's bin/, else the build tree's generated
// assets (art, sounds) and then the source tree's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The text of the resource, or nothing when no file of that name exists.
  static std::optional<std::string> LoadText(std::string_view name);
  // Full path of a resource file (name with or without extension), or empty.
  static std::string FindFile(std::string_view name);
  // The folders searched, in order.
  static const std::vector<std::string>& Roots();
  // Replaces the search folders (tests point at a folder of their own).
  static void SetRoots(std::vector<std::string> roots);
  static void Reset();
};

}  // namespace engine

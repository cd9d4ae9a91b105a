#pragma once
// Text and file resources by name: "Items" finds assets/Items.json, "Languages/local_de" finds
// assets/Languages/local_de.txt. Generated assets (art, sounds) are searched before the source tree.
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
  static const std::vector<std::string>& Roots();
  // Replaces the search folders (tests point at a folder of their own).
  static void SetRoots(std::vector<std::string> roots);
  static void Reset();
};

}  // namespace engine

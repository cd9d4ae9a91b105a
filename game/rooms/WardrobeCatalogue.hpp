#pragma once
// The wardrobe's entries, read once per process from the data file "Wardrobe" (assets/Wardrobe.json): six
// arrays ("clothes", "hats", "fur", "glasses", "eyes", "outfits") of entries with a name, the level that
// unlocks it, its prices, and what it looks like (a texture, or a model with the pose it takes on the pet).
// A file that breaks this shape, or names a picture the game does not have, is refused as a whole with one
// message naming the key path: the pet then stays bare and the wardrobe says it cannot open.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/rooms/TextureAsset.hpp"

namespace petnook {

// Where an entry's model sits on its parent: offset in puppet pixels (x right, y down), turn in degrees,
// uniform scale.
struct WardrobePose {
  engine::Vector2 offset{};
  float rotation = 0;
  float scale = 1;
};

class WardrobeCatalogue {
 public:
  // The array keys of the file, by list id.
  static const char* const kKeys[kWardrobeCategories];

  // Reads the file the first time; true when the wardrobe can be used.
  static bool Load();
  // The same from a given text (tests); replaces what was read.
  static bool LoadFrom(const std::string& text);
  static bool loaded() { return loaded_; }
  // Why the file was refused ("Wardrobe: \"hats\" > 2 > \"price\": expected an integer"), or empty.
  static const std::string& error() { return error_; }

  static const WardrobeLists& Lists() { return lists_; }
  static const std::vector<TextureAsset>& List(WardrobeCategory c) { return lists_[static_cast<size_t>(c)]; }
  static const std::vector<WardrobePose>& Poses(WardrobeCategory c) { return poses_[static_cast<size_t>(c)]; }

  static void Reset();

 private:
  static inline WardrobeLists lists_;
  static inline std::array<std::vector<WardrobePose>, kWardrobeCategories> poses_;
  static inline bool loaded_ = false, tried_ = false;
  static inline std::string error_;
};

}  // namespace petnook

#pragma once
// One wardrobe entry and the six categories of the wardrobe.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace petnook {

struct TextureAsset {
  std::string Name;      // shown to the player; also the stored key of its owned flag
  std::string texture;   // what it puts on its material ("" = the bare look); for a model, its model's picture
  std::string texture2;  // eyes: the second eye's picture
  engine::Template model;  // a hat, glasses or an outfit's headpiece; empty for texture entries
  int32_t lvlRequired = 0;  // 0: owned from the start
  int32_t price = 0;
  int32_t gems = 0;  // 1 or more: sold for this many gems instead of coins
  int32_t altPrice = 0;  // gems for buying it before its level
  bool owned = false;
};

// In the order of their list ids.
enum class WardrobeCategory : int { Clothes = 0, Hats = 1, Fur = 2, Glasses = 3, Eyes = 4, Outfits = 5 };
constexpr int kWardrobeCategories = 6;

using WardrobeLists = std::array<std::vector<TextureAsset>, kWardrobeCategories>;

}  // namespace petnook

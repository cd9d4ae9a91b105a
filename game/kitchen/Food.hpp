#pragma once
// One entry of the food shop: a food, a drink, a potion or a meal made in the mixer.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace petnook {

struct Food {
  std::string Name;
  bool useMultipleInShop = false;  // the shop slot shows five copies and sells at most five per visit
  engine::SpritePtr icon;
  int32_t price = 0;     // coins; 0 = no coin price; -1 = given for a rewarded video
  int32_t gems = 0;      // 0 = no gem price
  int32_t restores = 0;  // hunger (in hundredths, plus one) and experience when eaten
  int32_t itemsOwned = 0;

  // Any name ending in "Potion" is drunk, not chewed.
  bool IsPotion() const { return IsPotionName(Name); }
  static bool IsPotionName(std::string_view name) {
    constexpr std::string_view kSuffix = "Potion";
    return name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
  }
};

}  // namespace petnook

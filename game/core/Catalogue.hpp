#pragma once
// The records of the furnishing catalogue and the level table.
#include <cstdint>
#include <string>

namespace petnook {

struct Item {
  std::string name;
  int32_t price = 0;
  int32_t altPrice = 0;
  int32_t gems = 0;
  int32_t levelUnlock = 0;
};

struct Level {
  int32_t level = 0;
  int32_t xpRequired = 0;
  int32_t coinBonus = 0;
  int32_t gemBonus = 0;
};

}  // namespace petnook

/*
 * Sets the lock's visibility on enabling only, not while the button stays shown.
 */
#include "game/kitchen/CategoryLockTag.hpp"

#include "game/core/CoinAndLevelManager.hpp"

namespace petnook {

void CategoryLockTag::OnEnable() {
  if (tag) tag->SetActive(CoinAndLevelManager::currentLevel.level < level);
}

}  // namespace petnook

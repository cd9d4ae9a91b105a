#pragma once
// What the furnishing menu and the wardrobe share as shops: the shopping tune, the offer to buy the entry
// on screen, the price an entry is shown at, and the new-item badges.
#include <string>

namespace engine {
class GameObject;
}

namespace petnook::shop {

// The shopping tune plays on the sound bank's music source, where the house's own loop plays too: opening
// a shop sets the house loop aside, closing it brings the loop back, so the house is never left silent.
void StartMusic();
void StopMusic();

// An entry with a gem price of 1 or more is sold for gems, otherwise for coins.
inline bool SoldForGems(int gems) { return gems >= 1; }
inline int ShownPrice(int price, int gems) { return SoldForGems(gems) ? gems : price; }

// The click, then the buy confirmation when the balance covers the price, else the "not enough" notice.
void OfferPurchase(const std::string& name, int price, int gems);
// The locked sound and the offer to buy before the entry's level, for its early price in gems.
void OfferEarlyPurchase(const std::string& name, int levelRequired, int altPrice);

// A badge shows its count (its first child's label) when the count is not 0, and hides otherwise.
void SetBadge(engine::GameObject* badge, int count);

}  // namespace petnook::shop

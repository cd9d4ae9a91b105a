#pragma once
// The shopping tune of the furnishing menu and the wardrobe. It plays on the sound bank's music source,
// where the house's own loop plays too: opening a shop sets the house loop aside, closing it brings the
// loop back, so the house is never left silent.
namespace petnook::shop_music {

void Start();
void Stop();

}  // namespace petnook::shop_music

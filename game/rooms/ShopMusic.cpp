/*
 * Swaps the playing loop for the shopping tune in Start and restores it in Stop. The clip waits in
 * this namespace's own setAside, apart from the one in shop, so a Start here needs the Stop from
 * here.
 */
#include "game/rooms/ShopMusic.hpp"

#include "engine/core/process_reset.hpp"
#include "game/core/AudioManager.hpp"

namespace petnook::shop_music {
namespace {
engine::AudioClipPtr setAside;  // the loop that played before the shop opened
engine::ResetOnRestart reset("shop_music", [] { setAside.reset(); });
}  // namespace

void Start() {
  AudioManager* bank = AudioManager::Instance;
  if (!bank || !bank->musicAsrc) return;
  engine::AudioSource* music = bank->musicAsrc;
  if (music->isPlaying() && music->clip != bank->shoppingSound) {
    setAside = music->clip;
    music->Stop();
  }
  bank->PlayShoppingSound();
}

void Stop() {
  AudioManager* bank = AudioManager::Instance;
  if (!bank || !bank->musicAsrc) return;
  bank->StopShoppingSound();
  // Empty when no loop was playing at Start, so none is started now.
  if (!setAside) return;
  engine::AudioSource* music = bank->musicAsrc;
  music->clip = setAside;
  music->loop = true;
  music->Play();
  setAside.reset();
}

}  // namespace petnook::shop_music

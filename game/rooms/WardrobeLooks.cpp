/*
 * Turns a wardrobe entry's category and texture into a picture path, and loads pictures with a
 * pivot of the caller's choice.
 */
#include "game/rooms/WardrobeLooks.hpp"

namespace petnook::wardrobe_looks {

bool HasModels(WardrobeCategory c) {
  return c == WardrobeCategory::Hats || c == WardrobeCategory::Glasses || c == WardrobeCategory::Outfits;
}

// Fur with "snow" gives "pet/fur_snow/body" and Clothes with "rain" gives "rain/suit"; hats,
// glasses and eyes return the texture unchanged.
std::string CheckedPicture(WardrobeCategory c, const std::string& texture) {
  switch (c) {
    case WardrobeCategory::Clothes:
    case WardrobeCategory::Outfits: return texture + "/suit";
    case WardrobeCategory::Fur: return "pet/fur_" + texture + "/body";
    case WardrobeCategory::Hats:
    case WardrobeCategory::Glasses:
    case WardrobeCategory::Eyes: break;
  }
  return texture;
}

// The new sprite shares the loaded one's texture, rectangle and scale; `art` must name a picture
// that loads.
engine::SpritePtr PictureWithPivot(const std::string& art, engine::Vector2 pivot) {
  const engine::SpritePtr whole = engine::Sprite::Load("art/" + art);
  return engine::Sprite::Create(whole->texture, whole->rect, pivot, whole->pixelsPerUnit);
}

}  // namespace petnook::wardrobe_looks

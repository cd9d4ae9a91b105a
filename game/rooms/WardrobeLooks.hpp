#pragma once
// What an entry's texture means in each wardrobe category, and the pictures it stands for:
// clothes and outfits name a folder of suit pictures (suit, sleeve_L, sleeve_R, drawn on the body's and the
// front legs' canvases), fur names one of the pet's furs ("" the ginger one), eyes name a pupil picture,
// and hats and glasses may name another picture for their model.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "game/rooms/TextureAsset.hpp"

namespace petnook::wardrobe_looks {

// Hats, glasses and outfits place a model on the pet.
bool HasModels(WardrobeCategory c);
// The one picture whose presence shows the texture exists (for the catalogue's check).
std::string CheckedPicture(WardrobeCategory c, const std::string& texture);
// A picture of art/<art> turning about `pivot` (0..1 from the bottom left).
engine::SpritePtr PictureWithPivot(const std::string& art, engine::Vector2 pivot);

}  // namespace petnook::wardrobe_looks

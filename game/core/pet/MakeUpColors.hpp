#pragma once
// The make-up's colours as stored: each face layer's colour under its material's name followed by "r",
// "g", "b" and "a". Absent channels read as 0 (no make-up); a stored channel outside 0..1 reads as its
// nearest end, one that is no number as absent.
#include <string>

#include "engine/core/math.hpp"

namespace petnook::pet {

engine::Color StoredMakeUpColor(const std::string& material);
// Writes the four channels (not flushed: the caller commits the store).
void StoreMakeUpColor(const std::string& material, const engine::Color& color);

}  // namespace petnook::pet

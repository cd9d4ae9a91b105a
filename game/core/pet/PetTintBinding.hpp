#pragma once
// Lets animation clips tint sprites: the animator reads and writes a part's SpriteRenderer colour.
namespace petnook::pet {

// Registers the sprite colour binding with the animation module (again is harmless).
void RegisterSpriteTintBinding();

}  // namespace petnook::pet

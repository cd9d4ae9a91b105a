#pragma once
// Engine-internal glue between the render files (not for game code).
#include <cstdint>
#include <string>

struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;
struct Color;

namespace render_internal {
// True while the renderer with this id exists (textures only free GPU copies of live renderers).
bool RendererAlive(uint64_t id);
// An opened face at a pixel size, cached for the process; null (and one log line) when it cannot open.
TTF_Font* OpenFace(const std::string& path, int size);
// Draws every camera's view (the world pass) and gives the colour the frame is cleared to.
void DrawWorld(Renderer& r);
Color FrameClearColor();
}  // namespace render_internal

}  // namespace engine

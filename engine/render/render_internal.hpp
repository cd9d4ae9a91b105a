#pragma once
// Engine-internal glue between the render files (not for game code).
#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;
struct Color;

namespace render_internal {
// The clock pictures and faces are let go by: the engine's unscaled time (real time in a window), in ms.
uint64_t NowMs();
// True while the renderer with this id exists (textures only free GPU copies of live renderers).
bool RendererAlive(uint64_t id);
// An opened face at a pixel size, cached; null (and one log line) when it cannot open. The face stays
// valid until the next CloseUnusedFaces, which the renderer calls between frames.
TTF_Font* OpenFace(const std::string& path, int size);
// Closes the faces not opened or used for `unusedForMs` (their memory goes; they open again when asked
// for) and takes `nowMs` as the time of the uses that follow. How many were closed.
int CloseUnusedFaces(uint64_t nowMs, uint64_t unusedForMs);
size_t OpenFaceCount();
// Draws every camera's view (the world pass) and gives the colour the frame is cleared to.
void DrawWorld(Renderer& r);
Color FrameClearColor();
}  // namespace render_internal

}  // namespace engine

#pragma once
// Pictures in memory: an RGB picture (screen captures, photos) and an RGBA texture the renderer can draw.
// Pixel coordinates follow the rest of the engine: origin at the bottom left, y up.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/overdraw.hpp"

struct SDL_Texture;

namespace engine {

// 8-bit RGB, stored row by row from the TOP row down (the order PNG files and screens use).
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height * 3

  bool empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the BOTTOM, like every other engine coordinate.
  Color GetPixel(int x, int y) const;
};

// PNG bytes of the picture (empty on failure), and the same written to a file.
std::vector<uint8_t> EncodeToPNG(const Picture& picture);
bool SavePNG(const Picture& picture, const std::string& path);
// Reads a PNG (or any format SDL_image knows) into an RGB picture; empty when it cannot.
Picture LoadPicture(const std::string& path);

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // A PNG by resource name ("art/ui/button_green" -> <assets>/art/ui/button_green.png). Cached by name.
  // A missing or unreadable file gives a magenta placeholder and one log line per name, never a crash.
  static std::shared_ptr<Texture> Load(std::string_view name);
  // A picture file outside the assets (one that another program writes and rewrites), decoded now and not
  // cached. Null when it cannot be read; `error` then says why.
  static std::shared_ptr<Texture> LoadFile(const std::string& path, std::string* error = nullptr);
  // A blank texture to paint on (SetPixel + Apply).
  static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::clear());
  static std::shared_ptr<Texture> FromPicture(const Picture& picture, std::string name = {});
  // Straight (not premultiplied) RGBA8 bytes, rows from the top.
  static std::shared_ptr<Texture> FromRGBA(int width, int height, const uint8_t* rgba, std::string name = {});
  // Drops cached textures nobody else holds (and forgets which missing names were already logged).
  static void ClearCache();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }

  // CPU copy of the pixels; x from the left, y from the bottom. Apply() sends changes to the GPU.
  Color GetPixel(int x, int y) const;
  // Only the alpha (0..1), which is all a tap asks of a picture: a picture from a file keeps just its
  // alpha for this (a quarter of its pixels), read again when long unread, like the pixels.
  float GetAlpha(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Apply() { ++version_; }
  const std::vector<uint32_t>& rgba() const {  // ABGR8888 words (R in the low byte), top row first
    EnsurePixels();
    NoteRead();
    return pixels_;
  }

  // Pictures from files whose pixels were read (GetPixel, GetAlpha, rgba) and then left unread this long
  // give their copy in memory back; it is decoded again when next read. The renderer calls this now and then.
  // True when some were given back.
  static bool ReleaseUnreadPixels(uint64_t nowMs, uint64_t unreadForMs);

 private:
  friend class Renderer;
  Texture(int w, int h, std::string name);
  Texture(int w, int h, std::string name, bool pixelsLater);
  // A texture loaded by name decodes its file on first use of its pixels: a scene can hold many
  // pictures it never draws (headless runs draw nothing) without paying for their decoding.
  void EnsurePixels() const;
  // Once on the GPU, a picture loaded from a file needs no copy in memory: it is read again if a renderer
  // ever needs it (or its pixels are asked for).
  void ReleasePixelsBackedByFile();
  // Pictures from files learn what of them shows when first decoded: the renderer leaves out their empty
  // parts and what their opaque parts hide, and draws the opaque parts without blending.
  void FindCover();
  void NoteRead() const;
  mutable uint64_t pixelsReadMs_ = 0;
  mutable std::string pendingPath_;
  std::string sourcePath_;
  int width_ = 0, height_ = 0;
  std::string name_;
  bool placeholder_ = false;
  mutable std::vector<uint32_t> pixels_;
  mutable std::vector<uint8_t> alpha_;  // of a picture from a file whose pixels are not in memory
  uint64_t version_ = 1;
  // Loaded-by-name textures live for the process, so the renderer may pack them into a shared atlas page
  // (many sprites then draw in one batch); made ones get a GPU texture of their own.
  bool shareable_ = false;
  // GPU copy, tied to one renderer; re-uploaded when the renderer or the pixels change.
  SDL_Texture* gpu_ = nullptr;
  uint64_t gpuRenderer_ = 0;
  uint64_t gpuVersion_ = 0;
  int atlasX_ = -1, atlasY_ = 0, pageW_ = 0, pageH_ = 0;  // where in the page, when in one
  uint64_t lastDrawnMs_ = 0;  // when a renderer last drew it (its GPU copy goes when long unused)
  bool preparedAhead_ = false;  // sent for a scene to come, not drawn since
  // A picture of its own only ever drawn small lately (a room's wall on a menu's button) keeps a copy this
  // many halvings smaller on the GPU; drawn larger, the picture itself is sent again.
  int gpuShift_ = 0;
  float drawnScale_ = 0;  // the most screen pixels per texel it was drawn at since the renderer last looked
  int gpuWidth() const { return (width_ + (1 << gpuShift_) - 1) >> gpuShift_; }
  int gpuHeight() const { return (height_ + (1 << gpuShift_) - 1) >> gpuShift_; }
  std::vector<render_internal::CoverRect> cover_;  // what shows, in texels, top row first; empty: unknown
};

}  // namespace engine

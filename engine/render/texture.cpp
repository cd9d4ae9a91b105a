/*
 * Turns picture files into RGB pictures and RGBA textures, writes pictures out as PNG, and caches
 * the textures loaded by name. A PNG loaded by name starts with only the size from its header;
 * EnsurePixels decodes it when its pixels are first read, and they can be dropped and decoded
 * again later. pendingPath_ is set while the pixels still have to come from the file, sourcePath_
 * while the file still matches them, so painting clears sourcePath_. Rows lie in memory from the
 * top while callers count y from the bottom, so the per-pixel methods flip y.
 */
#include "engine/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <utility>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/render_internal.hpp"

namespace engine {
namespace {
// Packs with red in the low byte and alpha in the high one, clamping each channel first so that it
// cannot spill into its neighbour: (1, 0, 1, 1) gives 0xffff00ff, and 0.5 rounds to 128.
uint32_t pack(Color c) {
  auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return to8(c.r) | (to8(c.g) << 8) | (to8(c.b) << 16) | (to8(c.a) << 24);
}
Color unpack(uint32_t p) {
  return {(p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, ((p >> 24) & 0xff) / 255.0f};
}

// The map owns a reference to each texture, so one nobody else holds stays alive until ClearCache.
struct Cache {
  std::unordered_map<std::string, std::shared_ptr<Texture>> byName;
  std::unordered_set<std::string> loggedMissing;
};
Cache& cache() {
  static Cache c;
  return c;
}

// The size from a PNG's header (the IHDR chunk right after the signature), without decoding it.
bool pngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (!std::equal(kSig, kSig + 8, head) || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [](const unsigned char* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; };
  // The header is 8 signature bytes, a 4-byte chunk length, the 4-byte chunk type at 12, then
  // width at 16 and height at 20, both big-endian: bytes 0, 0, 2, 0 read as 512. On failure w and
  // h are left as they were.
  const uint32_t pw = be32(head + 16), ph = be32(head + 20);
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// Reads any SDL_image format into straight RGBA8 rows, top row first.
SDL_Surface* loadRGBA(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

struct VectorWriter {
  std::vector<uint8_t>* out;
};
size_t SDLCALL vectorWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
  auto* w = static_cast<VectorWriter*>(ctx->hidden.unknown.data1);
  const auto* p = static_cast<const uint8_t*>(ptr);
  // Appends to the caller's vector; the result counts items of `size` bytes, not bytes, as SDL
  // expects.
  w->out->insert(w->out->end(), p, p + size * num);
  return num;
}
Sint64 SDLCALL vectorSize(SDL_RWops* ctx) {
  return static_cast<Sint64>(static_cast<VectorWriter*>(ctx->hidden.unknown.data1)->out->size());
}
// Nothing moves: the answer is the end of the bytes so far, which is where the next write lands.
Sint64 SDLCALL vectorSeek(SDL_RWops* ctx, Sint64, int) { return vectorSize(ctx); }
int SDLCALL vectorClose(SDL_RWops* ctx) {
  SDL_FreeRW(ctx);
  return 0;
}

SDL_Surface* pictureSurface(const Picture& p) {
  // Borrows the picture's bytes; the surface must not outlive the call that made it.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.pixels.data()), p.width, p.height, 24,
                                            p.width * 3, SDL_PIXELFORMAT_RGB24);
}
}  // namespace

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Flips y to the stored row: in a picture 4 high, y = 0 reads row 3, the last one stored.
  const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
  return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1};
}

std::vector<uint8_t> EncodeToPNG(const Picture& picture) {
  std::vector<uint8_t> out;
  // The surface made below reads width * height * 3 bytes straight from the vector, so a shorter
  // one must be refused first.
  if (picture.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height * 3) return out;
  SDL_Surface* s = pictureSurface(picture);
  if (!s) return out;
  VectorWriter writer{&out};
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &writer;
  rw->write = vectorWrite;
  rw->size = vectorSize;
  rw->seek = vectorSeek;
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = vectorClose;
  // The last argument makes SDL_image close the stream, and vectorClose frees it, so rw must not
  // be used after this. A failed save may leave part of a file in `out`, hence the clear.
  if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
  SDL_FreeSurface(s);
  return out;
}

bool SavePNG(const Picture& picture, const std::string& path) {
  if (picture.empty()) return false;
  SDL_Surface* s = pictureSurface(picture);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Debug::Log("Could not write PNG " + path + ": " + SDL_GetError());
  return ok;
}

Picture LoadPicture(const std::string& path) {
  Picture p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (!rgb) return p;
  p.width = rgb->w;
  p.height = rgb->h;
  p.pixels.resize(static_cast<size_t>(p.width) * p.height * 3);
  // Copied row by row because a surface may pad its rows: 5 pixels take 15 bytes, but the pitch
  // can be 16.
  for (int y = 0; y < p.height; ++y)
    SDL_memcpy(p.pixels.data() + static_cast<size_t>(y) * p.width * 3, static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch,
               static_cast<size_t>(p.width) * 3);
  SDL_FreeSurface(rgb);
  return p;
}

// Sizes below 1 become 1, so there is at least one pixel and the clamping in GetPixel has a valid
// range. The pixels start clear.
Texture::Texture(int w, int h, std::string name)
    : width_(std::max(1, w)), height_(std::max(1, h)), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

// Leaves pixels_ empty; the bool only selects this overload. The caller must set pendingPath_, or
// EnsurePixels has nothing to fill them from.
Texture::Texture(int w, int h, std::string name, bool)
    : width_(std::max(1, w)), height_(std::max(1, h)), name_(std::move(name)) {}

void Texture::ReleasePixelsBackedByFile() {
  // Only pictures nobody painted on: SetPixel clears the file backing.
  if (sourcePath_.empty() || !pendingPath_.empty()) return;
  pixels_.clear();
  // clear() alone keeps the capacity; this asks for the memory itself to be given back.
  pixels_.shrink_to_fit();
  pendingPath_ = sourcePath_;
}

void Texture::EnsurePixels() const {
  if (pendingPath_.empty()) return;
  // The path is taken before decoding, so a file that fails is not tried again on each read: the
  // magenta pixels stand until they are released.
  const std::string path = std::exchange(pendingPath_, std::string());
  alpha_.clear();  // the pixels hold it
  alpha_.shrink_to_fit();
  // A room's picture is megabytes: the decoded file is turned straight into the pixels kept, so no more
  // than two full-size copies (and the GPU's) are alive at once, where a converted surface made three.
  SDL_Surface* s = IMG_Load(path.c_str());
  // The size was fixed when the header was read, and every index is computed from it, so a file
  // rewritten at another size cannot be used.
  if (!s || s->w != width_ || s->h != height_) {
    Debug::Log("Texture unreadable: " + name_ + " (" + (s ? "size changed" : IMG_GetError()) + ")");
    pixels_.assign(static_cast<size_t>(width_) * height_, pack(Color(1, 0, 1, 1)));
    if (s) SDL_FreeSurface(s);
    return;
  }
  pixels_.resize(static_cast<size_t>(width_) * height_);
  // Pixels by palette, or with a colour that stands for clear, need the converting blit.
  if (SDL_ISPIXELFORMAT_INDEXED(s->format->format) || SDL_HasColorKey(s) ||
      SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, pixels_.data(), s->w * 4) != 0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = rgba;
    if (!s) {
      Debug::Log("Texture unreadable: " + name_ + " (" + SDL_GetError() + ")");
      std::fill(pixels_.begin(), pixels_.end(), pack(Color(1, 0, 1, 1)));
      return;
    }
    // This surface has its own pitch, so its rows are packed one at a time into pixels_, which has
    // no padding.
    for (int y = 0; y < s->h; ++y)
      SDL_memcpy(pixels_.data() + static_cast<size_t>(y) * s->w, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                 static_cast<size_t>(s->w) * 4);
  }
  SDL_FreeSurface(s);
  const_cast<Texture*>(this)->FindCover();
}

void Texture::FindCover() {
  // Painted-on pictures may change under the renderer: only those whose file holds their pixels.
  cover_ = sourcePath_.empty() ? std::vector<render_internal::CoverRect>{} : render_internal::FindCover(pixels_.data(), width_, height_);
}

Texture::~Texture() {
  // An atlas page belongs to its renderer, not to the textures packed into it.
  if (gpu_ && atlasX_ < 0 && render_internal::RendererAlive(gpuRenderer_)) SDL_DestroyTexture(gpu_);
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
  auto& c = cache();
  std::string key(name);
  if (auto it = c.byName.find(key); it != c.byName.end()) return it->second;

  // The PNG first: a resource of the same name with another extension (a .json beside it) must not win.
  std::string path = Resources::FindFile(key + ".png");
  if (path.empty()) path = Resources::FindFile(key);
  int w = 0, h = 0;
  std::shared_ptr<Texture> t;
  if (!path.empty() && pngSize(path, w, h)) {
    // Only the header has been read so far. Setting both paths marks the pixels as still to be
    // decoded and as recoverable from the file.
    t.reset(new Texture(w, h, key, /*pixelsLater=*/true));
    t->pendingPath_ = path;
    t->sourcePath_ = path;
    t->shareable_ = true;
  } else if (SDL_Surface* s = path.empty() ? nullptr : loadRGBA(path)) {
    t.reset(new Texture(s->w, s->h, key));
    for (int y = 0; y < s->h; ++y)
      SDL_memcpy(t->pixels_.data() + static_cast<size_t>(y) * s->w, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                 static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    t->shareable_ = true;
  } else {
    if (c.loggedMissing.insert(key).second)
      Debug::Log(path.empty() ? "Texture not found: " + key : "Texture unreadable: " + key + " (" + IMG_GetError() + ")");
    t.reset(new Texture(8, 8, key));
    t->placeholder_ = true;
    std::fill(t->pixels_.begin(), t->pixels_.end(), pack(Color(1, 0, 1, 1)));
  }
  // Placeholders are cached too, so a missing name is not searched for again until ClearCache
  // drops it.
  c.byName.emplace(key, t);
  return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::shared_ptr<Texture>();
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
  int w = 0, h = 0;
  // A PNG names its size before its pixels: an absurd one is refused before anything is decoded.
  std::ifstream probe(path, std::ios::binary);
  char sig[4] = {};
  // Only a file that starts like a PNG has to pass pngSize; other formats go straight to the
  // decoder.
  if (probe.read(sig, 4) && std::memcmp(sig, "\x89PNG", 4) == 0 && !pngSize(path, w, h))
    return fail("not a PNG of a sensible size");
  SDL_Surface* s = loadRGBA(path);
  if (!s) return fail(IMG_GetError());
  std::shared_ptr<Texture> t(new Texture(s->w, s->h, path));
  for (int y = 0; y < s->h; ++y)
    SDL_memcpy(t->pixels_.data() + static_cast<size_t>(y) * s->w, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
               static_cast<size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
  std::shared_ptr<Texture> t(new Texture(width, height, {}));
  std::fill(t->pixels_.begin(), t->pixels_.end(), pack(fill));
  return t;
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, const uint8_t* rgba, std::string name) {
  std::shared_ptr<Texture> t(new Texture(width, height, std::move(name)));
  if (rgba) SDL_memcpy(t->pixels_.data(), rgba, t->pixels_.size() * 4);
  return t;
}

std::shared_ptr<Texture> Texture::FromPicture(const Picture& p, std::string name) {
  std::shared_ptr<Texture> t(new Texture(p.width, p.height, std::move(name)));
  // Too few bytes for the size leave the texture clear instead of reading past the end.
  if (p.pixels.size() < t->pixels_.size() * 3) return t;
  // Adds full alpha to each RGB triple: 255, 128, 0 becomes 0xff0080ff.
  for (size_t i = 0; i < t->pixels_.size(); ++i)
    t->pixels_[i] = p.pixels[i * 3] | (p.pixels[i * 3 + 1] << 8) | (p.pixels[i * 3 + 2] << 16) | 0xff000000u;
  return t;
}

void Texture::ClearCache() {
  auto& c = cache();
  for (auto it = c.byName.begin(); it != c.byName.end();)
    it = it->second.use_count() == 1 ? c.byName.erase(it) : std::next(it);
  c.loggedMissing.clear();
}

void Texture::NoteRead() const {
  // The time matters only for pictures that can be read again from their file.
  if (!sourcePath_.empty()) pixelsReadMs_ = render_internal::NowMs();
}

bool Texture::ReleaseUnreadPixels(uint64_t nowMs, uint64_t unreadForMs) {
  bool released = false;
  for (auto& [name, t] : cache().byName) {
    // With a limit of 10000, a picture read at 5000 is kept at 15000 and may go at 15001.
    if (nowMs - t->pixelsReadMs_ <= unreadForMs) continue;
    if (!t->pixels_.empty() && t->pendingPath_.empty() && !t->sourcePath_.empty()) {
      t->ReleasePixelsBackedByFile();
      released = true;
    }
    if (!t->alpha_.empty()) {
      t->alpha_.clear();
      t->alpha_.shrink_to_fit();
      released = true;
    }
  }
  return released;
}

Color Texture::GetPixel(int x, int y) const {
  EnsurePixels();
  NoteRead();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return unpack(pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x]);
}

float Texture::GetAlpha(int x, int y) const {
  NoteRead();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t i = static_cast<size_t>(height_ - 1 - y) * width_ + x;
  // With no file pending the pixels are in memory and hold the alpha in their top byte. Otherwise
  // only alpha_ is filled, and pendingPath_ stays set so that a later colour read still decodes
  // the picture.
  if (pendingPath_.empty()) return static_cast<float>(pixels_[i] >> 24) / 255.0f;
  if (alpha_.empty()) {
    SDL_Surface* s = loadRGBA(pendingPath_);
    alpha_.assign(static_cast<size_t>(width_) * height_, 0xff);  // unreadable now: the magenta stand-in is opaque
    if (s && s->w == width_ && s->h == height_)
      for (int row = 0; row < s->h; ++row) {
        const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch);
        for (int col = 0; col < s->w; ++col) alpha_[static_cast<size_t>(row) * width_ + col] = static_cast<uint8_t>(p[col] >> 24);
      }
    if (s) SDL_FreeSurface(s);
  }
  return static_cast<float>(alpha_[i]) / 255.0f;
}

void Texture::SetPixel(int x, int y, Color c) {
  // The pixels may not be in memory yet, and the other ones must be there before one is changed,
  // since the file is given up next.
  EnsurePixels();
  sourcePath_.clear();  // painted on: the file no longer holds its pixels
  cover_.clear();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x] = pack(c);
}

}  // namespace engine

#include "engine/render/renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/render_internal.hpp"
#include "engine/render/retained_frame.hpp"

namespace engine {
namespace {
struct PassEntry {
  std::string name;
  int order;
  uint64_t seq;
  Renderer::Pass draw;
};
struct Globals {
  std::vector<PassEntry> passes;
  uint64_t passSeq = 0;
  std::unordered_set<uint64_t> alive;
  uint64_t nextId = 1;
  Renderer* main = nullptr;
};
Globals& g() {
  static Globals* s = new Globals;  // textures freed at exit may still ask whether their renderer lives
  return *s;
}

SDL_Color toSDL(Color c) {
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Corners go bottom left, bottom right, top right, top left; splitting along the bottom-right to top-left
// diagonal lets SDL's software renderer recognise the quad as a rectangle and copy it exactly (its general
// triangle path stretches textures over one texel less, which shows on tiny ones).
constexpr int kQuad[6] = {0, 1, 3, 1, 2, 3};
}  // namespace

// ---- Affine2D ----

Affine2D Affine2D::Rotate(float deg) {
  const float r = deg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 t, float deg, Vector2 s) { return Translate(t) * Rotate(deg) * Scale(s); }

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// ---- internals ----

namespace {
// Pages of 4 MB (a software driver keeps them in this process): memory grows and shrinks in small steps
// as screens with more or fewer pictures come and go.
constexpr int kPageSize = 1024;
// Rows at the bottom of the first page that hold rendered text: a screen's labels take a hundred or two;
// the rest of the page holds pictures, so that fewer pages are needed.
constexpr int kTextBand = 512;
constexpr int kMaxPacked = 512;  // larger pictures get textures of their own
// Past this many pages, a full page starts over rather than another being added: the one least recently
// drawn from, once it has not been drawn from for kRecentlyDrawnMs (what is on screen is never sent again).
constexpr size_t kPagesKept = 4;
constexpr uint64_t kUnusedPictureMs = 20000;
// Large pictures (of their own) are kept within this: past it, those not drawn for two seconds go at once,
// least recently drawn first (a room left, the scene before), and are decoded again if shown again. Two
// seconds: a scene's pictures prepared ahead of its first frame stay for it.
constexpr size_t kOwnPictureBudget = 6u << 20;
constexpr uint64_t kRecentlyDrawnMs = 2000;
constexpr uint64_t kUnreadPixelsMs = 30000;
constexpr uint64_t kUnusedFaceMs = 30000;
// Pictures of their own this large or more keep a smaller copy while drawn at half their size or less.
constexpr int kShrinkableTexels = 256 * 256;
constexpr int kMostHalvings = 3;

// Screen pixels per texel a draw of `texels` (a part of a picture) into `rect` shows: the larger of the two
// axes, as the one that needs most detail.
float drawnScale(const Rect& rect, float texelsW, float texelsH, const Affine2D& xf, float outputScale) {
  if (texelsW <= 0 || texelsH <= 0) return 1;
  const float sx = std::hypot(xf.a, xf.b), sy = std::hypot(xf.c, xf.d);
  return outputScale * std::max(std::fabs(rect.width) * sx / texelsW, std::fabs(rect.height) * sy / texelsH);
}
}  // namespace

struct Renderer::Impl {
  // The frame's geometry is queued and drawn at a flush, so that a nearer opaque picture can hide what it
  // covers before anything is drawn: the pixels it hides are never drawn, and its opaque part is drawn
  // without blending.
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  struct Command {
    SDL_Texture* tex;
    int vertex, index, indices;  // into verts and indices (indices count from the frame's first vertex)
    int clip;                    // into clipRects; -1: none
    bool quad;                   // an axis-aligned quad, verts[vertex..vertex + 3] bottom left, right, top right, left
    int part, parts;             // a quad's parts that show, in output pixels: into Impl::parts
    bool opaque = false;         // not a quad: untextured, every vertex opaque
  };
  struct Part {
    render_internal::PixelRect rect;
    bool opaque;
  };
  std::vector<Part> parts;
  std::vector<Command> commands;
  std::vector<SDL_Rect> clipRects;  // the clips the queued commands use
  bool hasClip = false;             // geometry queued now is clipped to clipNow
  SDL_Rect clipNow{};
  int ClipIndex() {
    if (!hasClip) return -1;
    const SDL_Rect* last = clipRects.empty() ? nullptr : &clipRects.back();
    if (!last || last->x != clipNow.x || last->y != clipNow.y || last->w != clipNow.w || last->h != clipNow.h)
      clipRects.push_back(clipNow);
    return static_cast<int>(clipRects.size()) - 1;
  }
  bool clippedOut = false;  // the clip is empty: nothing may draw

  // Flush scratch, kept to avoid allocating each frame.
  std::vector<Part> pieces;
  std::vector<std::pair<int, int>> piecesOf;  // per command, its range in pieces
  std::vector<render_internal::PixelRect> occluders, work, next;
  std::vector<render_internal::PixelRect> turnedParts;  // a turned quad's parts, as shares of its sides
  std::vector<SDL_Vertex> batchVerts;
  std::vector<int> batchIndices;

  // Pages of textures loaded by name; they stay for the renderer's life. The first page also keeps the
  // rendered text lines in a band at its bottom, so a panel and its label draw in one batch; the band
  // starts over when it is full. Lines too large for it get a texture of their own, dropped when unused.
  struct Page {
    SDL_Texture* tex = nullptr;
    render_internal::SkylinePacker packer;
  };
  std::vector<Page> pages;
  render_internal::SkylinePacker textPacker{kPageSize, kTextBand, 0, kPageSize - kTextBand};
  std::unordered_map<std::string, TextLineSlot> text;
  uint64_t frame = 0;
  uint64_t textBandReset = 0;  // frame the band last started over

  // Pictures with a GPU copy from this renderer. Those of their own go when unused for a while; a page of
  // packed ones goes when nothing in it was drawn for a while, or starts over when a new picture needs
  // its room (see Upload).
  std::vector<std::weak_ptr<Texture>> resident;
  uint64_t nowMs = 0;       // at the frame's start
  uint64_t lastSweepMs = 0;
  // The scene shown, and since when: a scene that replaced another draws none of what the one before
  // drew until it draws it again, so the one before's pictures can make room for the new one's at once.
  const Scene* scene = nullptr;
  int sceneIndex = -1;
  uint64_t sceneSinceMs = 0;
  void NoteScene() {
    const Scene* active = SceneManager::GetActiveScene();
    const int index = active ? active->buildIndex() : -1;
    if (active == scene && index == sceneIndex) return;
    scene = active;
    sceneIndex = index;
    sceneSinceMs = nowMs;
  }

  static render_internal::SkylinePacker PicturePacker(bool first) {
    return render_internal::SkylinePacker(kPageSize, first ? kPageSize - kTextBand : kPageSize);
  }
  bool AddPage(SDL_Renderer* r) {
    Page pg;
    // A target, so that pictures still shown can move into it from pages let go (see Compact).
    pg.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kPageSize, kPageSize);
    if (!pg.tex) return false;
    Touched(pg.tex);
    SDL_SetTextureBlendMode(pg.tex, SDL_BLENDMODE_BLEND);
    pg.packer = PicturePacker(pages.empty());
    pages.push_back(pg);
    return true;
  }
  // When a picture in the page was last drawn (0: none is in it).
  uint64_t LastDrawnFrom(const Page& pg) const {
    uint64_t last = 0;
    for (const auto& w : resident)
      if (auto t = w.lock(); t && t->gpu_ == pg.tex && t->atlasX_ >= 0) last = std::max(last, t->lastDrawnMs_);
    return last;
  }
  // The pictures in the page lose their place (each is sent again when next drawn); the first page keeps
  // its text band.
  void StartOver(size_t index) {
    Page& pg = pages[index];
    std::erase_if(resident, [&](const std::weak_ptr<Texture>& w) {
      const auto t = w.lock();
      if (!t) return true;
      if (t->gpu_ != pg.tex || t->atlasX_ < 0) return false;
      t->gpu_ = nullptr;
      t->atlasX_ = -1;
      t->gpuVersion_ = 0;
      return true;
    });
    pg.packer = PicturePacker(index == 0);
    Touched(pg.tex);
  }

  // Pages whose pictures drawn lately fill less than half of them: what is still drawn from them moves,
  // GPU to GPU, into the room left in the other pages or into as few fresh ones as it fills, and the rest
  // goes (the first page keeps its text band and takes new pictures again). A room's small pictures share
  // pages with the pet's and the buttons', which are drawn everywhere: without this, a page would stay as
  // long as one of its pictures is shown. Done only when it saves a page, or frees the first one's room
  // without a page more. True when it was done.
  bool Compact(SDL_Renderer* r) {
    struct Move {
      std::shared_ptr<Texture> t;
      size_t to;  // into `into`
      int x, y;
    };
    std::vector<size_t> sparse, dense;
    std::vector<Move> moves;
    for (size_t i = 0; i < pages.size(); ++i) {
      std::vector<Move> live;
      double area = 0;
      for (const auto& w : resident)
        if (auto t = w.lock(); t && t->gpu_ == pages[i].tex && t->atlasX_ >= 0 && t->lastDrawnMs_ + kUnusedPictureMs > nowMs) {
          area += static_cast<double>(t->width_ + 2) * (t->height_ + 2);
          live.push_back({std::move(t), 0, 0, 0});
        }
      if (area >= 0.5 * kPageSize * (i == 0 ? kPageSize - kTextBand : kPageSize)) {
        dense.push_back(i);
        continue;
      }
      sparse.push_back(i);
      for (auto& m : live) moves.push_back(std::move(m));
    }
    if (sparse.empty()) return false;
    // Where each goes is worked out before anything moves; tallest first packs tightest.
    std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.t->height_ > b.t->height_; });
    std::vector<render_internal::SkylinePacker> into;
    for (size_t i : dense) into.push_back(pages[i].packer);
    for (auto& m : moves) {
      m.to = into.size();
      for (size_t p = 0; p < into.size() && m.to == into.size(); ++p)
        if (into[p].Insert(m.t->width_ + 2, m.t->height_ + 2, m.x, m.y)) m.to = p;
      if (m.to == into.size()) {
        into.push_back(PicturePacker(false));
        into.back().Insert(m.t->width_ + 2, m.t->height_ + 2, m.x, m.y);
      }
    }
    const size_t freshPages = into.size() - dense.size();
    const size_t pagesGoing = sparse.size() - (sparse.front() == 0 ? 1 : 0);
    if (freshPages >= pagesGoing && !(freshPages == 0 && sparse.front() == 0)) return false;
    // The first page alone, holding no picture (a screen of text and large pictures): nothing to move or
    // free, and starting it over would only make every frame's text draw again.
    if (pagesGoing == 0 && std::none_of(resident.begin(), resident.end(), [&](const std::weak_ptr<Texture>& w) {
          const auto t = w.lock();
          return t && t->gpu_ == pages[0].tex && t->atlasX_ >= 0;
        }))
      return false;
    std::vector<SDL_Texture*> targets;
    for (size_t i : dense) targets.push_back(pages[i].tex);
    for (size_t p = 0; p < freshPages; ++p) {
      SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kPageSize, kPageSize);
      if (!tex) {
        for (size_t made = dense.size(); made < targets.size(); ++made) SDL_DestroyTexture(targets[made]);
        return false;
      }
      targets.push_back(tex);
    }
    SDL_Texture* target = SDL_GetRenderTarget(r);
    for (size_t p = 0; p < targets.size(); ++p) {
      SDL_SetRenderTarget(r, targets[p]);
      SDL_RenderSetClipRect(r, nullptr);
      if (p >= dense.size()) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
      }
      for (const auto& m : moves) {
        if (m.to != p) continue;
        // The picture with its one-texel frame, copied texel for texel.
        SDL_Texture* from = m.t->gpu_;
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        const SDL_Rect src{m.t->atlasX_ - 1, m.t->atlasY_ - 1, m.t->width_ + 2, m.t->height_ + 2};
        const SDL_Rect dst{m.x, m.y, m.t->width_ + 2, m.t->height_ + 2};
        SDL_RenderCopy(r, from, &src, &dst);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
      }
    }
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (size_t p = 0; p < targets.size(); ++p) {
      SDL_SetTextureBlendMode(targets[p], SDL_BLENDMODE_BLEND);
      Touched(targets[p]);
    }
    for (const auto& m : moves) {
      m.t->gpu_ = targets[m.to];
      m.t->atlasX_ = m.x + 1;
      m.t->atlasY_ = m.y + 1;
    }
    for (size_t p = 0; p < dense.size(); ++p) pages[dense[p]].packer = into[p];
    // What stays behind in the sparse pages goes with them (from the last, so the indices hold).
    for (auto it = sparse.rbegin(); it != sparse.rend(); ++it) {
      StartOver(*it);
      if (*it == 0) continue;
      Destroy(pages[*it].tex);
      pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    for (size_t p = dense.size(); p < targets.size(); ++p) {
      Page pg;
      pg.tex = targets[p];
      pg.packer = into[p];
      pages.push_back(pg);
    }
    return true;
  }

  // Pictures of their own drawn at half their size or less since the last look keep a copy that much
  // smaller, made on the GPU by halving (each halving averages four texels). True when one was made.
  bool Shrink(SDL_Renderer* r, uint64_t rendererId) {
    bool shrunk = false;
    SDL_Texture* target = SDL_GetRenderTarget(r);
    for (const auto& w : resident) {
      const auto t = w.lock();
      if (!t || !t->gpu_ || t->gpuRenderer_ != rendererId || t->atlasX_ >= 0) continue;
      const float scale = std::exchange(t->drawnScale_, 0.0f);
      if (t->sourcePath_.empty() || scale <= 0 || scale > 0.5f || t->width_ * t->height_ < kShrinkableTexels) continue;
      int halvings = 1;
      while (halvings < kMostHalvings && scale * static_cast<float>(2 << halvings) <= 1.0f) ++halvings;
      if (halvings <= t->gpuShift_) continue;
      SDL_Texture* from = t->gpu_;
      for (int h = t->gpuShift_ + 1; h <= halvings; ++h) {
        const int w2 = (t->width_ + (1 << h) - 1) >> h, h2 = (t->height_ + (1 << h) - 1) >> h;
        SDL_Texture* half = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w2, h2);
        if (!half) break;
        SDL_SetRenderTarget(r, half);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
        SDL_RenderCopy(r, from, nullptr, nullptr);
        if (from != t->gpu_) SDL_DestroyTexture(from);
        from = half;
        t->gpuShift_ = h;
      }
      if (from == t->gpu_) continue;
      Destroy(t->gpu_);
      t->gpu_ = from;
      SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
      Touched(from);
      shrunk = true;
    }
    SDL_SetRenderTarget(r, target);
    return shrunk;
  }

  // Frames composed in `retained` and copied to the window: a frame draws again only where its draws
  // differ from the last one's (see retained_frame.hpp). Every SDL texture's pixels carry a version, so
  // that a draw of a picture sent again (or of a page that started over) counts as changed.
  bool retain = false;
  SDL_Texture* retained = nullptr;
  int retainedW = 0, retainedH = 0;
  bool retainedValid = false;  // `retained` holds the last frame whole
  render_internal::RetainedFrame record;
  std::unordered_map<SDL_Texture*, uint64_t> pixelsVersion;
  uint64_t nextPixelsVersion = 1;
  void Touched(SDL_Texture* t) { pixelsVersion[t] = nextPixelsVersion++; }
  void Destroy(SDL_Texture* t) {
    pixelsVersion.erase(t);
    SDL_DestroyTexture(t);
  }
  uint64_t VersionOf(SDL_Texture* t) const {
    const auto it = pixelsVersion.find(t);
    return it == pixelsVersion.end() ? 0 : it->second;
  }
  // The frame being drawn: listed for comparison, composing (its first geometry went out), into
  // `retained`, and the rectangles it draws again in (none: all of it).
  bool recording = false;
  bool composing = false;
  bool intoRetained = false;
  std::vector<SDL_Rect> regions;
  // ComposeNextFrameUnseen: frames left to compose unseen (the top half, then the rest), whether the frame
  // being drawn is one, and whether the next frame shows them (even when nothing changed since).
  int unseenLeft = 0;
  bool unseen = false, showRetained = false;
  SDL_Color clearColor{0, 0, 0, 255};

  SDL_Texture* captureTarget = nullptr;
  int captureW = 0, captureH = 0;
  bool capturing = false;
  bool ownsWindow = false;
  std::string lineKey;  // reused to build cache keys without reallocating
  // A pass over the frame that only lists the pictures it would send to the GPU.
  bool collecting = false;
  std::vector<const Texture*> pending;

  // What the frame drew, kept to tell how far things moved since the frame before: the vertex count of
  // each draw and every corner's position. Pictures swapped in place (a blink) are motion of a kind the
  // corners don't show, and idle animation does it: only what appears or goes counts as a change.
  std::vector<int> shapes, lastShapes;
  std::vector<Vector2> corners, lastCorners;
  static constexpr float kMovingArea = 200 * 200;

  void CompareWithLastFrame(Stats& stats) {
    stats.changed = shapes != lastShapes;
    stats.motion = 0;
    if (!stats.changed) {
      size_t i = 0;
      for (int count : shapes) {
        // Small things moving fast (an ear flicking) are idle animation; what counts is something large.
        Vector2 lo = corners[i], hi = corners[i];
        float moved = 0;
        for (size_t j = i; j < i + static_cast<size_t>(count); ++j) {
          lo = {std::min(lo.x, corners[j].x), std::min(lo.y, corners[j].y)};
          hi = {std::max(hi.x, corners[j].x), std::max(hi.y, corners[j].y)};
          moved = std::max(moved, (corners[j] - lastCorners[j]).magnitude());
        }
        if ((hi.x - lo.x) * (hi.y - lo.y) >= kMovingArea) stats.motion = std::max(stats.motion, moved);
        i += static_cast<size_t>(count);
      }
    }
    std::swap(shapes, lastShapes);
    std::swap(corners, lastCorners);
    shapes.clear();
    corners.clear();
  }
};

namespace render_internal {
bool RendererAlive(uint64_t id) { return g().alive.count(id) > 0; }
uint64_t NowMs() { return static_cast<uint64_t>(std::max(0.0, Time::unscaledTime()) * 1000.0); }
}  // namespace render_internal

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  id_ = g().nextId++;
  g().alive.insert(id_);
}

Renderer::~Renderer() {
  if (g().main == this) g().main = nullptr;
  for (auto& [k, e] : impl_->text)
    if (e.own && e.tex) SDL_DestroyTexture(e.tex);
  for (auto& pg : impl_->pages) SDL_DestroyTexture(pg.tex);
  if (impl_->captureTarget) SDL_DestroyTexture(impl_->captureTarget);
  if (impl_->retained) SDL_DestroyTexture(impl_->retained);
  g().alive.erase(id_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_ && impl_->ownsWindow) SDL_DestroyWindow(window_);
}

Renderer* Renderer::main() { return g().main; }
void Renderer::SetMain(Renderer* r) { g().main = r; }

static void commonHints() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, RenderBackend backend) {
  commonHints();
  std::unique_ptr<Renderer> r(new Renderer());
  r->logicalW_ = std::max(1, width);
  r->logicalH_ = std::max(1, height);
  if (backend == RenderBackend::Accelerated) {
    bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!video) {
      // Without a display the offscreen driver still gives an OpenGL context through EGL.
      const char* env = SDL_getenv("SDL_VIDEODRIVER");
      video = SDL_VideoInit(env && *env ? nullptr : "offscreen") == 0;
    }
    SDL_Window* w = video ? SDL_CreateWindow("offscreen", 0, 0, r->logicalW_, r->logicalH_, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)
                          : nullptr;
    SDL_Renderer* sr = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sr) {
      r->window_ = w;
      r->impl_->ownsWindow = true;
      r->sdl_ = sr;
      r->backend_ = RenderBackend::Accelerated;
    } else {
      Debug::Log(std::string("Accelerated offscreen renderer unavailable, drawing in software: ") + SDL_GetError());
      if (w) SDL_DestroyWindow(w);
    }
  }
  if (!r->sdl_) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, r->logicalW_, r->logicalH_, 32, SDL_PIXELFORMAT_ARGB8888);
    r->sdl_ = r->surface_ ? SDL_CreateSoftwareRenderer(r->surface_) : nullptr;
    r->backend_ = RenderBackend::Software;
    if (!r->sdl_) {
      Debug::Log(std::string("Could not create a software renderer: ") + SDL_GetError());
      return nullptr;
    }
  }
  SDL_SetRenderDrawBlendMode(r->sdl_, SDL_BLENDMODE_BLEND);
  r->UpdateOutputMapping();
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, RenderBackend backend) {
  commonHints();
  if (!window) return nullptr;
  std::unique_ptr<Renderer> r(new Renderer());
  r->window_ = window;
  const Uint32 flags = backend == RenderBackend::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  r->sdl_ = SDL_CreateRenderer(window, -1, flags);
  r->backend_ = backend;
  if (!r->sdl_ && backend == RenderBackend::Accelerated) {
    Debug::Log(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    r->sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    r->backend_ = RenderBackend::Software;
  }
  if (!r->sdl_) {
    Debug::Log(std::string("Could not create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->sdl_, SDL_BLENDMODE_BLEND);
  r->UpdateOutputMapping();
  r->SetRetainedFrames(r->backend_ == RenderBackend::Accelerated);
  return r;
}

void Renderer::SetRetainedFrames(bool on) {
  auto& im = *impl_;
  im.retain = on && backend_ == RenderBackend::Accelerated;
  im.retainedValid = false;
  im.record.Forget();
}

void Renderer::RedrawWhole() { impl_->retainedValid = false; }

const char* Renderer::driverName() const {
  SDL_RendererInfo info;
  if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) return info.name;
  return "none";
}

void Renderer::SetLogicalSize(int width, int height) {
  logicalW_ = std::max(1, width);
  logicalH_ = std::max(1, height);
  UpdateOutputMapping();
}

void Renderer::UpdateOutputMapping() {
  if (impl_->capturing) {
    outW_ = logicalW_;
    outH_ = logicalH_;
  } else {
    int w = logicalW_, h = logicalH_;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    outW_ = w;
    outH_ = h;
  }
  const Letterbox lb = Letterbox::Fit(outW_, outH_, logicalW_, logicalH_);
  scale_ = lb.scale;
  offsetX_ = lb.offsetX;
  offsetY_ = lb.offsetY;
}

// ---- passes ----

void Renderer::AddOverlayPass(std::string name, int order, Pass draw) {
  auto& p = g().passes;
  std::erase_if(p, [&](const PassEntry& e) { return e.name == name; });
  p.push_back({std::move(name), order, g().passSeq++, std::move(draw)});
  std::stable_sort(p.begin(), p.end(), [](const PassEntry& a, const PassEntry& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
}

void Renderer::RemoveOverlayPass(std::string_view name) {
  std::erase_if(g().passes, [&](const PassEntry& e) { return e.name == name; });
}

bool Renderer::HasOverlayPass(std::string_view name) {
  for (const auto& e : g().passes)
    if (e.name == name) return true;
  return false;
}

// ---- frames ----

void Renderer::BeginFrame() {
  UpdateOutputMapping();
  impl_->nowMs = render_internal::NowMs();
  impl_->NoteScene();
  stats_ = {};
  clips_.clear();
  impl_->clippedOut = false;
  impl_->frame++;
  impl_->unseen = impl_->unseenLeft > 0;
  inFrame_ = true;
  SDL_RenderSetClipRect(sdl_, nullptr);
  const SDL_Color c = toSDL(render_internal::FrameClearColor());
  const bool bars = std::lround(offsetX_) > 0 || std::lround(offsetY_) > 0 || std::lround(logicalW_ * scale_) < outW_ ||
                    std::lround(logicalH_ * scale_) < outH_;
  // Clearing is far cheaper than covering the frame with a quad. On the GPU the output is cleared to the
  // frame's colour and the bars around it (a window of another shape) are filled black; the software
  // renderer (tests compare its pixels) clears to black and fills the frame. The clear waits for the first
  // geometry (a frame that draws again only in places clears only those).
  auto& im = *impl_;
  const bool fillFrame = bars && backend_ == RenderBackend::Software;
  im.clearColor = fillFrame ? SDL_Color{0, 0, 0, 255} : SDL_Color{c.r, c.g, c.b, 255};
  im.composing = false;
  im.recording = im.retain && !im.capturing;
  if (im.recording) {
    // The frame itself is a draw: another clear colour or size changes all of it.
    const int frameKey[] = {im.clearColor.r, im.clearColor.g, im.clearColor.b, outW_, outH_};
    im.record.Add(render_internal::HashBytes(frameKey, sizeof frameKey),
                  {0, 0, static_cast<float>(outW_), static_cast<float>(outH_)});
  }
  if (bars && !fillFrame) {
    // The frame shows in the output pixels whose middles it covers, within its clip (see PopClip);
    // everything around that is bar, in whole pixels.
    const auto x0 = static_cast<float>(std::lround(offsetX_)), y0 = static_cast<float>(std::lround(offsetY_));
    const auto x1 = static_cast<float>(std::min(std::lround(offsetX_ + logicalW_ * scale_), std::lround(offsetX_) + std::lround(logicalW_ * scale_)));
    const auto y1 = static_cast<float>(std::min(std::lround(offsetY_ + logicalH_ * scale_), std::lround(offsetY_) + std::lround(logicalH_ * scale_)));
    const float w = static_cast<float>(outW_), h = static_cast<float>(outH_);
    const render_internal::PixelRect around[4] = {{0, 0, w, y0}, {0, y1, w, h}, {0, y0, x0, y1}, {x1, y0, w, y1}};
    UseClip(nullptr);
    for (const render_internal::PixelRect& b : around) {
      if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
      // Output pixels (y down) to the logical frame (y up).
      FillRect({(b.x0 - offsetX_) / scale_, logicalH_ - (b.y1 - offsetY_) / scale_, (b.x1 - b.x0) / scale_, (b.y1 - b.y0) / scale_},
               Color::black());
    }
  }
  PopClip();  // applies the frame's own clip
  if (fillFrame) FillRect({0, 0, static_cast<float>(logicalW_), static_cast<float>(logicalH_)}, Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1));
}

void Renderer::StartComposing(bool last) {
  auto& im = *impl_;
  im.composing = true;
  im.intoRetained = false;
  im.regions.clear();
  if (im.recording && (!im.retained || im.retainedW != outW_ || im.retainedH != outH_)) {
    if (im.retained) SDL_DestroyTexture(im.retained);
    im.retained = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    im.retainedW = outW_;
    im.retainedH = outH_;
    im.retainedValid = false;
    if (im.retained) {
      SDL_SetTextureBlendMode(im.retained, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(im.retained, SDL_ScaleModeNearest);
    } else {
      Debug::Log(std::string("Drawing every frame whole: ") + SDL_GetError());
      im.retain = im.recording = false;
    }
  }
  auto clearAll = [&] {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, im.clearColor.r, im.clearColor.g, im.clearColor.b, 255);
    SDL_RenderClear(sdl_);
  };
  if (!im.recording) {
    clearAll();
    return;
  }
  // A flush in the middle of the frame (pictures sent again) draws it whole: what follows is not known yet.
  render_internal::FrameChange change;
  change.whole = true;
  // A first frame (nothing to compare with) is composed whole, so that the next one can draw only what
  // changed; other frames drawn whole go straight into the window.
  bool first = false;
  if (last) {
    im.recording = false;
    first = !im.record.known();
    change = im.record.End({0, 0, static_cast<float>(outW_), static_cast<float>(outH_)});
  }
  // Composed unseen, in two frames: the top half, then the bottom half and what changed since.
  const float half = std::floor(static_cast<float>(outH_) / 2);
  const bool topHalf = last && im.unseen && im.unseenLeft == 2;
  if (topHalf) change = {false, {{0, 0, static_cast<float>(outW_), half}}};
  else if (last && im.unseen && !change.whole) change.regions.push_back({0, half, static_cast<float>(outW_), static_cast<float>(outH_)});
  if (change.whole && !first && !im.unseen) {
    // Most of the frame changes: drawn straight into the window, the retained picture left behind.
    im.retainedValid = false;
    clearAll();
    return;
  }
  im.intoRetained = true;
  SDL_SetRenderTarget(sdl_, im.retained);
  if ((!im.retainedValid && !topHalf) || change.whole) {
    clearAll();
    return;
  }
  for (const render_internal::PixelRect& r : change.regions)
    im.regions.push_back({static_cast<int>(r.x0), static_cast<int>(r.y0), static_cast<int>(r.x1 - r.x0), static_cast<int>(r.y1 - r.y0)});
  stats_.regions = static_cast<int>(im.regions.size());
  stats_.unchanged = im.regions.empty();
}

void Renderer::EndFrame() {
  auto& im = *impl_;
  Flush(true);
  if (im.recording) {
    // A flush in the middle of the frame drew it whole; the list still has to end, for the next frame.
    im.recording = false;
    im.record.End({0, 0, static_cast<float>(outW_), static_cast<float>(outH_)});
  }
  if (im.intoRetained) {
    if (im.unseen) {
      // The GPU draws it now rather than when the next frame is shown (a software driver queues its work
      // until then): reading a pixel back waits for it.
      Uint32 pixel = 0;
      const SDL_Rect one{0, 0, 1, 1};
      SDL_RenderSetClipRect(sdl_, nullptr);
      SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    // The window shows a copy of the composed frame (a frame where nothing changed copies nothing).
    SDL_SetRenderTarget(sdl_, nullptr);
    if (std::exchange(im.showRetained, im.unseen && im.unseenLeft == 1)) stats_.unchanged = false;
    if (!stats_.unchanged && !im.unseen) {
      SDL_RenderSetClipRect(sdl_, nullptr);
      SDL_RenderCopy(sdl_, im.retained, nullptr, nullptr);
      stats_.pixels += static_cast<double>(outW_) * outH_ / (scale_ * scale_);
    }
    im.retainedValid = true;
    if (im.unseen) --im.unseenLeft;
  } else if (im.unseen) {
    // Drawn some other way: the next frame is composed whole and shown.
    im.unseenLeft = 0;
    im.record.Forget();
  }
  im.intoRetained = false;
  im.composing = false;
  DropUnusedPictures();
  clips_.clear();
  inFrame_ = false;
  impl_->CompareWithLastFrame(stats_);
  lastStats_ = stats_;
  // Lines unused for a few seconds are dropped so changing labels don't pile up textures.
  auto& text = impl_->text;
  if (impl_->frame % 60 == 0) {
    for (auto it = text.begin(); it != text.end();) {
      if (it->second.own && impl_->frame - it->second.lastFrame > 180) {
        impl_->Destroy(it->second.tex);
        it = text.erase(it);
      } else {
        ++it;
      }
    }
  }
}

namespace {
// Decoding and sending pictures to the GPU within a frame that still draws keeps it under 33 ms on
// llvmpipe; more waits for the next frame, the last one staying on screen meanwhile.
constexpr double kPrepareBudget = 0.012;
constexpr double kPrepareAndDraw = 0.006;
}  // namespace

void Renderer::RunPasses() {
  const auto passes = g().passes;  // a pass may add or remove passes
  size_t i = 0;
  for (; i < passes.size() && passes[i].order < kWorldPassOrder; ++i) passes[i].draw(*this);
  render_internal::DrawWorld(*this);
  for (; i < passes.size(); ++i) {
    clips_.clear();
    PopClip();
    passes[i].draw(*this);
  }
}

void Renderer::ListPicturesToPrepare() {
  auto& im = *impl_;
  im.pending.clear();
  im.collecting = true;
  RunPasses();
  im.collecting = false;
  clips_.clear();
}

std::vector<std::string> Renderer::PicturesToPrepare() {
  if (!sdl_) return {};
  impl_->nowMs = render_internal::NowMs();
  ListPicturesToPrepare();
  std::vector<std::string> names;
  for (const Texture* t : impl_->pending) names.push_back(t->name());
  return names;
}

double Renderer::PrepareListed(double seconds) {
  auto& im = *impl_;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  double spent = 0;
  size_t done = 0;
  while (done < im.pending.size() && spent < seconds) {
    Prepare(*im.pending[done++]);
    spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  }
  im.pending.erase(im.pending.begin(), im.pending.begin() + static_cast<std::ptrdiff_t>(done));
  return spent;
}

bool Renderer::PrepareNextFrame(double seconds) {
  if (!sdl_) return true;
  impl_->nowMs = render_internal::NowMs();
  impl_->NoteScene();
  const Uint64 start = SDL_GetPerformanceCounter();
  ListPicturesToPrepare();
  // Listing lays out what the frame shows (its new lines of text first of all: a prompt's best fitting
  // sizes cost the most); when that took the budget, the pictures wait for the next frame.
  const double listing = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (listing < seconds) PrepareListed(seconds - listing);
  return impl_->pending.empty();
}

namespace {
class FrameHold {
 public:
  explicit FrameHold(const std::shared_ptr<int>& holds) : holds_(holds) { ++*holds; }
  FrameHold(const FrameHold&) = delete;
  FrameHold& operator=(const FrameHold&) = delete;
  ~FrameHold() {
    if (auto h = holds_.lock()) --*h;
  }

 private:
  std::weak_ptr<int> holds_;  // the renderer's count; gone with the renderer
};
}  // namespace

std::shared_ptr<void> Renderer::HoldFrames() { return std::make_shared<FrameHold>(holds_); }

bool Renderer::RenderFrame() {
  if (!sdl_) return false;
  auto& im = *impl_;
  im.nowMs = render_internal::NowMs();
  im.NoteScene();
  // A window's frame waits for its new pictures rather than stalling on them (a capture never waits):
  // drawn only when they got ready well within the frame.
  if (window_ && !im.ownsWindow && !im.capturing) {
    if (holdingFrames()) return false;
    ListPicturesToPrepare();
    if (!im.pending.empty() && (PrepareListed(kPrepareBudget) >= kPrepareAndDraw || !im.pending.empty())) return false;
  }
  BeginFrame();
  RunPasses();
  EndFrame();
  return !im.unseen;
}

void Renderer::ComposeNextFrameUnseen() {
  if (impl_->retain) impl_->unseenLeft = 2;
}

void Renderer::Present() {
  if (sdl_ && window_ && !impl_->ownsWindow) SDL_RenderPresent(sdl_);
}

namespace {
Picture readPixels(SDL_Renderer* r, const SDL_Rect* area, int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.resize(static_cast<size_t>(w) * h * 3);
  if (SDL_RenderReadPixels(r, area, SDL_PIXELFORMAT_RGB24, p.pixels.data(), w * 3) != 0) {
    Debug::Log(std::string("Screen capture failed: ") + SDL_GetError());
    return {};
  }
  return p;
}
}  // namespace

Picture Renderer::Capture(bool fresh) {
  if (!sdl_) return {};
  Flush();
  if (!fresh) {
    UpdateOutputMapping();
    SDL_Rect area{static_cast<int>(offsetX_), static_cast<int>(offsetY_), static_cast<int>(std::lround(logicalW_ * scale_)),
                  static_cast<int>(std::lround(logicalH_ * scale_))};
    area.w = std::max(1, std::min(area.w, outW_ - area.x));
    area.h = std::max(1, std::min(area.h, outH_ - area.y));
    // A composed frame is read where it was composed (a frame that changed nothing drew nothing new).
    const bool composed = impl_->retain && impl_->retainedValid;
    if (composed) SDL_SetRenderTarget(sdl_, impl_->retained);
    Picture raw = readPixels(sdl_, &area, area.w, area.h);
    if (composed) SDL_SetRenderTarget(sdl_, nullptr);
    if (raw.empty() || (raw.width == logicalW_ && raw.height == logicalH_)) return raw;
    Picture p;  // nearest sample back to the logical size
    p.width = logicalW_;
    p.height = logicalH_;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height * 3);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int sx = std::min(raw.width - 1, x * raw.width / p.width);
        const int sy = std::min(raw.height - 1, y * raw.height / p.height);
        std::copy_n(&raw.pixels[(static_cast<size_t>(sy) * raw.width + sx) * 3], 3, &p.pixels[(static_cast<size_t>(y) * p.width + x) * 3]);
      }
    return p;
  }
  if (!window_ && outW_ == logicalW_ && outH_ == logicalH_) {
    RenderFrame();
    return readPixels(sdl_, nullptr, logicalW_, logicalH_);
  }
  // A window's output is scaled; draw the frame once more at its own size into memory.
  auto& im = *impl_;
  if (!im.captureTarget || im.captureW != logicalW_ || im.captureH != logicalH_) {
    if (im.captureTarget) SDL_DestroyTexture(im.captureTarget);
    im.captureTarget = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logicalW_, logicalH_);
    im.captureW = logicalW_;
    im.captureH = logicalH_;
  }
  if (!im.captureTarget || SDL_SetRenderTarget(sdl_, im.captureTarget) != 0) {
    Debug::Log(std::string("Screen capture failed: ") + SDL_GetError());
    return {};
  }
  im.capturing = true;
  RenderFrame();
  Picture p = readPixels(sdl_, nullptr, logicalW_, logicalH_);
  SDL_SetRenderTarget(sdl_, nullptr);
  im.capturing = false;
  UpdateOutputMapping();
  return p;
}

// ---- batching ----

namespace {
// Keeps the occluder list short: small opaque pictures save little and cost a test against every quad.
constexpr float kMinOccluderArea = 24 * 24;
constexpr size_t kMaxOccluders = 48;
constexpr size_t kMaxPieces = 128;
constexpr float kMinUnblendedArea = 64 * 64;
// Each quad costs the frame about as much as this many output pixels drawn (set up, then sorted into the
// GPU's tiles: many small pieces cost a software GPU more than the pixels they leave out).
constexpr float kPiecePixels = 32;

// Whether drawing `pieces` quads covering `piecesArea` in place of one covering `wholeArea` pays: what they
// leave out (empty tiles, what nearer pictures hide) must make up for each quad they add.
bool piecesPay(float wholeArea, float piecesArea, size_t pieces) {
  return pieces <= 1 || wholeArea - piecesArea >= kPiecePixels * static_cast<float>(pieces - 1);
}

// Where `a` lies from `from` to `to`, 0..1 (a texture coordinate within the part a quad shows); a quad that
// shows one column or row of texels stretched is never cut.
float fractionAlong(float from, float to, float a) { return std::clamp((a - from) / (to - from), 0.0f, 1.0f); }

SDL_Vertex lerpCorner(const SDL_Vertex* q, float x, float y) {
  // q: bottom left, bottom right, top right, top left of an axis-aligned quad.
  const float fx = (x - q[0].position.x) / (q[1].position.x - q[0].position.x);
  const float fy = (y - q[0].position.y) / (q[3].position.y - q[0].position.y);
  SDL_Vertex v = q[0];
  v.position = {x, y};
  v.tex_coord = {q[0].tex_coord.x + fx * (q[1].tex_coord.x - q[0].tex_coord.x),
                 q[0].tex_coord.y + fy * (q[3].tex_coord.y - q[0].tex_coord.y)};
  return v;
}

// The bounds of the corners [first, last).
render_internal::PixelRect boundsOf(const SDL_Vertex* first, const SDL_Vertex* last) {
  render_internal::PixelRect box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const SDL_Vertex* v = first; v != last; ++v)
    box = {std::min(box.x0, v->position.x), std::min(box.y0, v->position.y), std::max(box.x1, v->position.x),
           std::max(box.y1, v->position.y)};
  return box;
}

render_internal::PixelRect quadRect(const SDL_Vertex* q) {
  return {std::min(q[0].position.x, q[1].position.x), std::min(q[0].position.y, q[3].position.y),
          std::max(q[0].position.x, q[1].position.x), std::max(q[0].position.y, q[3].position.y)};
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Four corners in kQuad order that form an axis-aligned rectangle, evenly textured and coloured.
bool isAxisAlignedQuad(const SDL_Vertex* v, const int* idx, int nv, int ni) {
  if (nv != 4 || ni != 6 || !std::equal(idx, idx + 6, kQuad)) return false;
  const auto& p = v;
  return p[0].position.y == p[1].position.y && p[2].position.y == p[3].position.y && p[0].position.x == p[3].position.x &&
         p[1].position.x == p[2].position.x && p[0].position.x != p[1].position.x && p[0].position.y != p[3].position.y &&
         p[0].tex_coord.y == p[1].tex_coord.y && p[2].tex_coord.y == p[3].tex_coord.y &&
         p[0].tex_coord.x == p[3].tex_coord.x && p[1].tex_coord.x == p[2].tex_coord.x && sameColor(p[0].color, p[1].color) &&
         sameColor(p[0].color, p[2].color) && sameColor(p[0].color, p[3].color);
}
// Four corners in kQuad order spanning a parallelogram (a turned, scaled or slanted rectangle), with a
// rectangle of the texture on it and one colour.
bool isParallelogram(const SDL_Vertex* p, const int* idx, int nv, int ni) {
  if (nv != 4 || ni != 6 || !std::equal(idx, idx + 6, kQuad)) return false;
  const float ex = p[0].position.x + p[2].position.x - p[1].position.x - p[3].position.x;
  const float ey = p[0].position.y + p[2].position.y - p[1].position.y - p[3].position.y;
  return std::fabs(ex) < 0.01f && std::fabs(ey) < 0.01f && p[0].tex_coord.y == p[1].tex_coord.y &&
         p[2].tex_coord.y == p[3].tex_coord.y && p[0].tex_coord.x == p[3].tex_coord.x && p[1].tex_coord.x == p[2].tex_coord.x &&
         sameColor(p[0].color, p[1].color) && sameColor(p[0].color, p[2].color) && sameColor(p[0].color, p[3].color);
}
}  // namespace

void Renderer::Flush(bool last) {
  auto& im = *impl_;
  if (inFrame_ && sdl_ && !im.composing) StartComposing(last);
  // Places drawn again start from the clear colour, even where nothing is drawn any more.
  const bool fillRegions = last && !im.regions.empty();
  if ((im.commands.empty() && !fillRegions) || !sdl_ || stats_.unchanged) {
    im.commands.clear();
    im.verts.clear();
    im.indices.clear();
    im.clipRects.clear();
    im.parts.clear();
    return;
  }
  using render_internal::PixelRect;
  // Back to front: each quad loses what nearer opaque quads hide, then its own opaque part hides for the
  // ones behind it.
  const size_t n = im.commands.size();
  im.pieces.clear();
  im.piecesOf.assign(n, {0, 0});
  im.occluders.clear();
  for (size_t k = n; k-- > 0;) {
    const auto& c = im.commands[k];
    if (!c.quad) continue;
    const int first = static_cast<int>(im.pieces.size());
    for (int p = c.part; p < c.part + c.parts; ++p) {
      const Impl::Part own = im.parts[static_cast<size_t>(p)];
      im.work.assign(1, own.rect);
      for (const PixelRect& o : im.occluders) {
        if (own.rect.Intersect(o).empty()) continue;  // what is left of the part lies within it
        im.next.clear();
        for (const PixelRect& w : im.work) render_internal::Subtract(w, o, im.next);
        std::swap(im.work, im.next);
        if (im.work.empty() || im.work.size() > kMaxPieces) break;
      }
      // A part partly hidden is drawn whole unless what is left out pays for the pieces it is cut into.
      if (im.work.size() > 1) {
        float left = 0;
        for (const PixelRect& w : im.work) left += w.area();
        if (!piecesPay(own.rect.area(), left, im.work.size())) im.work.assign(1, own.rect);
      }
      for (const PixelRect& w : im.work) im.pieces.push_back({w, own.opaque});
    }
    im.piecesOf[k] = {first, static_cast<int>(im.pieces.size())};
    for (int p = c.part; p < c.part + c.parts; ++p) {
      if (!im.parts[static_cast<size_t>(p)].opaque) continue;
      PixelRect hides = im.parts[static_cast<size_t>(p)].rect;
      if (c.clip >= 0) {
        const SDL_Rect& r = im.clipRects[static_cast<size_t>(c.clip)];
        hides = hides.Intersect({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
                                 static_cast<float>(r.y + r.h)});
      }
      // The largest few, largest first: they hide the most, and cut what they hide into the fewest pieces.
      const float area = hides.area();
      if (area < kMinOccluderArea * scale_ * scale_) continue;
      if (im.occluders.size() == kMaxOccluders && im.occluders.back().area() >= area) continue;
      if (im.occluders.size() == kMaxOccluders) im.occluders.pop_back();
      im.occluders.insert(
          std::find_if(im.occluders.begin(), im.occluders.end(), [&](const PixelRect& o) { return o.area() < area; }), hides);
    }
  }

  // Front to back in the order drawn, in batches of one texture, blending and clip; once for each region
  // drawn again, clipped to it, or once for the whole frame.
  SDL_Texture* batchTex = nullptr;
  bool batchOpaque = false;
  int batchClip = -2, sdlClip = -2;
  const SDL_Rect* region = nullptr;
  const float toLogical = 1.0f / (scale_ * scale_);
  auto submit = [&] {
    if (im.batchIndices.empty()) return;
    SDL_Rect clip{};
    bool shown = true;
    if (batchClip != sdlClip) {
      const SDL_Rect* own = batchClip >= 0 ? &im.clipRects[static_cast<size_t>(batchClip)] : nullptr;
      if (region && own) shown = SDL_IntersectRect(region, own, &clip) == SDL_TRUE;
      else if (region || own) clip = region ? *region : *own;
      if (shown) SDL_RenderSetClipRect(sdl_, region || own ? &clip : nullptr);
      sdlClip = shown ? batchClip : -2;
    }
    if (shown) {
      const SDL_BlendMode mode = batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      if (batchTex) SDL_SetTextureBlendMode(batchTex, mode);
      else SDL_SetRenderDrawBlendMode(sdl_, mode);
      SDL_RenderGeometry(sdl_, batchTex, im.batchVerts.data(), static_cast<int>(im.batchVerts.size()), im.batchIndices.data(),
                         static_cast<int>(im.batchIndices.size()));
      stats_.drawCalls++;
      stats_.triangles += static_cast<int>(im.batchIndices.size() / 3);
    }
    im.batchVerts.clear();
    im.batchIndices.clear();
  };
  auto batchFor = [&](SDL_Texture* tex, bool opaque, int clip, size_t vertices) {
    if (tex != batchTex || opaque != batchOpaque || clip != batchClip || im.batchVerts.size() + vertices > 65536) {
      submit();
      batchTex = tex;
      batchOpaque = opaque;
      batchClip = clip;
    }
  };
  const size_t regionCount = std::max<size_t>(1, im.regions.size());
  for (size_t ri = 0; ri < regionCount; ++ri) {
    PixelRect area{0, 0, static_cast<float>(outW_), static_cast<float>(outH_)};
    if (!im.regions.empty()) {
      region = &im.regions[ri];
      area = {static_cast<float>(region->x), static_cast<float>(region->y), static_cast<float>(region->x + region->w),
              static_cast<float>(region->y + region->h)};
      if (fillRegions) {
        SDL_RenderSetClipRect(sdl_, region);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, im.clearColor.r, im.clearColor.g, im.clearColor.b, 255);
        SDL_RenderFillRect(sdl_, region);
      }
      sdlClip = -2;
    }
    for (size_t k = 0; k < n; ++k) {
      const auto& c = im.commands[k];
      const SDL_Vertex* q = &im.verts[static_cast<size_t>(c.vertex)];
      if (c.quad) {
        // Its pieces, or the quad whole where they would leave out too little to pay for the quads they add.
        // Drawn whole it still covers what its opaque parts hid from the quads behind, in the same colours.
        size_t shown = 0;
        float piecesArea = 0;
        for (int p = im.piecesOf[k].first; p < im.piecesOf[k].second; ++p) {
          const PixelRect& r = im.pieces[static_cast<size_t>(p)].rect;
          const float a = region ? r.Intersect(area).area() : r.area();
          if (a > 0) ++shown, piecesArea += a;
        }
        if (shown == 0) continue;
        if (shown > 1) {
          const PixelRect whole = quadRect(q);
          const float wholeArea = region ? whole.Intersect(area).area() : whole.area();
          if (!piecesPay(wholeArea, piecesArea, shown)) {
            batchFor(c.tex, false, c.clip, 4);
            const int base = static_cast<int>(im.batchVerts.size());
            im.batchVerts.insert(im.batchVerts.end(), q, q + 4);
            for (int i : kQuad) im.batchIndices.push_back(base + i);
            stats_.pixels += wholeArea * toLogical;
            continue;
          }
        }
        // Small opaque pieces go with their neighbours: a batch of their own costs more than blending them.
        // A quad's pieces do not overlap: those drawn as the batch open now draws go first, then the others,
        // so that each quad changes the blending at most once.
        const bool openUnblended = batchOpaque;
        for (const bool unblended : {openUnblended, !openUnblended}) {
          for (int p = im.piecesOf[k].first; p < im.piecesOf[k].second; ++p) {
            const auto& piece = im.pieces[static_cast<size_t>(p)];
            const PixelRect& r = piece.rect;
            if ((piece.opaque && r.area() >= kMinUnblendedArea * scale_ * scale_) != unblended) continue;
            const float shownArea = region ? r.Intersect(area).area() : r.area();
            if (shownArea <= 0) continue;
            batchFor(c.tex, unblended, c.clip, 4);
            const int base = static_cast<int>(im.batchVerts.size());
            im.batchVerts.push_back(lerpCorner(q, r.x0, r.y1));
            im.batchVerts.push_back(lerpCorner(q, r.x1, r.y1));
            im.batchVerts.push_back(lerpCorner(q, r.x1, r.y0));
            im.batchVerts.push_back(lerpCorner(q, r.x0, r.y0));
            for (int i : kQuad) im.batchIndices.push_back(base + i);
            stats_.pixels += shownArea * toLogical;
          }
        }
        continue;
      }
      int lo = std::numeric_limits<int>::max(), hi = -1;
      for (int i = 0; i < c.indices; ++i) {
        lo = std::min(lo, im.indices[static_cast<size_t>(c.index + i)]);
        hi = std::max(hi, im.indices[static_cast<size_t>(c.index + i)]);
      }
      if (hi < lo) continue;
      const PixelRect box = boundsOf(&im.verts[static_cast<size_t>(lo)], &im.verts[static_cast<size_t>(hi)] + 1);
      // Counted by the share of its bounds inside the region: close enough for a statistic.
      const float share = !region ? 1.0f : box.area() > 0 ? box.Intersect(area).area() / box.area() : 0.0f;
      if (region && box.Intersect(area).empty()) continue;
      float covered = 0;
      for (int i = 0; i + 2 < c.indices; i += 3) {
        const int* t = &im.indices[static_cast<size_t>(c.index + i)];
        const SDL_FPoint a = im.verts[static_cast<size_t>(t[0])].position, b = im.verts[static_cast<size_t>(t[1])].position,
                         d = im.verts[static_cast<size_t>(t[2])].position;
        covered += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
      }
      stats_.pixels += covered * toLogical * share;
      // Opaque colours alone (a sky drawn as a gradient) blend to themselves: a large one is drawn without.
      batchFor(c.tex, c.opaque && covered * share >= kMinUnblendedArea * scale_ * scale_, c.clip, static_cast<size_t>(hi - lo + 1));
      const int base = static_cast<int>(im.batchVerts.size());
      im.batchVerts.insert(im.batchVerts.end(), im.verts.begin() + lo, im.verts.begin() + hi + 1);
      for (int i = 0; i < c.indices; ++i) im.batchIndices.push_back(base + im.indices[static_cast<size_t>(c.index + i)] - lo);
    }
    submit();
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  im.commands.clear();
  im.verts.clear();
  im.indices.clear();
  im.clipRects.clear();
  im.parts.clear();
}

void Renderer::Emit(SDL_Texture* tex, const Vertex* v, int nv, const int* idx, int ni, const UvMap& map,
                    const Texture* source, bool solid) {
  auto& im = *impl_;
  if (im.collecting || im.clippedOut || nv <= 0 || ni <= 0) return;
  const int base = static_cast<int>(im.verts.size());
  const int firstIndex = static_cast<int>(im.indices.size());
  const float h = static_cast<float>(logicalH_);
  im.shapes.push_back(nv);
  for (int i = 0; i < nv; ++i) im.corners.push_back(v[i].position);
  for (int i = 0; i < nv; ++i) {
    SDL_Vertex sv;
    sv.position = {offsetX_ + v[i].position.x * scale_, offsetY_ + (h - v[i].position.y) * scale_};
    sv.color = toSDL(v[i].color);
    sv.tex_coord = {map.u0 + v[i].uv.x * map.du, map.v0 + (1.0f - v[i].uv.y) * map.dv};
    im.verts.push_back(sv);
  }
  for (int i = 0; i < ni; ++i)
    if (idx[i] >= 0 && idx[i] < nv) im.indices.push_back(base + idx[i]);
  if (im.recording) {
    // Everything that decides the draw's pixels: the picture and the version of its pixels, blending,
    // clip, corners, colours and texture coordinates.
    const uint64_t head[] = {reinterpret_cast<uintptr_t>(tex), im.VersionOf(tex), solid ? 1u : 0u,
                             im.hasClip ? 1u : 0u, static_cast<uint64_t>(static_cast<uint32_t>(im.clipNow.x)),
                             static_cast<uint64_t>(static_cast<uint32_t>(im.clipNow.y)), static_cast<uint64_t>(im.clipNow.w),
                             static_cast<uint64_t>(im.clipNow.h)};
    uint64_t key = render_internal::HashBytes(head, im.hasClip ? sizeof head : sizeof head - 4 * sizeof(uint64_t));
    key = render_internal::HashBytes(&im.verts[static_cast<size_t>(base)], sizeof(SDL_Vertex) * static_cast<size_t>(nv), key);
    key = render_internal::HashBytes(idx, sizeof(int) * static_cast<size_t>(ni), key);
    render_internal::PixelRect box = boundsOf(&im.verts[static_cast<size_t>(base)], &im.verts[static_cast<size_t>(base)] + nv);
    if (im.hasClip)
      box = box.Intersect({static_cast<float>(im.clipNow.x), static_cast<float>(im.clipNow.y),
                           static_cast<float>(im.clipNow.x + im.clipNow.w), static_cast<float>(im.clipNow.y + im.clipNow.h)});
    im.record.Add(key, box);
  }
  Impl::Command c{tex, base, firstIndex, static_cast<int>(im.indices.size()) - firstIndex, im.ClipIndex(), false,
                  static_cast<int>(im.parts.size()), 0};
  // A small copy's texels blend what the picture's tiles keep apart: it is drawn whole.
  if (source && source->gpuShift_ > 0) source = nullptr;
  c.opaque = !tex && std::all_of(im.verts.begin() + base, im.verts.end(), [](const SDL_Vertex& sv) { return sv.color.a == 255; });
  // SDL's software renderer copies each quad to whole pixels: pieces of one would show their seams. It draws
  // everything whole (tests compare its pixels; nobody plays on it).
  const bool cut = backend_ == RenderBackend::Accelerated;
  c.quad = cut && c.indices == 6 && isAxisAlignedQuad(&im.verts[static_cast<size_t>(base)], idx, nv, ni);
  // Corners 0, 1 and 3 of a quad; fewer than four corners (a lone triangle) have no parts to look for.
  const float u0 = v[0].uv.x, u1 = nv > 1 ? v[1].uv.x : u0, v0 = v[0].uv.y, v1 = nv > 3 ? v[3].uv.y : v0;
  // A quad that shows one column or row of texels stretched has no parts to leave out.
  const bool hasParts = source && !source->cover_.empty() && u0 != u1 && v0 != v1;
  const auto at = fractionAlong;
  if (cut && !c.quad && hasParts && isParallelogram(&im.verts[static_cast<size_t>(base)], idx, nv, ni)) {
    // Turned or slanted (the pet's parts): its empty tiles are left out, each part that shows drawn on its own,
    // where that pays; each part as a share of the quad along its two sides.
    const float tw = static_cast<float>(source->width_), th = static_cast<float>(source->height_);
    float shown = 0;
    im.turnedParts.clear();
    for (const render_internal::CoverRect& part : source->cover_) {
      const float s0 = at(u0, u1, part.texels.x0 / tw), s1 = at(u0, u1, part.texels.x1 / tw);
      const float t0 = at(v0, v1, 1 - part.texels.y1 / th), t1 = at(v0, v1, 1 - part.texels.y0 / th);
      if (s0 == s1 || t0 == t1) continue;
      im.turnedParts.push_back({std::min(s0, s1), std::min(t0, t1), std::max(s0, s1), std::max(t0, t1)});
      shown += im.turnedParts.back().area();
    }
    const SDL_Vertex q[4] = {im.verts[static_cast<size_t>(base)], im.verts[static_cast<size_t>(base) + 1],
                             im.verts[static_cast<size_t>(base) + 2], im.verts[static_cast<size_t>(base) + 3]};
    const float area = std::fabs((q[1].position.x - q[0].position.x) * (q[3].position.y - q[0].position.y) -
                                 (q[3].position.x - q[0].position.x) * (q[1].position.y - q[0].position.y));
    if (piecesPay(area, area * shown, im.turnedParts.size())) {
      im.verts.resize(static_cast<size_t>(base));
      im.indices.resize(static_cast<size_t>(firstIndex));
      auto point = [&](float s, float t) {
        SDL_Vertex r = q[0];
        r.position = {q[0].position.x + s * (q[1].position.x - q[0].position.x) + t * (q[3].position.x - q[0].position.x),
                      q[0].position.y + s * (q[1].position.y - q[0].position.y) + t * (q[3].position.y - q[0].position.y)};
        r.tex_coord = {q[0].tex_coord.x + s * (q[1].tex_coord.x - q[0].tex_coord.x),
                       q[0].tex_coord.y + t * (q[3].tex_coord.y - q[0].tex_coord.y)};
        return r;
      };
      for (const render_internal::PixelRect& p : im.turnedParts) {
        const int at0 = static_cast<int>(im.verts.size()), ix0 = static_cast<int>(im.indices.size());
        im.verts.push_back(point(p.x0, p.y0));
        im.verts.push_back(point(p.x1, p.y0));
        im.verts.push_back(point(p.x1, p.y1));
        im.verts.push_back(point(p.x0, p.y1));
        for (int i : kQuad) im.indices.push_back(at0 + i);
        im.commands.push_back({tex, at0, ix0, 6, c.clip, false, static_cast<int>(im.parts.size()), 0});
      }
      return;
    }
  }
  if (c.quad) {
    const SDL_Vertex* q = &im.verts[static_cast<size_t>(base)];
    const render_internal::PixelRect whole = quadRect(q);
    const bool opaqueTint = q[0].color.a == 255;
    if (!hasParts) {
      im.parts.push_back({whole, solid && opaqueTint});
    } else {
      // Each part of the picture that shows, carried to where the quad puts it on screen.
      const float tw = static_cast<float>(source->width_), th = static_cast<float>(source->height_);
      const float dx = q[1].position.x - q[0].position.x, dy = q[3].position.y - q[0].position.y;
      for (const render_internal::CoverRect& part : source->cover_) {
        const float fx0 = at(u0, u1, part.texels.x0 / tw), fx1 = at(u0, u1, part.texels.x1 / tw);
        const float fy0 = at(v0, v1, 1 - part.texels.y1 / th), fy1 = at(v0, v1, 1 - part.texels.y0 / th);
        const float x0 = q[0].position.x + fx0 * dx, x1 = q[0].position.x + fx1 * dx;
        const float y0 = q[0].position.y + fy0 * dy, y1 = q[0].position.y + fy1 * dy;
        const render_internal::PixelRect r =
            whole.Intersect({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
        if (!r.empty()) im.parts.push_back({r, part.opaque && opaqueTint});
      }
    }
    c.parts = static_cast<int>(im.parts.size()) - c.part;
    // Nothing of it shows (a picture's empty margin, all that a fill amount leaves).
    if (c.parts == 0) {
      im.verts.resize(static_cast<size_t>(base));
      im.indices.resize(static_cast<size_t>(firstIndex));
      return;
    }
  }
  im.commands.push_back(c);
}

bool Renderer::Prepare(const Texture& texture) {
  impl_->nowMs = render_internal::NowMs();
  UvMap map;
  if (!sdl_ || !Upload(texture, map)) return false;
  // Prepared for a scene still to come (the loading scene's work): kept as if that scene drew it.
  const_cast<Texture&>(texture).preparedAhead_ = true;
  return true;
}

bool Renderer::IsPrepared(const Texture& t) const { return t.gpu_ && t.gpuRenderer_ == id_ && t.gpuVersion_ == t.version_; }

SDL_Texture* Renderer::Upload(const Texture& tc, UvMap& map, float drawnScale) {
  auto& t = const_cast<Texture&>(tc);
  auto mapFor = [&] {
    if (t.atlasX_ >= 0) {
      map = {static_cast<float>(t.atlasX_) / t.pageW_, static_cast<float>(t.atlasY_) / t.pageH_,
             static_cast<float>(t.width_) / t.pageW_, static_cast<float>(t.height_) / t.pageH_};
    } else {
      map = {};
    }
  };
  // A small copy serves draws that show no more of it than it has.
  if (IsPrepared(t) && (t.gpuShift_ == 0 || drawnScale * static_cast<float>(1 << t.gpuShift_) <= 1.0f)) {
    t.lastDrawnMs_ = impl_->nowMs;
    t.preparedAhead_ = false;
    t.drawnScale_ = std::max(t.drawnScale_, drawnScale);
    mapFor();
    return t.gpu_;
  }
  if (impl_->collecting) {
    if (std::find(impl_->pending.begin(), impl_->pending.end(), &t) == impl_->pending.end()) impl_->pending.push_back(&t);
    return nullptr;
  }
  if (t.gpu_ && t.gpuRenderer_ == id_ && t.gpuShift_ > 0) {
    // Drawn larger than its small copy shows well: the picture itself again (what is batched drew the copy).
    Flush();
    impl_->Destroy(t.gpu_);
    t.gpu_ = nullptr;
    t.gpuVersion_ = 0;
    t.gpuShift_ = 0;
    std::erase_if(impl_->resident, [&](const std::weak_ptr<Texture>& w) { return w.lock().get() == &t; });
  }
  if (t.gpu_ && t.gpuRenderer_ != id_) {
    // Made for another renderer: its own texture goes (if that renderer still lives), a page slot is left.
    if (t.atlasX_ < 0 && render_internal::RendererAlive(t.gpuRenderer_)) SDL_DestroyTexture(t.gpu_);
    t.gpu_ = nullptr;
    t.atlasX_ = -1;
    t.gpuVersion_ = 0;
    t.gpuShift_ = 0;
  }
  const bool fresh = !t.gpu_;
  if (!t.gpu_ && t.shareable_ && t.width_ <= kMaxPacked && t.height_ <= kMaxPacked) {
    auto& im = *impl_;
    auto& pages = im.pages;
    int x = 0, y = 0;
    size_t page = 0;
    auto insert = [&](size_t i) {
      page = i;
      return i < pages.size() && pages[i].packer.Insert(t.width_ + 2, t.height_ + 2, x, y);
    };
    bool placed = false;
    for (size_t i = 0; i < pages.size() && !placed; ++i) placed = insert(i);
    if (!placed && pages.size() >= kPagesKept) {
      // Every page is full: the one least recently drawn from starts over, so the pages don't grow with
      // every picture ever shown. One drawn from lately may be on screen: then a page more (the sweep lets
      // it go once unused), rather than sending what is shown again.
      size_t oldest = 0;
      uint64_t oldestMs = UINT64_MAX;
      for (size_t i = 0; i < pages.size(); ++i)
        if (const uint64_t last = im.LastDrawnFrom(pages[i]); last < oldestMs) {
          oldest = i;
          oldestMs = last;
        }
      if (oldestMs + kRecentlyDrawnMs <= im.nowMs) {
        Flush();
        im.StartOver(oldest);
        placed = insert(oldest);
      }
    }
    if (!placed && im.AddPage(sdl_)) placed = insert(pages.size() - 1);
    if (placed) {
      t.gpu_ = pages[page].tex;
      t.atlasX_ = x + 1;
      t.atlasY_ = y + 1;
      t.pageW_ = t.pageH_ = kPageSize;
      t.gpuRenderer_ = id_;
    }
  }
  if (!t.gpu_) {
    KeepOwnPicturesWithinBudget(static_cast<size_t>(t.width_) * t.height_ * 4);
    t.gpu_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width_, t.height_);
    if (!t.gpu_) return nullptr;
    impl_->Touched(t.gpu_);
    SDL_SetTextureBlendMode(t.gpu_, SDL_BLENDMODE_BLEND);
    t.gpuRenderer_ = id_;
    t.atlasX_ = -1;
  }
  // Changed pixels: geometry already batched must still see the old ones. A first upload only fills
  // space nothing drawn so far uses, so the batch can go on.
  if (t.gpuVersion_ != 0) {
    Flush();
    impl_->Touched(t.gpu_);
  }
  t.EnsurePixels();
  if (t.atlasX_ >= 0) {
    render_internal::UploadPadded(t.gpu_, t.atlasX_, t.atlasY_, t.width_, t.height_, t.pixels_.data(), t.width_);
  } else {
    SDL_UpdateTexture(t.gpu_, nullptr, t.pixels_.data(), t.width_ * 4);
  }
  t.gpuVersion_ = t.version_;
  t.lastDrawnMs_ = impl_->nowMs;
  t.preparedAhead_ = false;
  t.drawnScale_ = drawnScale;
  if (fresh) impl_->resident.push_back(t.weak_from_this());
  t.ReleasePixelsBackedByFile();
  mapFor();
  return t.gpu_;
}

void Renderer::DropUnusedPictures() {
  auto& im = *impl_;
  if (im.nowMs - im.lastSweepMs < 2000) return;
  im.lastSweepMs = im.nowMs;
  // Copies in memory of pictures read for their pixels (what a tap touches) go too when long unread, and
  // so do the faces of text sizes no longer drawn or measured.
  bool released = Texture::ReleaseUnreadPixels(im.nowMs, kUnreadPixelsMs);
  released |= render_internal::CloseUnusedFaces(im.nowMs, kUnusedFaceMs) > 0;
  for (auto it = im.resident.begin(); it != im.resident.end();) {
    auto t = it->lock();
    if (!t || t->gpuRenderer_ != id_ || !t->gpu_) {
      it = im.resident.erase(it);
      continue;
    }
    // A picture of its own (a room's background) long unused: decoded again if it is ever shown again.
    if (t->atlasX_ < 0 && im.nowMs - t->lastDrawnMs_ > kUnusedPictureMs) {
      im.Destroy(t->gpu_);
      t->gpu_ = nullptr;
      t->gpuVersion_ = 0;
      t->gpuShift_ = 0;  // sent again whole, as it is
      it = im.resident.erase(it);
      released = true;
      continue;
    }
    ++it;
  }
  // A page nothing was drawn from for long goes (the first keeps the text band), as does one past the
  // pages kept once not drawn from lately.
  for (size_t i = im.pages.size(); i-- > 1;) {
    const uint64_t last = im.LastDrawnFrom(im.pages[i]);
    if (last + kUnusedPictureMs > im.nowMs && (im.pages.size() <= kPagesKept || last + kRecentlyDrawnMs > im.nowMs)) continue;
    im.StartOver(i);
    im.Destroy(im.pages[i].tex);
    im.pages.erase(im.pages.begin() + static_cast<std::ptrdiff_t>(i));
    released = true;
  }
  released |= im.Compact(sdl_);
  if (backend_ == RenderBackend::Accelerated) released |= im.Shrink(sdl_, id_);
  // A room just left was still drawn when the next one's pictures came: now it can make room.
  const size_t before = im.resident.size();
  KeepOwnPicturesWithinBudget(0);
  released |= im.resident.size() < before;
#ifdef __GLIBC__
  // What was let go leaves holes in the heap; they go back to the system.
  if (released) malloc_trim(0);
#endif
}

void Renderer::KeepOwnPicturesWithinBudget(size_t adding) {
  auto& im = *impl_;
  size_t bytes = adding;
  std::vector<std::shared_ptr<Texture>> own;
  for (const auto& w : im.resident)
    if (auto t = w.lock(); t && t->gpu_ && t->gpuRenderer_ == id_ && t->atlasX_ < 0) {
      bytes += static_cast<size_t>(t->gpuWidth()) * t->gpuHeight() * 4;
      own.push_back(std::move(t));
    }
  if (bytes <= kOwnPictureBudget) return;
  std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a->lastDrawnMs_ < b->lastDrawnMs_; });
  for (const auto& t : own) {
    if (bytes <= kOwnPictureBudget) break;
    // What was drawn lately is likely on screen (and this frame's geometry may use it), unless only a
    // scene since replaced drew it.
    const bool shownLately = t->lastDrawnMs_ + kRecentlyDrawnMs > im.nowMs;
    if (shownLately && (t->lastDrawnMs_ >= im.sceneSinceMs || t->preparedAhead_)) continue;
    bytes -= static_cast<size_t>(t->gpuWidth()) * t->gpuHeight() * 4;
    im.Destroy(t->gpu_);
    t->gpu_ = nullptr;
    t->gpuVersion_ = 0;
    t->gpuShift_ = 0;
  }
  std::erase_if(im.resident, [](const std::weak_ptr<Texture>& w) {
    const auto t = w.lock();
    return !t || !t->gpu_;
  });
}

bool Renderer::holdsPicture(const Texture& t) const { return t.gpu_ && t.gpuRenderer_ == id_; }

size_t Renderer::pictureBytes() const {
  size_t bytes = 0;
  bytes += impl_->pages.size() * kPageSize * kPageSize * 4;
  for (const auto& w : impl_->resident)
    if (auto t = w.lock(); t && t->gpu_ && t->atlasX_ < 0) bytes += static_cast<size_t>(t->gpuWidth()) * t->gpuHeight() * 4;
  return bytes;
}

std::string Renderer::describePictures() const {
  std::string out = std::to_string(impl_->pages.size()) + " pages";
  for (const auto& w : impl_->resident)
    if (auto t = w.lock(); t && t->gpu_ && t->atlasX_ < 0)
      out += ", " + t->name() + " " + std::to_string(t->gpuWidth()) + "x" + std::to_string(t->gpuHeight());
  return out;
}

// ---- drawing ----

void Renderer::Clear(Color color) {
  FillRect({0, 0, static_cast<float>(logicalW_), static_cast<float>(logicalH_)}, color);
}

void Renderer::FillRect(const Rect& r, Color color, const Affine2D& xf) {
  const Vertex v[4] = {{xf.Apply({r.x, r.y}), color, {}},
                       {xf.Apply({r.xMax(), r.y}), color, {}},
                       {xf.Apply({r.xMax(), r.yMax()}), color, {}},
                       {xf.Apply({r.x, r.yMax()}), color, {}}};
  Emit(nullptr, v, 4, kQuad, 6, {}, nullptr, true);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& r, Color color, Rect uv, const Affine2D& xf) {
  UvMap map;
  SDL_Texture* tex = Upload(texture, map, drawnScale(r, std::fabs(uv.width) * static_cast<float>(texture.width()),
                                                     std::fabs(uv.height) * static_cast<float>(texture.height()), xf, scale_));
  if (!tex) return;
  const Vertex v[4] = {{xf.Apply({r.x, r.y}), color, {uv.x, uv.y}},
                       {xf.Apply({r.xMax(), r.y}), color, {uv.xMax(), uv.y}},
                       {xf.Apply({r.xMax(), r.yMax()}), color, {uv.xMax(), uv.yMax()}},
                       {xf.Apply({r.x, r.yMax()}), color, {uv.x, uv.yMax()}}};
  Emit(tex, v, 4, kQuad, 6, map, &texture);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& r, const SpriteDraw& o) {
  if (!sprite.texture) {
    FillRect(r, o.color, o.transform);
    return;
  }
  UvMap map;
  const bool slicedDraw = o.sliced && sprite.border.any();
  SDL_Texture* tex = Upload(*sprite.texture, map, slicedDraw ? 1.0f : drawnScale(r, sprite.rect.width * std::fabs(o.uv.width),
                                                                              sprite.rect.height * std::fabs(o.uv.height),
                                                                              o.transform, scale_));
  if (!tex) return;
  // Positions and sprite-space UVs (0..1 within sprite.rect) along each axis: 2 stops plain, 4 sliced.
  float xs[4], ys[4], us[4], vs[4];
  int n = 2;
  const SpriteBorder& b = sprite.border;
  if (o.sliced && b.any() && sprite.rect.width > 0 && sprite.rect.height > 0) {
    n = 4;
    float l = b.left * o.borderScale, rr = b.right * o.borderScale, bo = b.bottom * o.borderScale, t = b.top * o.borderScale;
    // When the rect is smaller than both borders the corners shrink together, like a squeezed button.
    if (l + rr > std::fabs(r.width) && l + rr > 0) { const float k = std::fabs(r.width) / (l + rr); l *= k; rr *= k; }
    if (bo + t > std::fabs(r.height) && bo + t > 0) { const float k = std::fabs(r.height) / (bo + t); bo *= k; t *= k; }
    xs[0] = r.x; xs[1] = r.x + l; xs[2] = r.xMax() - rr; xs[3] = r.xMax();
    ys[0] = r.y; ys[1] = r.y + bo; ys[2] = r.yMax() - t; ys[3] = r.yMax();
    us[0] = 0; us[1] = b.left / sprite.rect.width; us[2] = 1 - b.right / sprite.rect.width; us[3] = 1;
    vs[0] = 0; vs[1] = b.bottom / sprite.rect.height; vs[2] = 1 - b.top / sprite.rect.height; vs[3] = 1;
  } else {
    xs[0] = r.x; xs[1] = r.xMax();
    ys[0] = r.y; ys[1] = r.yMax();
    us[0] = o.uv.x; us[1] = o.uv.xMax();
    vs[0] = o.uv.y; vs[1] = o.uv.yMax();
  }
  if (o.flipX) for (int i = 0; i < n; ++i) us[i] = 1 - us[i];
  if (o.flipY) for (int i = 0; i < n; ++i) vs[i] = 1 - vs[i];
  // One quad per cell, corners in kQuad order: each is left out where empty, hidden or hiding like any other.
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) {
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;  // squeezed to nothing between its borders
      const Vertex quad[4] = {{o.transform.Apply({xs[i], ys[j]}), o.color, sprite.TextureUV({us[i], vs[j]})},
                              {o.transform.Apply({xs[i + 1], ys[j]}), o.color, sprite.TextureUV({us[i + 1], vs[j]})},
                              {o.transform.Apply({xs[i + 1], ys[j + 1]}), o.color, sprite.TextureUV({us[i + 1], vs[j + 1]})},
                              {o.transform.Apply({xs[i], ys[j + 1]}), o.color, sprite.TextureUV({us[i], vs[j + 1]})}};
      Emit(tex, quad, 4, kQuad, 6, map, sprite.texture.get());
    }
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  UvMap map;
  SDL_Texture* tex = texture ? Upload(*texture, map) : nullptr;
  if (texture && !tex) return;
  Emit(tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), map,
       texture);
}

Renderer::TextLineSlot Renderer::RenderLine(TTF_Font* face, const std::string& text) {
  TextLineSlot e;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) return e;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return e;
  e.w = s->w;
  e.h = s->h;
  auto& im = *impl_;
  int x = 0, y = 0;
  bool placed = false;
  if (e.w + 2 <= kPageSize && e.h + 2 <= kTextBand / 4 && (!im.pages.empty() || im.AddPage(sdl_))) {
    placed = im.textPacker.Insert(e.w + 2, e.h + 2, x, y);
    // More text on screen than the band holds: the rest of this frame's new lines get textures of their own
    // rather than wiping lines the frame already drew.
    if (!placed && im.textBandReset != im.frame) {
      im.textBandReset = im.frame;
      // Full: start the band over; lines still in use are drawn again as they come.
      Flush();
      for (auto it = im.text.begin(); it != im.text.end();) it = it->second.own ? std::next(it) : im.text.erase(it);
      im.textPacker.Reset();
      im.Touched(im.pages.front().tex);
      placed = im.textPacker.Insert(e.w + 2, e.h + 2, x, y);
    }
  }
  if (placed) {
    e.tex = im.pages.front().tex;
    e.x = x + 1;
    e.y = y + 1;
    render_internal::UploadPadded(e.tex, e.x, e.y, e.w, e.h, static_cast<const uint32_t*>(s->pixels), s->pitch / 4);
  } else {
    e.own = true;
    e.tex = SDL_CreateTextureFromSurface(sdl_, s);
    if (e.tex) {
      im.Touched(e.tex);
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    }
  }
  SDL_FreeSurface(s);
  return e;
}

void Renderer::DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color, const Affine2D& xf) {
  if (text.empty() || color.a <= 0 || !sdl_ || impl_->collecting) return;
  const TextLayout layout = LayoutText(text, style, box.width);
  const auto& font = style.font ? style.font : Font::Default();
  const std::string& path = font->facePath(style.style);
  TTF_Font* face = render_internal::OpenFace(path, std::max(1, style.size));
  if (!face) return;
  const int row = static_cast<int>(style.alignment) / 3, col = static_cast<int>(style.alignment) % 3;
  float top = box.yMax();
  if (row == 1) top = box.y + box.height / 2 + layout.height / 2;
  if (row == 2) top = box.y + layout.height;
  // Whole pixels keep unscaled, unrotated text crisp.
  const bool snap = xf.b == 0 && xf.c == 0 && xf.a == 1 && xf.d == 1 && std::fabs(scale_ - 1) < 1e-4f;
  auto& im = *impl_;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    if (line.text.empty()) continue;
    im.lineKey.assign(path).append("|").append(std::to_string(style.size)).append("|").append(line.text);
    auto it = im.text.find(im.lineKey);
    if (it == im.text.end()) {
      stats_.textCacheMisses++;
      it = im.text.emplace(im.lineKey, RenderLine(face, line.text)).first;
    } else {
      stats_.textCacheHits++;
    }
    auto& e = it->second;
    e.lastFrame = im.frame;
    if (!e.tex) continue;
    float x = box.x;
    if (col == 1) x = box.x + (box.width - e.w) / 2;
    if (col == 2) x = box.xMax() - e.w;
    const float lineTop = top - layout.lineHeight * static_cast<float>(i) - (layout.lineHeight - e.h) / 2;
    float y = lineTop - e.h;
    if (snap) {
      x = std::round(x + xf.tx) - xf.tx;
      y = std::round(y + xf.ty) - xf.ty;
    }
    const float w = static_cast<float>(e.w), h = static_cast<float>(e.h);
    const Vertex v[4] = {{xf.Apply({x, y}), color, {0, 0}},
                         {xf.Apply({x + w, y}), color, {1, 0}},
                         {xf.Apply({x + w, y + h}), color, {1, 1}},
                         {xf.Apply({x, y + h}), color, {0, 1}}};
    UvMap map;
    if (!e.own) map = {static_cast<float>(e.x) / kPageSize, static_cast<float>(e.y) / kPageSize, w / kPageSize, h / kPageSize};
    Emit(e.tex, v, 4, kQuad, 6, map);
  }
}

// ---- clipping ----

Rect Renderer::currentClip() const {
  return clips_.empty() ? Rect{0, 0, static_cast<float>(logicalW_), static_cast<float>(logicalH_)} : clips_.back();
}

void Renderer::PushClip(const Rect& rect) {
  clips_.push_back(intersect(currentClip(), rect));
  const Rect c = clips_.back();
  impl_->clippedOut = c.width <= 0 || c.height <= 0;
  if (impl_->clippedOut) return;
  const float x0 = offsetX_ + c.x * scale_, x1 = offsetX_ + c.xMax() * scale_;
  const float y0 = offsetY_ + (logicalH_ - c.yMax()) * scale_, y1 = offsetY_ + (logicalH_ - c.y) * scale_;
  const SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                   static_cast<int>(std::lround(x1) - std::lround(x0)), static_cast<int>(std::lround(y1) - std::lround(y0))};
  impl_->clippedOut = r.w <= 0 || r.h <= 0;
  if (!impl_->clippedOut) UseClip(&r);
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  if (!clips_.empty()) {
    const Rect top = clips_.back();
    clips_.pop_back();
    PushClip(top);
    return;
  }
  impl_->clippedOut = false;
  // The whole frame: only clipped when bars surround it.
  if (std::lround(offsetX_) == 0 && std::lround(offsetY_) == 0 && std::lround(logicalW_ * scale_) >= outW_ &&
      std::lround(logicalH_ * scale_) >= outH_) {
    UseClip(nullptr);
  } else {
    const SDL_Rect r{static_cast<int>(std::lround(offsetX_)), static_cast<int>(std::lround(offsetY_)),
                     static_cast<int>(std::lround(logicalW_ * scale_)), static_cast<int>(std::lround(logicalH_ * scale_))};
    UseClip(&r);
  }
}

void Renderer::UseClip(const SDL_Rect* r) {
  impl_->hasClip = r != nullptr;
  if (r) impl_->clipNow = *r;
}

}  // namespace engine

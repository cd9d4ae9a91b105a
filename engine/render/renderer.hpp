#pragma once
// The drawing API: what the world cameras, the UI canvases and any other module draw the frame with.
//
// Coordinates: pixels of the LOGICAL frame (Screen::width x Screen::height, 720x1280 in portrait,
// 1280x720 in landscape), origin at the BOTTOM LEFT, y up -- the same space as Input::mousePosition and
// Camera::WorldToScreenPoint. The renderer scales and letterboxes the frame into the real output itself.
//
// A frame: the frame is cleared to the background colour of the lowest-depth camera (black without one),
// then the passes run in order: the world (every camera by depth) is the pass at order 0; passes with a
// negative order draw behind it, positive ones over it (the UI canvases). Passes only draw: a screen
// capture may run them a second time within a frame.
//
//   engine::Renderer::AddOverlayPass("ui", 100, [](engine::Renderer& r) {
//     r.DrawSprite(*sprite, {20, 20, 200, 80}, {.color = engine::Color::white(), .sliced = true});
//     r.DrawText("Play", {20, 20, 200, 80}, {.size = 40, .alignment = engine::TextAnchor::MiddleCenter},
//                engine::Color::black());
//   });
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
struct _TTF_Font;

namespace engine {

// A 2D affine map p' = (a*x + c*y + tx, b*x + d*y + ty), from an element's local space to frame pixels.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o)(p) = this(o(p))
  constexpr Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  static constexpr Affine2D Identity() { return {}; }
  static constexpr Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2D Rotate(float degreesCounterClockwise);
  // Scale, then rotate, then translate.
  static Affine2D TRS(Vector2 translation, float degreesCounterClockwise, Vector2 scale);
  Affine2D Inverse() const;
};

// One vertex of DrawTriangles: frame pixels, colour (multiplies the texture) and texture UV (0..1, v up).
struct Vertex {
  Vector2 position{};
  Color color = Color::white();
  Vector2 uv{};
};

struct SpriteDraw {
  Color color = Color::white();   // tint, multiplies the texture
  bool sliced = false;            // 9-slice by the sprite's border (when it has one)
  float borderScale = 1;          // frame pixels per border pixel for sliced drawing
  Rect uv{0, 0, 1, 1};            // part of the sprite to draw, 0..1 within sprite.rect (fill amounts)
  bool flipX = false, flipY = false;
  Affine2D transform{};           // the rect is in this local space
};

enum class RenderBackend {
  Software,     // CPU rasteriser, pixel-identical from run to run: tests
  Accelerated,  // the window's GPU renderer (OpenGL; llvmpipe under the offscreen driver)
};

class Renderer {
 public:
  using Pass = std::function<void(Renderer&)>;
  static constexpr int kWorldPassOrder = 0;

  // ---- passes (may be registered before any renderer exists) ----
  // Adds or replaces the pass of this name.
  static void AddOverlayPass(std::string name, int order, Pass draw);
  static void RemoveOverlayPass(std::string_view name);
  static bool HasOverlayPass(std::string_view name);

  // ---- creating ----
  // Draws into memory, w x h pixels; no display needed. Accelerated needs a video driver (SDL's
  // "offscreen" driver works without a display) and falls back to Software when none is available.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, RenderBackend backend = RenderBackend::Software);
  // Draws into a window (the Window class does this).
  static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, RenderBackend backend = RenderBackend::Accelerated);
  // The renderer the engine's frame draws with (the window's, or the one a headless run made); may be null.
  static Renderer* main();
  static void SetMain(Renderer* r);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // ---- the logical frame ----
  int width() const { return logicalW_; }
  int height() const { return logicalH_; }
  void SetLogicalSize(int width, int height);
  RenderBackend backend() const { return backend_; }
  const char* driverName() const;

  // Decodes the picture and sends it to the GPU now, ahead of its first draw (a scene's first frame would
  // otherwise do it for every picture at once). False when it could not.
  bool Prepare(const Texture& texture);
  // Whether the picture is on this renderer's GPU as it is now (drawn without being sent first).
  bool IsPrepared(const Texture& texture) const;
  // The names of the pictures the next frame would first have to decode and send to the GPU (none: it
  // draws at once).
  std::vector<std::string> PicturesToPrepare();
  // Gets the next frame's new pictures ready, for about `seconds` with listing them (none when listing took
  // that long, else at least one). True when none is left.
  bool PrepareNextFrame(double seconds);
  // While the returned token lives, a window's frames are left undrawn: the last one shown stays on screen
  // (a scene that just opened gets the pictures of its first frame ready behind the one before).
  std::shared_ptr<void> HoldFrames();
  bool holdingFrames() const { return *holds_ > 0; }

  // Draws a whole frame (clear, passes) without presenting it. Engine::SetRenderer calls this each frame.
  // A window's renderer first gets the frame's new pictures ready; when that takes long, the frame is left
  // undrawn (false: nothing to present) and the next one draws.
  bool RenderFrame();
  // Shows the frame in the window (no-op offscreen).
  void Present();
  // A GPU renderer composes its frames in a picture of its own and shows a copy of it: a frame then draws
  // again only where its drawing differs from the frame before, and one where nothing differs draws
  // nothing (lastFrameStats().unchanged; the frame shown stays). On for a window's GPU renderer.
  void SetRetainedFrames(bool on);
  // What the window showed was lost (exposed, resized, its GPU state reset): the next frame is drawn whole.
  void RedrawWhole();
  // With retained frames: the next two frames are composed in the renderer's own picture and not shown
  // (RenderFrame answers false, the frame before stays on screen), the top half, then the bottom half and
  // what changed since; the one after shows them. A scene's first frame then draws no more than half the
  // screen a frame, and a software GPU driver builds the programs such frames need there.
  void ComposeNextFrameUnseen();
  // The frame as the player sees it, RGB, logical size. Renders the frame again into memory first
  // (fresh = true) or reads what the last RenderFrame left (fresh = false; before Present only).
  Picture Capture(bool fresh = true);

  // ---- drawing (between the start and the end of a frame, i.e. inside passes) ----
  void Clear(Color color);
  void FillRect(const Rect& rect, Color color, const Affine2D& transform = {});
  void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteDraw& options = {});
  // uv: part of the texture, 0..1, v up.
  void DrawTexture(const Texture& texture, const Rect& rect, Color color = Color::white(), Rect uv = {0, 0, 1, 1},
                   const Affine2D& transform = {});
  // Triangles by index triples; null texture draws vertex colours only.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  // Text laid out in the box by style (see font.hpp); rendered lines are cached, so static labels are cheap.
  void DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color,
                const Affine2D& transform = {});
  // Clip rectangles in frame pixels; each push intersects with the one before.
  void PushClip(const Rect& rect);
  void PopClip();
  bool hasClip() const { return !clips_.empty(); }
  Rect currentClip() const;

  // ---- numbers for benchmarks and tests ----
  struct Stats {
    int drawCalls = 0;     // batches handed to SDL
    int triangles = 0;
    int textCacheHits = 0, textCacheMisses = 0;
    double pixels = 0;  // logical-frame pixels covered by what was drawn (overlaps counted each time)
    // Against the frame drawn before: the farthest a corner of anything large (200x200 frame pixels or more)
    // moved, in frame pixels, and whether something appeared or went (then motion can't be told).
    float motion = 0;
    bool changed = true;
    // Drawn again only inside these many rectangles (0: whole), what it drew including the copy shown.
    int regions = 0;
    // Nothing differed from the frame before: nothing was drawn, and there is nothing new to present.
    bool unchanged = false;
  };
  const Stats& lastFrameStats() const { return lastStats_; }
  // GPU memory the pictures take: the packed pages and the pictures of their own.
  size_t pictureBytes() const;
  // What pictureBytes counts, for a memory trace: the pages, then each picture of its own with its size.
  std::string describePictures() const;
  // The picture has a GPU copy from this renderer (pictures not drawn for a while are let go).
  bool holdsPicture(const Texture& texture) const;

  // Output pixels <-> logical frame (bottom-left origin); see letterbox.hpp.
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  struct Impl;
  Renderer();
  void BeginFrame();
  void RunPasses();
  void DropUnusedPictures();
  // Before a large picture of its own goes to the GPU: makes room for `adding` bytes.
  void KeepOwnPicturesWithinBudget(size_t adding);
  void ListPicturesToPrepare();  // into Impl::pending
  // Prepares pictures of Impl::pending (at least one) for about `seconds`, taking them off the list; the
  // time it took.
  double PrepareListed(double seconds);
  void EndFrame();
  // `last`: the frame's final flush (what it drew is known in full).
  void Flush(bool last = false);
  // Before the frame's first geometry goes out: where it draws and what of it is cleared.
  void StartComposing(bool last);
  void UpdateOutputMapping();
  void UseClip(const SDL_Rect* rect);  // null: the whole output
  // Where a texture's 0..1 UVs land in the SDL texture that holds it (an atlas page or its own).
  struct UvMap {
    float u0 = 0, v0 = 0, du = 1, dv = 1;
  };
  // Queues geometry; drawn at the next Flush. `source`: the picture drawn (its transparent margins are left
  // out, its opaque part hides what is behind); `solid`: an untextured fill.
  void Emit(SDL_Texture* tex, const Vertex* v, int nv, const int* idx, int ni, const UvMap& map,
            const Texture* source = nullptr, bool solid = false);
  // `drawnScale`: screen pixels per texel the draw shows it at (1 when not known).
  SDL_Texture* Upload(const Texture& t, UvMap& map, float drawnScale = 1);
  // One rendered line of text, in the text page or (too large for it) in a texture of its own.
  struct TextLineSlot {
    SDL_Texture* tex = nullptr;
    bool own = false;
    int x = 0, y = 0, w = 0, h = 0;
    uint64_t lastFrame = 0;
  };
  TextLineSlot RenderLine(_TTF_Font* face, const std::string& text);

  SDL_Renderer* sdl_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  RenderBackend backend_ = RenderBackend::Software;
  uint64_t id_ = 0;
  int logicalW_ = 720, logicalH_ = 1280;
  int outW_ = 720, outH_ = 1280;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;  // logical -> output pixels
  bool inFrame_ = false;
  std::shared_ptr<int> holds_ = std::make_shared<int>(0);  // tokens of HoldFrames alive
  std::vector<Rect> clips_;
  Stats stats_, lastStats_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

// Frame cost of the renderer: a 720x1280 frame with 300 world sprites and 60 UI-like elements
// (40 nine-sliced panels, 20 static labels), on the GPU renderer the window uses (OpenGL; llvmpipe under
// SDL's offscreen driver here) and on the software renderer. Each frame is drawn and presented and one
// pixel is read back, so the GPU's work is inside the measurement.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window.hpp"

using namespace engine;

namespace {
namespace fs = std::filesystem;

// Art is loaded by name like the game's, from PNGs written to a folder of the benchmark's own.
struct ArtFolder {
  fs::path dir = fs::temp_directory_path() / ("petnook_render_bench_" + std::to_string(::getpid()));
  ArtFolder() {
    fs::create_directories(dir / "art");
    Resources::SetRoots({dir.string()});
  }
  ~ArtFolder() {
    Resources::Reset();
    fs::remove_all(dir);
  }
  // A round, outlined picture, like the game's art.
  std::shared_ptr<Texture> Ball(const std::string& name, int size, Color fill) {
    auto t = Texture::Create(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float dx = x + 0.5f - r, dy = y + 0.5f - r, d = std::sqrt(dx * dx + dy * dy);
        if (d < r - 4) t->SetPixel(x, y, fill);
        else if (d < r) t->SetPixel(x, y, Color(0.2f, 0.15f, 0.1f, 1));
      }
    return Save(name, *t);
  }
  std::shared_ptr<Texture> Frame(const std::string& name) {
    auto t = Texture::Create(48, 48, Color::white());
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (x < 6 || y < 6 || x >= 42 || y >= 42) t->SetPixel(x, y, Color::Hex(0x5B4636));
    return Save(name, *t);
  }
  std::shared_ptr<Texture> Save(const std::string& name, const Texture& t) {
    Picture p;
    p.width = t.width();
    p.height = t.height();
    for (int y = p.height - 1; y >= 0; --y)
      for (int x = 0; x < p.width; ++x) {
        const Color c = t.GetPixel(x, y);
        // Transparent corners become the page colour; what matters here is the loading path.
        p.pixels.push_back(static_cast<uint8_t>(c.r * 255));
        p.pixels.push_back(static_cast<uint8_t>(c.g * 255));
        p.pixels.push_back(static_cast<uint8_t>(c.b * 255));
      }
    SavePNG(p, (dir / "art" / (name + ".png")).string());
    return Texture::Load("art/" + name);
  }
};

struct Scene300 {
  ArtFolder art;
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::shared_ptr<Sprite> panel;
  std::vector<std::string> labelText;

  void Build(int worldSprites, int panels, int labels) {
    Engine::Reset();
    SceneManager::ClearRegistry();
    Debug::SetEchoToStderr(false);
    SceneManager::Register(0, "Bench", [](engine::Scene&) {});
    SceneManager::LoadScene(0);
    Engine::RunFrame(1.0f / 60);
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0xF6E7D2);
    const Color fills[] = {Color::Hex(0xF4A7B9), Color::Hex(0xA7D8F4), Color::Hex(0xC9F4A7), Color::Hex(0xF4E1A7)};
    int n = 0;
    for (const Color& c : fills)
      sprites.push_back(Sprite::Create(art.Ball("ball" + std::to_string(n++), 96, c), {0, 0, 96, 96}, {0.5f, 0.5f}, 150));
    uint32_t seed = 12345;
    auto rnd = [&] { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / 16777216.0f; };
    for (int i = 0; i < worldSprites; ++i) {
      auto* go = GameObject::Create("Sprite" + std::to_string(i));
      go->transform()->localPosition = {(rnd() - 0.5f) * 5.6f, (rnd() - 0.5f) * 10, 0};
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
      sr->sortingOrder = i % 7;
    }
    panel = Sprite::Create(art.Frame("panel"), {0, 0, 48, 48}, {0.5f, 0.5f}, 100, {12, 12, 12, 12});
    // Panels with a label on every other one, drawn in turn as a canvas walks its elements.
    for (int i = 0; i < labels; ++i) labelText.push_back("Label " + std::to_string(i));
    Renderer::AddOverlayPass("bench-ui", 100, [this, panels, labels](Renderer& r) {
      for (int i = 0; i < panels; ++i) {
        const Rect box{static_cast<float>(20 + (i % 3) * 230), static_cast<float>(40 + (i / 3) * 90), 210, 80};
        r.DrawSprite(*panel, box, {.color = Color::Hex(0x8FD18F), .sliced = true});
        if (i % 2 == 0 && i / 2 < labels)
          r.DrawText(labelText[static_cast<size_t>(i / 2)], box, {.size = 32, .alignment = TextAnchor::MiddleCenter}, Color::Hex(0x3A2A1E));
      }
    });
  }
  ~Scene300() {
    Renderer::RemoveOverlayPass("bench-ui");
    Engine::Reset();
    sprites.clear();
    panel.reset();
    Sprite::ClearCache();
    Texture::ClearCache();
  }
};

void drawFrames(benchmark::State& state, Renderer& r) {
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  for (auto _ : state) {
    r.RenderFrame();
    if (r.backend() == RenderBackend::Accelerated) SDL_RenderPresent(r.sdl());
    SDL_RenderReadPixels(r.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
  }
  state.counters["drawCalls"] = r.lastFrameStats().drawCalls;
  state.counters["triangles"] = r.lastFrameStats().triangles;
  state.SetLabel(r.driverName());
}

void BM_Frame(benchmark::State& state, RenderBackend backend, int sprites, int panels, int labels) {
  Scene300 scene;
  scene.Build(sprites, panels, labels);
  auto r = Renderer::CreateOffscreen(720, 1280, backend);
  if (!r || r->backend() != backend) {
    state.SkipWithError("renderer not available");
    return;
  }
  drawFrames(state, *r);
}

void BM_Frame300Sprites60Ui_Gpu(benchmark::State& s) { BM_Frame(s, RenderBackend::Accelerated, 300, 40, 20); }
void BM_Frame300Sprites60Ui_Software(benchmark::State& s) { BM_Frame(s, RenderBackend::Software, 300, 40, 20); }
void BM_Frame200Sprites_Gpu(benchmark::State& s) { BM_Frame(s, RenderBackend::Accelerated, 200, 0, 0); }
BENCHMARK(BM_Frame300Sprites60Ui_Gpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame300Sprites60Ui_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame200Sprites_Gpu)->Unit(benchmark::kMillisecond);

// Opening the window (video start, window, GPU renderer) and showing the first frame with a label: part
// of the time from launch to the first picture.
void BM_OpenWindowToFirstFrame(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  Renderer::AddOverlayPass("bench-title", 100, [](Renderer& r) {
    r.DrawText("Petnook", {0, 600, 720, 80}, {.size = 64, .alignment = TextAnchor::MiddleCenter}, Color::white());
  });
  for (auto _ : state) {
    if (!Window::Open({.vsync = false, .hidden = true})) {
      state.SkipWithError("no window");
      break;
    }
    Engine::RunFrame(1.0f / 60);
    Window::renderer()->Present();
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
    state.PauseTiming();
    Window::Close();
    state.ResumeTiming();
  }
  Renderer::RemoveOverlayPass("bench-title");
}
BENCHMARK(BM_OpenWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

#pragma once
// A fresh engine with one loaded scene and a software renderer the size of the screen: pixel-identical
// from run to run, so tests can read exact colours back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/scene_test.hpp"

class RenderTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    renderer.reset();
    SceneTest::TearDown();
    for (const auto& pass : passes) engine::Renderer::RemoveOverlayPass(pass);
  }

  void AddPass(const std::string& name, int order, engine::Renderer::Pass p) {
    passes.push_back(name);
    engine::Renderer::AddOverlayPass(name, order, std::move(p));
  }

  // An orthographic camera at z = -10 looking at the origin, 5 units from centre to top.
  engine::Camera* MakeCamera(engine::Color background = engine::Color::Hex(0x202020)) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = background;
    return cam;
  }

  // A solid-colour square sprite of `units` world units (white texture tinted by the renderer's colour).
  engine::SpriteRenderer* MakeSquare(const std::string& name, engine::Vector3 pos, float units, engine::Color color) {
    static auto white = engine::Texture::Create(10, 10, engine::Color::white());
    auto* go = engine::GameObject::Create(name);
    go->transform()->localPosition = pos;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create(white, {0, 0, 10, 10}, {0.5f, 0.5f}, 10.0f / units);
    sr->color = color;
    return sr;
  }

  engine::Picture Shot() { return renderer->Capture(true); }

  static bool Near(engine::Color a, engine::Color b, float tol = 3.0f / 255) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
  }

  std::unique_ptr<engine::Renderer> renderer;
  std::vector<std::string> passes;
};

// Prints colours readably when a pixel check fails.
inline std::string Describe(engine::Color c) {
  return "(" + std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
         std::to_string(std::lround(c.b * 255)) + ")";
}
#define EXPECT_PIXEL(pic, x, y, color) \
  EXPECT_TRUE(Near((pic).GetPixel(x, y), color)) << "at " << (x) << "," << (y) << " got " << Describe((pic).GetPixel(x, y)) << " want " << Describe(color)

// The GPU renderer (llvmpipe through SDL's offscreen driver), 200x200, drawing PNG pictures of the test's
// own, as the game's are (only pictures from files are cut up); skipped where there is none. Tests draw in
// the pass named "gpu".
class GpuPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("petnook_gpu_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "art");
    engine::Resources::SetRoots({dir.string()});
    engine::Texture::ClearCache();
    renderer = engine::Renderer::CreateOffscreen(200, 200, engine::RenderBackend::Accelerated);
    if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  }
  void TearDown() override {
    engine::Renderer::RemoveOverlayPass("gpu");
    renderer.reset();
    engine::Texture::ClearCache();
    engine::Resources::Reset();
    std::filesystem::remove_all(dir);
  }
  std::shared_ptr<engine::Texture> Picture(const std::string& name, std::vector<uint32_t> rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(IMG_SavePNG(s, (dir / "art" / (name + ".png")).string().c_str()), 0);
    SDL_FreeSurface(s);
    return engine::Texture::Load("art/" + name);
  }
  static bool Near(engine::Color a, engine::Color b) {
    const float tol = 4.0f / 255;
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::Renderer> renderer;
};

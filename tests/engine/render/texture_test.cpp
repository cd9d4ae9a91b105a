#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A resource folder of its own with PNGs written through SDL_image.
class TextureFiles : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    dir = fs::temp_directory_path() / ("petnook_render_" + std::to_string(::getpid()));
    fs::create_directories(dir / "art" / "ui");
    Resources::SetRoots({dir.string()});
    Texture::ClearCache();
    Sprite::ClearCache();
  }
  void TearDown() override {
    Resources::Reset();
    Sprite::ClearCache();
    Texture::ClearCache();
    fs::remove_all(dir);
    RenderTest::TearDown();
  }
  // Border pixels red, the middle green: shows whether 9-slicing kept the corners.
  void WriteFramePng(const std::string& rel, int size, int border) {
    Picture p;
    p.width = p.height = size;
    p.pixels.resize(static_cast<size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool edge = x < border || y < border || x >= size - border || y >= size - border;
        uint8_t* px = &p.pixels[(static_cast<size_t>(y) * size + x) * 3];
        px[0] = edge ? 255 : 0;
        px[1] = edge ? 0 : 255;
        px[2] = 0;
      }
    ASSERT_TRUE(SavePNG(p, (dir / rel).string()));
  }
  fs::path dir;
};
}  // namespace

TEST_F(TextureFiles, MissingTextureIsMagentaAndLoggedOnce) {
  MakeCamera(Color::black());
  auto t1 = Texture::Load("art/ui/nothing_here");
  auto t2 = Texture::Load("art/ui/nothing_here");
  ASSERT_NE(t1, nullptr);
  EXPECT_TRUE(t1->isPlaceholder());
  EXPECT_EQ(t1, t2);
  auto sprite = Sprite::Load("art/ui/nothing_here");
  EXPECT_TRUE(sprite->isPlaceholder());
  EXPECT_EQ(Debug::Count("Texture not found: art/ui/nothing_here"), 1);
  AddPass("ui", 1, [&](Renderer& r) { r.DrawSprite(*sprite, {100, 100, 50, 50}); });
  EXPECT_PIXEL(Shot(), 125, 125, Color(1, 0, 1));
}

TEST_F(TextureFiles, LoadsPngBeforeOtherFilesOfTheNameAndReadsSpriteSettings) {
  WriteFramePng("art/ui/frame.png", 30, 10);
  std::ofstream(dir / "art/ui/frame.json") << "{}";
  std::ofstream(dir / "art/ui/frame.sprite") << "# nine-slice\nborder = 10 10 10 10\npivot = 0 1\npixelsPerUnit = 30\n";
  auto s = Sprite::Load("art/ui/frame");
  ASSERT_FALSE(s->isPlaceholder());
  EXPECT_EQ(s->texture->width(), 30);
  EXPECT_EQ(s->border, (SpriteBorder{10, 10, 10, 10}));
  EXPECT_EQ(s->pivot, Vector2(0, 1));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 30);
  EXPECT_EQ(s->name, "frame");
  EXPECT_EQ(Sprite::Load("art/ui/frame"), s) << "cached";
  EXPECT_EQ(Debug::Count("unknown key"), 0);
}

TEST_F(TextureFiles, SlicedSpriteKeepsItsCornersWhenStretched) {
  WriteFramePng("art/ui/frame.png", 30, 10);
  std::ofstream(dir / "art/ui/frame.sprite") << "border = 10 10 10 10\n";
  auto s = Sprite::Load("art/ui/frame");
  AddPass("ui", 1, [&](Renderer& r) {
    r.DrawSprite(*s, {0, 0, 300, 100}, {.sliced = true});
    r.DrawSprite(*s, {0, 200, 300, 100});
  });
  const Picture p = Shot();
  EXPECT_PIXEL(p, 5, 50, Color::red());      // left border: 10 px wide in both
  EXPECT_PIXEL(p, 50, 50, Color::green());   // sliced: the middle starts at 10 px
  EXPECT_PIXEL(p, 295, 95, Color::red());
  EXPECT_PIXEL(p, 150, 15, Color::green());
  EXPECT_PIXEL(p, 50, 250, Color::red());    // stretched: the border is 100 px wide
  EXPECT_PIXEL(p, 150, 250, Color::green());
}

TEST_F(RenderTest, PartialUvDrawsPartOfTheSprite) {
  auto tex = Texture::Create(2, 1);
  tex->SetPixel(0, 0, Color::red());
  tex->SetPixel(1, 0, Color::blue());
  auto s = Sprite::Create(tex, {0, 0, 2, 1});
  AddPass("ui", 1, [&](Renderer& r) {
    // A horizontal fill of 0.5: the left half of the sprite in the left half of the rect.
    r.DrawSprite(*s, {0, 0, 200, 100}, {.uv = {0, 0, 0.5f, 1}});
    r.DrawSprite(*s, {300, 0, 200, 100}, {.uv = {0.5f, 0, 0.5f, 1}});
  });
  const Picture p = Shot();
  EXPECT_PIXEL(p, 10, 50, Color::red());
  EXPECT_PIXEL(p, 190, 50, Color::red());
  EXPECT_PIXEL(p, 310, 50, Color::blue());
  EXPECT_PIXEL(p, 490, 50, Color::blue());
}

TEST_F(RenderTest, PaintedTexturePixelsUseBottomLeftOriginAndReuploadOnApply) {
  auto tex = Texture::Create(4, 4, Color::black());
  tex->SetPixel(0, 0, Color::red());
  EXPECT_EQ(tex->GetPixel(0, 0), Color::red());
  EXPECT_EQ(tex->rgba()[12], 0xff0000ffu) << "the bottom row is stored last, red in the low byte";
  AddPass("ui", 1, [&](Renderer& r) { r.DrawTexture(*tex, {0, 0, 400, 400}); });
  Picture p = Shot();
  EXPECT_PIXEL(p, 20, 20, Color::red());
  EXPECT_PIXEL(p, 20, 380, Color::black());
  tex->SetPixel(0, 3, Color::green());
  tex->Apply();
  p = Shot();
  EXPECT_PIXEL(p, 20, 380, Color::green());
}

TEST_F(RenderTest, PngEncodingRoundTripsAPicture) {
  Picture pic;
  pic.width = 3;
  pic.height = 2;
  pic.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  const auto bytes = EncodeToPNG(pic);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  const fs::path file = fs::temp_directory_path() / ("petnook_png_" + std::to_string(::getpid()) + ".png");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const Picture back = LoadPicture(file.string());
  fs::remove(file);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, pic.pixels);
  // GetPixel counts rows from the bottom: the top row was written first.
  EXPECT_EQ(pic.GetPixel(0, 1), Color::red());
  EXPECT_TRUE(EncodeToPNG(Picture{}).empty());
}

// Textures loaded by name share one GPU page, so drawing them in turn is a single batch, and each still
// shows its own pixels (the page's UVs are right and neighbours don't bleed in).
TEST_F(TextureFiles, NamedTexturesShareAPageAndDrawInOneBatch) {
  WriteFramePng("art/ui/a.png", 30, 10);
  WriteFramePng("art/ui/b.png", 20, 2);
  auto a = Sprite::Load("art/ui/a");
  auto b = Sprite::Load("art/ui/b");
  AddPass("ui", 1, [&](Renderer& r) {
    for (int i = 0; i < 5; ++i) {
      r.DrawSprite(*a, {i * 140.0f, 0, 120, 120});
      r.DrawSprite(*b, {i * 140.0f, 200, 120, 120});
      r.DrawText("x" + std::to_string(i), {i * 140.0f, 400, 120, 120}, {.size = 30}, Color::white());
    }
  });
  const Picture p = Shot();
  EXPECT_EQ(renderer->lastFrameStats().drawCalls, 1) << "sprites and labels of named textures go out together";
  EXPECT_PIXEL(p, 140 * 4 + 2, 60, Color::red());      // a's 10-pixel border, stretched 4x
  EXPECT_PIXEL(p, 140 * 4 + 60, 60, Color::green());
  EXPECT_PIXEL(p, 140 * 4 + 1, 200 + 60, Color::red());  // b's border is 2 of 20 pixels: 12 px here
  EXPECT_PIXEL(p, 140 * 4 + 20, 200 + 60, Color::green());
  EXPECT_PIXEL(p, 130, 60, Color::black()) << "nothing between the sprites";
}

namespace {
TEST_F(TextureFiles, APictureAnswersItsAlphaWhetherItsPixelsAreInMemoryOrNot) {
  // 4x2: the top row opaque, the bottom row clear but for a half-transparent texel at the left.
  std::vector<uint32_t> rgba = {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xffffffffu,
                                0x80ffffffu, 0x00000000u, 0x00000000u, 0x00000000u};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 4, 2, 32, 16, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "art" / "ui" / "alpha.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  const auto tex = Texture::Load("art/ui/alpha");
  auto expectAlphas = [&](const char* when) {
    EXPECT_FLOAT_EQ(tex->GetAlpha(1, 1), 1.0f) << when;  // y from the bottom: the top row
    EXPECT_FLOAT_EQ(tex->GetAlpha(1, 0), 0.0f) << when;
    EXPECT_NEAR(tex->GetAlpha(0, 0), 128.0f / 255, 1e-6) << when;
    EXPECT_FLOAT_EQ(tex->GetAlpha(9, -3), 0.0f) << when << ": outside, the nearest edge texel";
  };
  expectAlphas("never drawn");
  // Drawn: the pixels go to the renderer and leave memory; the alpha is read again from the file.
  AddPass("ui", 1, [&](Renderer& r) { r.DrawTexture(*tex, {0, 0, 40, 20}); });
  Shot();
  expectAlphas("drawn");
  EXPECT_FLOAT_EQ(tex->GetPixel(0, 0).a, tex->GetAlpha(0, 0));
  Texture::ReleaseUnreadPixels(~0ull, 0);
  expectAlphas("given back");
}
}  // namespace

namespace {
TEST_F(TextureFiles, PicturesOfEveryPngKindDecodeToTheirColours) {
  // 2x1: red at the left, half-clear blue at the right (the RGB file's right is opaque blue).
  std::vector<uint32_t> rgba = {0xff0000ffu, 0x80ff0000u};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "art" / "ui" / "rgba.png").string().c_str()), 0);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  ASSERT_EQ(IMG_SavePNG(rgb, (dir / "art" / "ui" / "rgb.png").string().c_str()), 0);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  const SDL_Color colours[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
  static_cast<uint8_t*>(indexed->pixels)[0] = 0;
  static_cast<uint8_t*>(indexed->pixels)[1] = 1;
  ASSERT_EQ(IMG_SavePNG(indexed, (dir / "art" / "ui" / "indexed.png").string().c_str()), 0);
  SDL_FreeSurface(indexed);
  struct Case {
    const char* name;
    float rightAlpha;
  };
  for (const Case c : {Case{"art/ui/rgba", 128.0f / 255}, Case{"art/ui/rgb", 1.0f}, Case{"art/ui/indexed", 1.0f}}) {
    const auto tex = Texture::Load(c.name);
    ASSERT_EQ(tex->width(), 2) << c.name;
    // Drawn once, so the pixels are read back from the file as a drawn picture's are.
    AddPass(c.name, 1, [&](Renderer& r) { r.DrawTexture(*tex, {0, 0, 20, 10}); });
    Shot();
    const Color left = tex->GetPixel(0, 0), right = tex->GetPixel(1, 0);
    EXPECT_NEAR(left.r, 1.0f, 1e-6) << c.name;
    EXPECT_NEAR(left.b, 0.0f, 1e-6) << c.name;
    EXPECT_NEAR(left.a, 1.0f, 1e-6) << c.name;
    EXPECT_NEAR(right.r, 0.0f, 1e-6) << c.name;
    EXPECT_NEAR(right.b, 1.0f, 1e-6) << c.name;
    EXPECT_NEAR(right.a, c.rightAlpha, 1e-6) << c.name;
  }
}
}  // namespace

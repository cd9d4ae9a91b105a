/*
 * Builds sprites from textures and converts positions within them to texture coordinates and
 * world-unit bounds. Load looks in the cache first; on a miss it loads the texture, wraps it with
 * Create, applies the optional settings text and stores the result. The cache shares ownership
 * with callers, so a change to a loaded sprite shows wherever that name is used.
 */
#include "engine/render/sprite.hpp"

#include <sstream>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<Sprite>>& cache() {
  static std::unordered_map<std::string, std::shared_ptr<Sprite>> c;
  return c;
}

std::string trim(std::string s) {
  // Carriage returns count as blank, so settings with CRLF line ends parse the same.
  const auto b = s.find_first_not_of(" \t\r");
  const auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string{} : s.substr(b, e - b + 1);
}

// "border = 12 12 12 12" lines beside the PNG; unknown keys are reported so typos don't go unnoticed.
void applySettings(Sprite& s, const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq));
    std::istringstream values(line.substr(eq + 1));
    if (key == "border") {
      values >> s.border.left >> s.border.bottom >> s.border.right >> s.border.top;
    } else if (key == "pivot") {
      values >> s.pivot.x >> s.pivot.y;
    } else if (key == "pixelsPerUnit") {
      float ppu = 0;
      // An unreadable or non-positive value keeps the earlier one, because size() divides by it.
      if (values >> ppu && ppu > 0) s.pixelsPerUnit = ppu;
    } else {
      Debug::Log("Sprite settings of " + name + ": unknown key " + key);
    }
  }
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border = border;
  if (s->texture) s->name = s->texture->name();
  return s;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
  std::string key(name);
  auto& c = cache();
  if (auto it = c.find(key); it != c.end()) return it->second;
  auto tex = Texture::Load(key);
  auto s = Create(tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())});
  const auto slash = key.find_last_of('/');
  s->name = slash == std::string::npos ? key : key.substr(slash + 1);
  if (!tex->isPlaceholder())
    if (auto text = Resources::LoadText(key + ".sprite")) applySettings(*s, *text, key);
  // Placeholders are cached too, so a PNG added later stays unseen while this entry lives.
  c.emplace(key, s);
  return s;
}

void Sprite::ClearCache() {
  auto& c = cache();
  // A count of 1 means only the cache holds the sprite; those in use elsewhere stay shared.
  for (auto it = c.begin(); it != c.end();) it = it->second.use_count() == 1 ? c.erase(it) : std::next(it);
}

Bounds Sprite::localBounds() const {
  const Vector2 sz = size();
  // Size 2 x 1 with pivot (0, 0) gives centre (1, 0.5); a centred pivot gives the origin.
  const Vector3 center{(0.5f - pivot.x) * sz.x, (0.5f - pivot.y) * sz.y, 0};
  return Bounds(center, Vector3(sz.x, sz.y, 0));
}

Vector2 Sprite::TextureUV(Vector2 n) const {
  if (!texture) return n;
  // With rect.x 64 and width 32 in a texture 128 wide, n.x = 0.5 gives 80 / 128 = 0.625.
  return {(rect.x + n.x * rect.width) / texture->width(), (rect.y + n.y * rect.height) / texture->height()};
}

}  // namespace engine

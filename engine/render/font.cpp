/*
 * Finds font files, opens them per pixel size and breaks text into measured lines. LayoutText
 * looks in a cache of finished layouts first; on a miss it gets a face through OpenFace, splits
 * the text at newlines and wraps each paragraph by words. MeasureText and BestFitSize are built on
 * it, so repeated measuring mostly hits the cache. Open faces live in one process-wide table,
 * stamped with a clock that only CloseUnusedFaces moves forward. Without a usable face, text still
 * gets lines and a height, but its widths are 0.
 */
#include "engine/render/font.hpp"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/render_internal.hpp"

namespace engine {
namespace {
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

struct Faces {
  struct Open {
    // Null records a failed open, so the same path and size is not tried again.
    TTF_Font* face = nullptr;
    uint64_t usedMs = 0;
  };
  // Each face and size keeps its glyphs and shaping tables (a few hundred KB): sizes tried once (a label
  // fitted to its box tries several) or no longer shown are closed after a while (CloseUnusedFaces).
  std::map<std::pair<std::string, int>, Open> open;
  uint64_t nowMs = 0;
  // What has already been logged as failing, so that each problem is reported once.
  std::unordered_set<std::string> failed;
  // Keyed by the name asked for, so an unknown name maps to the default family here.
  std::unordered_map<std::string, std::shared_ptr<Font>> families;
};
Faces& faces() {
  static Faces* f = new Faces;  // lives to the end of the process; fonts close with it
  return *f;
}

// The paths must stay in the order of FontStyle, because facePath uses the enum value as index.
// "DejaVuSans" with "-Bold" ends in DejaVuSans-Bold.ttf.
std::shared_ptr<Font> dejaVu(const std::string& family, const char* bold, const char* italic, const char* boldItalic) {
  const std::string base = kDejaVuDir + family;
  return std::make_shared<Font>(family, std::vector<std::string>{base + ".ttf", base + bold + ".ttf",
                                                                 base + italic + ".ttf", base + boldItalic + ".ttf"});
}

std::shared_ptr<Font> knownFamily(const std::string& name) {
  if (name == "DejaVuSans" || name == "DejaVuSansCondensed" || name == "DejaVuSansMono")
    return dejaVu(name, "-Bold", "-Oblique", "-BoldOblique");
  if (name == "DejaVuSerif" || name == "DejaVuSerifCondensed") return dejaVu(name, "-Bold", "-Italic", "-BoldItalic");
  return nullptr;
}

// The face belongs to the table and CloseUnusedFaces may close it, so use it at once and don't
// store it.
TTF_Font* faceFor(const TextStyle& style) {
  const auto& font = style.font ? style.font : Font::Default();
  return render_internal::OpenFace(font->facePath(style.style), std::max(1, style.size));
}

float lineWidth(TTF_Font* f, const std::string& s) {
  if (!f || s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return static_cast<float>(w);
}

// With a box of 100, if "one two" measures 70 and "one two three" 120, "one two" is emitted and
// "three" starts the next line. A null face measures 0 and so never wraps.
void wrapParagraph(TTF_Font* f, const std::string& para, float maxWidth, std::vector<TextLine>& out) {
  if (maxWidth <= 0 || lineWidth(f, para) <= maxWidth) {
    out.push_back({para, lineWidth(f, para)});
    return;
  }
  // Greedy by words; a word longer than the box gets a line of its own and runs past it.
  std::string line;
  size_t i = 0;
  while (i < para.size()) {
    size_t j = para.find(' ', i);
    if (j == std::string::npos) j = para.size();
    // Two spaces in a row give an empty word, which keeps the extra space inside a line. At the
    // start of a wrapped paragraph the line is still empty, so leading spaces vanish.
    const std::string word = para.substr(i, j - i);
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && lineWidth(f, candidate) > maxWidth) {
      out.push_back({line, lineWidth(f, line)});
      line = word;
    } else {
      line = candidate;
    }
    i = j + 1;
  }
  out.push_back({line, lineWidth(f, line)});
}

// Layouts hold text and numbers but no face pointers, so they stay valid after their face is
// closed.
struct LayoutCache {
  std::unordered_map<std::string, TextLayout> entries;
};
LayoutCache& layoutCache() {
  static LayoutCache c;
  return c;
}
}  // namespace

namespace render_internal {
TTF_Font* OpenFace(const std::string& path, int size) {
  auto& f = faces();
  // A failed start is logged once but not remembered as final: the next call tries again.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (f.failed.insert("<ttf>").second) Debug::Log(std::string("Text disabled, SDL_ttf failed: ") + TTF_GetError());
    return nullptr;
  }
  auto key = std::make_pair(path, size);
  if (auto it = f.open.find(key); it != f.open.end()) {
    it->second.usedMs = f.nowMs;
    return it->second.face;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  // Logged per path, not per size, so trying several sizes of a missing file gives one line.
  if (!font && f.failed.insert(path).second) Debug::Log("Font not found: " + path);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  f.open.emplace(std::move(key), Faces::Open{font, f.nowMs});
  return font;
}

// Sets the clock that OpenFace stamps on faces, so it has to be called regularly for ages to mean
// anything. A face stamped 1000 is closed at 62000 with a limit of 60000, since 61000 is more. The
// time must not run backwards: the unsigned difference would wrap to a huge age.
int CloseUnusedFaces(uint64_t nowMs, uint64_t unusedForMs) {
  auto& f = faces();
  f.nowMs = nowMs;
  int closed = 0;
  for (auto it = f.open.begin(); it != f.open.end();) {
    // Entries with a null face stay, which keeps the memory of failed opens.
    if (it->second.face && nowMs - it->second.usedMs > unusedForMs) {
      TTF_CloseFont(it->second.face);
      it = f.open.erase(it);
      ++closed;
    } else {
      ++it;
    }
  }
  return closed;
}

size_t OpenFaceCount() { return faces().open.size(); }
}  // namespace render_internal

// Missing styles repeat the first path: a family loaded from one file uses it for bold and italic
// too.
Font::Font(std::string name, std::vector<std::string> facePaths) : name_(std::move(name)), faces_(std::move(facePaths)) {
  while (faces_.size() < 4) faces_.push_back(faces_.empty() ? std::string{} : faces_.front());
}

const std::string& Font::facePath(FontStyle style) const {
  const size_t i = static_cast<size_t>(style);
  return faces_[i < faces_.size() ? i : 0];
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> def = knownFamily("DejaVuSans");
  return def;
}

std::shared_ptr<Font> Font::Load(std::string_view name) {
  auto& f = faces();
  std::string key(name);
  if (auto it = f.families.find(key); it != f.families.end()) return it->second;
  std::shared_ptr<Font> font = knownFamily(key);
  if (!font) {
    // An absolute path is taken as it is; other names are looked up with ".ttf" added first, then
    // exactly as written.
    std::string path = std::filesystem::path(key).is_absolute() ? key : Resources::FindFile(key + ".ttf");
    if (path.empty()) path = Resources::FindFile(key);
    std::error_code ec;
    // The overload with an error code reports a failed check as false instead of throwing.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
      font = std::make_shared<Font>(key, std::vector<std::string>{path});
    } else {
      Debug::Log("Font not found: " + key + ", using DejaVuSans");
      font = Default();
    }
  }
  // The fallback is stored as well, so a file added later under this name is not picked up.
  f.families.emplace(key, font);
  return font;
}

float Font::LineHeight(int size, FontStyle style) const {
  TTF_Font* f = render_internal::OpenFace(facePath(style), std::max(1, size));
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size);
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth) {
  if (!style.wrap) maxWidth = 0;
  const auto& font = style.font ? style.font : Font::Default();
  std::string key;
  key.reserve(text.size() + 64);
  // Everything that affects the lines goes into the key; alignment doesn't, as it changes neither
  // breaks nor widths. The width counts in quarter pixels, so 100.1 and 100.2 both become 400 and
  // share a layout. The text comes last because it may contain the separator.
  key.append(font->facePath(style.style)).append("|").append(std::to_string(style.size)).append("|");
  key.append(std::to_string(static_cast<int>(maxWidth * 4))).append("|").append(std::to_string(style.lineSpacing));
  key.append("|").append(text);
  auto& cache = layoutCache().entries;
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  TextLayout layout;
  TTF_Font* f = faceFor(style);
  layout.lineHeight = (f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(style.size)) * style.lineSpacing;
  size_t start = 0;
  // Each newline ends a paragraph, so "a\n" gives two lines, the second empty.
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string para(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    wrapParagraph(f, para, maxWidth, layout.lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
  // Empty text still has one empty line in the list, but takes no height.
  layout.height = text.empty() ? 0 : layout.lineHeight * static_cast<float>(layout.lines.size());
  if (cache.size() > 4096) cache.clear();  // labels that change every frame must not grow it forever
  cache.emplace(std::move(key), layout);
  return layout;
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  const TextLayout l = LayoutText(text, style, maxWidth);
  return {l.width, l.height};
}

// Binary search, which relies on text that fits at one size also fitting at smaller ones. The
// style is a copy, so changing its size doesn't reach the caller.
int BestFitSize(std::string_view text, TextStyle style, Vector2 box, int minSize, int maxSize) {
  if (maxSize < minSize) std::swap(minSize, maxSize);
  auto fits = [&](int size) {
    style.size = size;
    const Vector2 s = MeasureText(text, style, box.x);
    // Half a pixel of slack absorbs rounding. A single word wider than the box fails the x test,
    // since wrapping can't shorten it.
    return s.x <= box.x + 0.5f && s.y <= box.y + 0.5f;
  };
  if (!fits(minSize)) return minSize;
  int lo = minSize, hi = maxSize;  // fits(lo) holds
  while (lo < hi) {
    // Rounds up so the range always shrinks: with lo = 10 and hi = 11, rounding down would test 10
    // forever. For 10..40 with 23 the largest fit, it tries 25, 17, 21, 23 and 24.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid; else hi = mid - 1;
  }
  return lo;
}

}  // namespace engine

#pragma once
// Fonts (SDL2_ttf, faces installed from Debian) and text layout: wrapping, alignment and measuring.
// Sizes are in pixels of the logical frame. Measuring needs no window or renderer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A family of faces (regular, bold, italic, bold italic); files are opened on first use.
class Font {
 public:
  // "DejaVuSans" (the default), "DejaVuSansCondensed", "DejaVuSerif", "DejaVuSansMono", a resource name of a
  // .ttf file, or a path. Unknown names log once and fall back to the default family.
  static std::shared_ptr<Font> Load(std::string_view name);
  static std::shared_ptr<Font> Default();

  const std::string& name() const { return name_; }
  // Distance between baselines of two lines at this size (before line spacing).
  float LineHeight(int size, FontStyle style = FontStyle::Normal) const;

  explicit Font(std::string name, std::vector<std::string> facePaths);  // regular, bold, italic, bold italic
  const std::string& facePath(FontStyle style) const;

 private:
  std::string name_;
  std::vector<std::string> faces_;
};

struct TextStyle {
  std::shared_ptr<Font> font = nullptr;  // null: the default family
  int size = 32;               // pixels
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;            // break lines at the box width (else lines run past it)
  float lineSpacing = 1;
};

// One laid-out line: its text and width in pixels.
struct TextLine {
  std::string text;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;       // widest line
  float height = 0;      // all lines
  float lineHeight = 0;  // baseline to baseline, spacing included
};

// Lays text out for a box of this width (0 or wrap off: only explicit "\n" breaks lines).
TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth = 0);
// Size in pixels of the laid-out text.
Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);
// The largest size in minSize..maxSize at which the text fits the box (minSize when none does).
int BestFitSize(std::string_view text, TextStyle style, Vector2 box, int minSize, int maxSize);

}  // namespace engine

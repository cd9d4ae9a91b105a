#pragma once
// A text label laid out in the rectangle: font, size, style, alignment, colour, and best fit (the largest
// size between a minimum and a maximum at which the text fits the rectangle).
//
// Labels take no taps by default (raycastTarget false), so a label on a button or over a panel never
// hides what is under it from taps; set raycastTarget to make one tappable.
#include <memory>
#include <string>

#include "engine/render/font.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; color = Color{0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  std::shared_ptr<Font> font;  // null: the default family
  int fontSize = 32;           // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;            // break lines at the rectangle's width
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  void SetBold(bool bold) { fontStyle = bold ? FontStyle::Bold : FontStyle::Normal; }
  bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }

  // The size the label is drawn at in this rectangle: fontSize, or the best fit.
  int DisplayedFontSize(Vector2 box) const;
  TextStyle StyleFor(Vector2 box) const;
  // Unwrapped width of the text; height of it wrapped at the current width.
  Vector2 PreferredSize() const override;
  void Draw(const GraphicDrawContext& ctx) const override;

 private:
  struct FitCache {
    std::string text;
    Vector2 box{-1, -1};
    int min = 0, max = 0;
    FontStyle style = FontStyle::Normal;
    const Font* font = nullptr;
    float lineSpacing = 0;
    int size = 0;
  };
  mutable FitCache fit_;
};

}  // namespace engine::ui

/*
 * Resolves a label's fields into a TextStyle for a given box, then measures or draws the text with
 * it. Drawing and measuring both go through StyleFor, which asks DisplayedFontSize for the size,
 * so best fit is worked out in one place and its result kept between calls.
 */
#include "engine/ui/text.hpp"

namespace engine::ui {

TextStyle Text::StyleFor(Vector2 box) const {
  TextStyle s;
  s.font = font;
  s.size = DisplayedFontSize(box);
  s.style = fontStyle;
  s.alignment = alignment;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  return s;
}

int Text::DisplayedFontSize(Vector2 box) const {
  if (!resizeTextForBestFit) return fontSize;
  FitCache& c = fit_;
  if (c.text != text || c.box != box || c.min != resizeTextMinSize || c.max != resizeTextMaxSize || c.style != fontStyle ||
      c.font != font.get() || c.lineSpacing != lineSpacing) {
    TextStyle s;
    s.font = font;
    s.style = fontStyle;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    c = {text, box, resizeTextMinSize, resizeTextMaxSize, fontStyle, font.get(), lineSpacing,
         BestFitSize(text, s, box, resizeTextMinSize, resizeTextMaxSize)};
  }
  return c.size;
}

Vector2 Text::PreferredSize() const {
  const RectTransform* rt = rectTransform();
  const Vector2 box = rt ? rt->rect().size() : Vector2{};
  TextStyle s = StyleFor(box);
  // Best fit is measured at its largest size, so the answer does not follow the size already
  // shrunk to the present box.
  if (resizeTextForBestFit) s.size = resizeTextMaxSize;
  const float width = MeasureText(text, s, 0).x;
  const float height = MeasureText(text, s, wrap ? box.x : 0).y;
  return {width, height};
}

void Text::Draw(const GraphicDrawContext& ctx) const {
  if (text.empty()) return;
  const Color c = DrawColor(ctx.alpha);
  // An invisible label returns before StyleFor can start a best fit search.
  if (c.a <= 0) return;
  ctx.renderer.DrawText(text, ctx.rect, StyleFor(ctx.rect.size()), c, ctx.toScreen);
}

}  // namespace engine::ui

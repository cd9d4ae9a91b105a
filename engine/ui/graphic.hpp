#pragma once
// Something a canvas draws: a colour, whether it takes taps, and how it draws into its rectangle.
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace engine::ui {

// What a graphic needs to draw itself this frame.
struct GraphicDrawContext {
  Renderer& renderer;
  Affine2 toScreen;  // the graphic's rectangle space -> frame pixels
  Rect rect;         // the graphic's rectangle, pivot at (0, 0)
  float alpha = 1;   // canvas groups above
};

class Graphic : public UiBehaviour {
 public:
  Color color = Color::white();
  // Takes taps (and so hides what lies under it from taps), even when fully transparent.
  bool raycastTarget = true;

  // Looks set by the toolkit on top of the colour: selectables tint their target graphic (pressed,
  // disabled) and toggles fade their check mark. The colour the game set stays as it is.
  void CrossFadeColor(Color tint) { stateTint_ = tint; }
  void CrossFadeAlpha(float alpha) { stateAlpha_ = alpha; }
  Color stateTint() const { return stateTint_; }
  float stateAlpha() const { return stateAlpha_; }
  // The colour as drawn: colour x tint, alpha x faded alpha x groups' alpha.
  Color DrawColor(float groupAlpha) const {
    Color c = color * stateTint_;
    c.a *= stateAlpha_ * groupAlpha;
    return c;
  }

  // Whether a point in rectangle space hits this graphic (the whole rectangle by default).
  virtual bool Raycast(Vector2 local, const Rect& rect) const { return rect.Contains(local); }
  // The size this graphic would like (its sprite's or its text's), for layout groups; zero if none.
  virtual Vector2 PreferredSize() const { return {}; }
  virtual void Draw(const GraphicDrawContext& ctx) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color stateTint_ = Color::white();
  float stateAlpha_ = 1;
};

}  // namespace engine::ui

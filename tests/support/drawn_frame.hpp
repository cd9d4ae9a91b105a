#pragma once
// The frame a player sees at this moment: the canvases laid out as they stand and the open (headless)
// window captured, for tests that compare frames with and without something drawn.
#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/canvas.hpp"

namespace testing_support {

inline engine::Picture DrawnFrame() {
  engine::ui::Canvas::ForceUpdateCanvases();
  return engine::Window::Capture();
}

}  // namespace testing_support

#pragma once
// Panels over a whole canvas: made from their template as the canvas's child, stretched over it at scale
// one, and closed again. The open panel is held by a Ref, which turns empty once the panel is destroyed.
#include "engine/core/game_object.hpp"

namespace petnook::ui {

// The panel made from `panel` over `canvas`; none (with a log line) without a template or a canvas.
engine::GameObject* OpenPanel(const engine::Template& panel, engine::GameObject* canvas, const char* what);
// Fills its parent at scale one with no turn: how every panel and popup sits on its canvas.
void FillParent(engine::GameObject* panel);
// True while the panel exists and is not being destroyed.
bool IsOpen(const engine::Ref<engine::GameObject>& panel);
// Destroys the panel (at the end of the frame) and forgets it.
void ClosePanel(engine::Ref<engine::GameObject>& panel);

}  // namespace petnook::ui

/*
 * Enabled graphics claim their object's graphic slot in UiParts; disabling releases it.
 */
#include "engine/ui/graphic.hpp"

namespace engine::ui {

void Graphic::OnEnable() { ClaimSlot(&UiParts::graphic, this); }
void Graphic::OnDisable() { ReleaseSlot(&UiParts::graphic, this); }

}  // namespace engine::ui

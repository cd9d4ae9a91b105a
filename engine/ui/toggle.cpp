/*
 * Keeps the on/off state of toggles and the rule that ties the members of a group together.
 * Enabled toggles sit in one shared registry, and a group finds its members by searching it, so a
 * disabled toggle neither counts nor gets switched. A change runs through Toggle::Set, which lets
 * the group turn the others off or refuse the change before the check mark and the listeners are
 * updated.
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<Toggle*>& registry() {
  static std::vector<Toggle*> r;
  return r;
}
}  // namespace

const std::vector<Toggle*>& Toggle::enabledToggles() { return registry(); }

void Toggle::OnEnable() {
  registry().push_back(this);
  ShowGraphic();
  // Joining a group where another member is already on.
  if (ToggleGroup* g = group.get(); g && isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, false);
}

void Toggle::OnDisable() {
  std::erase(registry(), this);
  Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group is asked, so when this toggle turns off AnyTogglesOn counts just the
  // other members.
  isOn_ = on;
  ToggleGroup* g = group.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last one on in a group that needs one stays on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  // When the group has forced the toggle back on, isOn_ differs from the requested value and no
  // listener is called.
  if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::members() const {
  std::vector<Toggle*> out;
  for (Toggle* t : registry())
    if (t->group.get() == this) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : members())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : members())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // members() returns a new vector, so clearing and restoring group below does not disturb the
  // loop.
  for (Toggle* t : members()) {
    if (t == toggle || !t->isOn()) continue;
    // Turned off directly: it would otherwise ask this group again.
    t->group = nullptr;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
    t->group = this;
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Without this, Set would turn the last member back on.
  allowSwitchOff = true;
  for (Toggle* t : members()) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

}  // namespace engine::ui

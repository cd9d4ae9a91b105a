/*
 * Holds the one registered popup set together with the component that carries it, and looks it up
 * afresh on each use, so callers should ask Get again rather than keep its pointer.
 */
#include "game/core/SharedPopups.hpp"

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"

namespace petnook {
namespace {
struct Registered {
  SharedPopups* popups = nullptr;
  engine::Ref<engine::Component> owner;
};
Registered& registered() {
  static Registered r;
  return r;
}
engine::ResetOnRestart reset("SharedPopups", [] { registered() = {}; });
}  // namespace

SharedPopups* SharedPopups::Get() {
  const Registered& r = registered();
  engine::Component* owner = r.owner.get();
  // The owner is checked before the popups pointer is handed out, since that pointer cannot tell
  // when its object is gone.
  return owner && !owner->gameObject()->IsDestroyed() ? r.popups : nullptr;
}

void SharedPopups::Notify(const std::string& message) {
  if (SharedPopups* p = Get()) p->ShowNotificationPopup(message);
  else engine::Debug::Log("No popups to show \"" + message + "\"");
}

void SharedPopups::CreateIfMissing(const engine::Template& managerTemplate) {
  if (Get() || !managerTemplate) return;
  engine::Debug::Log("NEW MANAGER");
  engine::Instantiate(managerTemplate);
}

void SharedPopups::RegisterAs(engine::Component* owner) { registered() = {this, engine::Ref<engine::Component>(owner)}; }

void SharedPopups::Unregister() {
  // A set that has since been replaced must not clear its successor's registration.
  if (registered().popups == this) registered() = {};
}

}  // namespace petnook

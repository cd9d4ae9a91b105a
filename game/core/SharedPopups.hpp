#pragma once
// The shared popups as the house uses them: a notification, the gift balloon's offer and the back key's
// removal. The popup manager (game/rewards) registers itself here when it wakes, so the core reaches it
// without depending on the rewards module, which builds on the core's balances and controller.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace petnook {

// The four kinds, in the order the back key takes them.
enum class PopupKind { BuyConfirmation, Notification, LevelTooLow, Baloon };

class SharedPopups {
 public:
  virtual ~SharedPopups() = default;

  virtual void ShowNotificationPopup(const std::string& message) = 0;
  virtual void ShowBaloonPopup() = 0;
  // The first kind on screen in the back key's order, or none.
  virtual std::optional<PopupKind> FirstOpenPopup() const = 0;
  // Removes the latest popup of this kind without a sound (the back key plays its own click).
  virtual void RemovePopup(PopupKind kind) = 0;

  // The registered popups; none before the shared manager object exists or once it is being destroyed.
  static SharedPopups* Get();
  // A short message with an OK button, when the popups are there (a scene started on its own has none).
  static void Notify(const std::string& message);
  // Creates the shared manager object from its template when no popups are registered (the main scene's
  // first frame); the object then lives across scene changes.
  static void CreateIfMissing(const engine::Template& managerTemplate);

 protected:
  // `owner` is the component carrying these popups: they count as gone with its object.
  void RegisterAs(engine::Component* owner);
  void Unregister();
};

}  // namespace petnook

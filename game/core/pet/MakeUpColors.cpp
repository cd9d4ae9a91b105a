/*
 * Saves and loads a make-up colour as four separate floats; both directions build the same keys,
 * "lipsr" to "lipsa" for the material "lips", so a changed suffix must change in both.
 */
#include "game/core/pet/MakeUpColors.hpp"

#include "engine/store/settings_store.hpp"
#include "game/core/StoredNumbers.hpp"

namespace petnook::pet {

engine::Color StoredMakeUpColor(const std::string& material) {
  // Each channel falls back to 0 separately.
  auto channel = [&](const char* c) { return stored::Meter((material + c).c_str()).value_or(0); };
  return {channel("r"), channel("g"), channel("b"), channel("a")};
}

void StoreMakeUpColor(const std::string& material, const engine::Color& color) {
  using engine::SettingsStore;
  SettingsStore::SetFloat(material + "r", color.r);
  SettingsStore::SetFloat(material + "g", color.g);
  SettingsStore::SetFloat(material + "b", color.b);
  SettingsStore::SetFloat(material + "a", color.a);
}

}  // namespace petnook::pet

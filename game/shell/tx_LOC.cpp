#include "game/shell/tx_LOC.hpp"

#include <exception>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {

tx_LOC::tx_LOC(std::string key, LabelSetter setter) : STRING(std::move(key)), setLabel(std::move(setter)) {}

void tx_LOC::OnEnable() {
  // Without a language the label keeps the text the scene gave it.
  if (TextManager::setLng) ShowTranslation();
}

void tx_LOC::ShowKey(engine::ui::Text* label, const std::string& key) {
  if (!label) return;
  label->text = key;
  auto* loc = label->GetComponent<tx_LOC>();
  if (!loc) return;
  loc->STRING = key;
  if (TextManager::setLng) loc->ShowTranslation();
}

void tx_LOC::ShowTranslation() {
  const std::string& owner = gameObject()->name;
  // A failing label must not take the screen down with it: it keeps its text.
  try {
    if (setLabel) {
      setLabel(TextManager::GetText(STRING));
    } else if (auto* label = GetComponent<engine::ui::Text>()) {
      label->text = TextManager::GetText(STRING);
      label->resizeTextForBestFit = true;
    } else {
      engine::Debug::Log("tx_LOC on " + owner + ": no text label to show \"" + STRING + "\"");
    }
  } catch (const std::exception& e) {
    engine::Debug::Log("tx_LOC on " + owner + ": " + e.what());
  } catch (...) {
    engine::Debug::Log("tx_LOC on " + owner + ": the label refused the text");
  }
}

}  // namespace petnook

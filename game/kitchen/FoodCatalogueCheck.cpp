/*
 * Runs the kitchen catalogue's parse on waking and turns a CatalogueError into a log line and a
 * stored message.
 */
#include "game/kitchen/FoodCatalogueCheck.hpp"

#include "engine/core/log.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/kitchen/FoodCatalogue.hpp"

namespace petnook {

void FoodCatalogueCheck::Awake() {
  try {
    FoodCatalogue::Parse();
  } catch (const CatalogueError& e) {
    engine::Debug::Log(e.what());
    // An error that is already stored is kept.
    if (JsonParserScript::catalogueError.empty()) JsonParserScript::catalogueError = e.what();
  }
}

}  // namespace petnook

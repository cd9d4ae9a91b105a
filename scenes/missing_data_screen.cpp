/*
 * Checks that two known data files can be found and builds a plain screen that explains the
 * problem when they cannot. The message is put together from the resource roots at the time of the
 * call, then goes both to the log and onto the screen.
 */
#include "scenes/missing_data_screen.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook {

bool GameDataFound() {
  // One of the two files alone is not enough: either one missing gives false.
  return !engine::Resources::FindFile("Items").empty() && !engine::Resources::FindFile("art/loading/background.png").empty();
}

std::string MissingDataMessage() {
  std::string m = "Petnook cannot find its data (the catalogue Items.json and the art/ folder).\n\nIt looked in:\n";
  for (const auto& root : engine::Resources::Roots()) m += "  " + root + "\n";
  m += "\nPoint the game at its data with the folder that holds them (several folders separated by ':'):\n"
       "  PETNOOK_ASSETS=<folder> petnook\nor install the game again.";
  return m;
}

void BuildMissingDataScreen() {
  using namespace build;
  const std::string message = MissingDataMessage();
  engine::Debug::Log(message);
  auto* canvas = Canvas("Canvas");
  // Plain colours only: no picture of the game's can be counted on here.
  ColorPanel(canvas, "Background", engine::Color::Hex(0xFFF1DC), {0, 0, 720, 1280});
  Label(canvas, "Title", "The game's data is missing", {40, 200, 640, 120}, 44, kInk, engine::TextAnchor::MiddleCenter, true);
  auto* text = Label(canvas, "missingData", message, {48, 340, 624, 760}, 28, kInk, engine::TextAnchor::UpperLeft, false);
  // The message grows by a line for each root, so the text may shrink from 28 down to 14 to fit
  // its box.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 14;
  text->resizeTextMaxSize = 28;
}

}  // namespace petnook

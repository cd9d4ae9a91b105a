/*
 * Builds a sliding panel from kit widgets and leaves its behaviour to one SettingsMenuScript.
 * BuildSettingsMenu adds that script to the canvas first, because the helpers for the tabs and
 * pages store the objects they make in its fields and bind its methods to the buttons. The pages
 * share one area below the tabs and start hidden. At run time a tap goes from a button's lambda to
 * a script method, and the script is given function slots in its links for the level and the
 * sounds. No state is kept here beyond layout constants.
 */
#include "scenes/level_up_settings.hpp"

#include <iterator>

#include "engine/ui/input_field.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/shell/TextManager.hpp"
#include "game/uikit/popup_build.hpp"

namespace petnook::level_up_settings {
namespace {
using engine::GameObject;
using engine::TextAnchor;
using namespace build;

// The panel, in reference pixels from its top-left corner. It rests with its tab strip showing and
// rises until its top is 375 px below the top of a 9:16 screen.
constexpr float kPanelW = 720, kPanelH = 1030;
// Offset of the panel's centre from the canvas centre. On a 1280 px high canvas the panel's top is
// at -970 + 515 = -455 and the bottom edge at -640, so 185 px show, which is the tab strip of
// kPagesTop (184) and one pixel more. A change to kPanelH or kPagesTop needs a new value here.
constexpr engine::Vector2 kRestsAt{0, -970};
constexpr float kPagesTop = 184;

engine::ui::Text* heading(GameObject* page, const std::string& text) {
  return Translated(Label(page, "Title", text, {60, 6, 600, 56}, 40, kInk, TextAnchor::MiddleCenter, true));
}

// Every page gets the same rectangle, 720 by 846 px, so two active pages would overlap. Children
// are placed from the page's own top-left corner, not the panel's. Each page starts inactive and
// nothing in the builder shows one.
GameObject* page(GameObject* panel, const std::string& name) {
  GameObject* p = Rect(panel, name, {0, kPagesTop, kPanelW, kPanelH - kPagesTop});
  p->SetActive(false);
  return p;
}

// A kit button with a translated caption on its face.
engine::ui::Button* wordButton(GameObject* parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, Box box, std::function<void()> onClick,
                               engine::Color ink = kWhite) {
  engine::ui::Button* b = Button(parent, name, sprite, box, std::move(onClick));
  Translated(Label(b->gameObject(), "Text", caption, FaceText(box.w, box.h), 28, ink, TextAnchor::MiddleCenter, true));
  return b;
}

// A row with its label and a switch whose "on" face is the field's object.
GameObject* switchRow(GameObject* page, float y, const std::string& label, const std::string& operation,
                      std::function<void()> onClick) {
  GameObject* row = Image(page, "Row", "art/settings/row", {50, y, 620, 82})->gameObject();
  Translated(Label(row, "Label", label, {28, 8, 400, 66}, 30, kInk, TextAnchor::MiddleLeft, true));
  // The button itself is the "off" face. The "on" picture covers it at the same 124 by 72 px, so
  // showing or hiding the returned object is enough to flip the switch.
  auto* sw = Button(row, operation, "art/settings/switch_off", {462, 6, 124, 72}, std::move(onClick));
  auto* on = Picture(sw->gameObject(), "On", "art/settings/switch_on", {0, 0, 124, 72});
  return on->gameObject();
}

// A tap's click, then what the button does.
std::function<void()> clicked(SettingsMenuScript& m, std::function<void()> then) {
  // The lambda holds the script by reference and outlives this call. That works because the script
  // sits on the canvas that also holds the buttons.
  return [&m, then = std::move(then)] {
    m.PlayClickAudio();
    then();
  };
}

void tabs(GameObject* panel, SettingsMenuScript& m) {
  auto* pet = Button(panel, "petIcon", "art/settings/tab_pet", {180, 24, 124, 132},
                     clicked(m, [&m] { m.ShowSettingsMenu(true); }));
  Picture(pet->gameObject(), "Icon", "art/settings/icon_pet", {24, 20, 76, 76});
  // The script gets the tab's own background image, not the "Icon" picture lying on it.
  m.petIcon = pet->GetComponent<engine::ui::Image>();
  auto* gear = Button(panel, "settingsIcon", "art/settings/tab_settings", {416, 24, 124, 132},
                      clicked(m, [&m] { m.ShowSettingsMenu(false); }));
  Picture(gear->gameObject(), "Icon", "art/ui/icon_settings", {24, 20, 76, 76});
  m.settingsIcon = gear->GetComponent<engine::ui::Image>();
  // Bound without clicked(), as the backdrop is, so both ways of closing run the same call and no
  // click is added here.
  m.closeButton = Button(panel, "closeButton", "art/ui/button_close", {604, 30, 96, 104}, [&m] { m.CloseWithOneClick(); })
                      ->gameObject();
}

void petPage(GameObject* panel, SettingsMenuScript& m) {
  GameObject* p = page(panel, "petPanel");
  m.petPanel = p;
  heading(p, "MY PET");
  GameObject* frame = Image(p, "Portrait", "art/ui/panel_inset", {200, 72, 320, 320})->gameObject();
  Picture(frame, "Pet", "art/pet/pet_full", {40, 22, 240, 280});
  GameObject* nameRow = Image(p, "NameRow", "art/settings/row", {50, 414, 620, 96})->gameObject();
  Translated(Label(nameRow, "Label", "NAME", {26, 8, 150, 80}, 26, engine::Color::Hex(0x8A6D5A), TextAnchor::MiddleLeft, true));
  // Left empty here, like levelDisplay below; the script receives the pointer to fill it in.
  m.petNameDisplay = Label(nameRow, "petNameDisplay", "", {170, 8, 330, 80}, 38, kInk, TextAnchor::MiddleLeft, true);
  // Names vary in length while the label stays 330 px wide, so the text may shrink from 38 down to
  // 18.
  m.petNameDisplay->resizeTextForBestFit = true;
  m.petNameDisplay->resizeTextMinSize = 18;
  m.petNameDisplay->resizeTextMaxSize = 38;
  IconButton(nameRow, "ChangePetName", "art/ui/button_orange_round", "art/settings/icon_edit", {518, 6, 84, 90},
             clicked(m, [&m] { m.ChangePetName(); }));
  GameObject* levelRow = Image(p, "LevelRow", "art/settings/row", {50, 530, 620, 96})->gameObject();
  Translated(Label(levelRow, "Label", "LEVEL", {26, 8, 300, 80}, 30, kInk, TextAnchor::MiddleLeft, true));
  GameObject* star = Picture(levelRow, "LevelStar", "art/ui/level_star", {500, -6, 100, 100})->gameObject();
  m.levelDisplay = Label(star, "levelDisplay", "", {10, 26, 80, 56}, 36, kInk, TextAnchor::MiddleCenter, true);
}

// Uses the same rectangle as the pet's page and is built after it, since it has to lie on top. The
// level row ends at 530 + 96 = 626, so the 660 px card hides it whole.
void namePanel(GameObject* panel, SettingsMenuScript& m) {
  GameObject* p = page(panel, "changePetNamePanel");
  m.changePetNamePanel = p;
  // Over the pet's page, which it covers while the player types: down past the level row, whose lower half
  // showed under a shorter card.
  Sliced(p, "Card", "art/ui/panel", {30, 0, 660, 660}, 56, 56, 56, 56);
  Picture(p, "Pet", "art/settings/icon_pet", {300, 50, 120, 120});
  Translated(Label(p, "Title", "CHANGE NAME", {80, 190, 560, 60}, 38, kInk, TextAnchor::MiddleCenter, true));
  auto* box = Sliced(p, "inputFieldText", "art/ui/panel_inset", {100, 270, 520, 100}, 32, 32, 32, 32);
  auto* field = box->gameObject()->AddComponent<engine::ui::InputField>();
  // The limit comes from the script, so the field and the script share one number.
  field->characterLimit = SettingsMenuScript::kLongestPetName;
  auto* text = Label(box->gameObject(), "Text", "", {24, 10, 472, 80}, 40, kInk, TextAnchor::MiddleCenter, true);
  // The longest name of wide letters shrinks to stay in the box, as it does on the name label.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 18;
  text->resizeTextMaxSize = 40;
  auto* hint = Translated(Label(box->gameObject(), "Placeholder", "Enter a new name", {24, 10, 472, 80}, 32,
                                engine::Color::Hex(0xA0978D), TextAnchor::MiddleCenter, false));
  // The typed text and the hint occupy the same box, so the hint stands exactly where the name
  // will appear.
  field->textComponent = text;
  field->placeholder = hint;
  field->caretColor = kInk;
  m.inputFieldText = field;
  wordButton(p, "SetNewPetName", "art/ui/button_green_wide", "SAVE", {240, 470, 240, 100},
             clicked(m, [&m] { m.SetNewPetName(); }));
}

void settingsPage(GameObject* panel, SettingsMenuScript& m) {
  GameObject* p = page(panel, "settingsPanel");
  m.settingsPanel = p;
  heading(p, "SETTINGS");
  // The three switches pass their handlers without clicked(), so no click sound is added to them
  // here.
  m.musicToggle = switchRow(p, 70, "MUSIC", "ChangeMusicState", [&m] { m.ChangeMusicState(); });
  m.effectsToggle = switchRow(p, 160, "SOUND EFFECTS", "ChangeEffectsState", [&m] { m.ChangeEffectsState(); });
  m.notificationToggle = switchRow(p, 250, "NOTIFICATIONS", "ChangeNotificationState", [&m] { m.ChangeNotificationState(); });
  GameObject* language = Image(p, "LanguageRow", "art/settings/row", {50, 340, 620, 82})->gameObject();
  Translated(Label(language, "Label", "LANGUAGE", {28, 8, 300, 66}, 30, kInk, TextAnchor::MiddleLeft, true));
  auto* choose = Button(language, "ShowLanguageMenu", "art/ui/button_blue_wide", {336, 4, 250, 78}, [&m] { m.ShowLanguageMenu(); });
  m.languageDisplay = Label(choose->gameObject(), "languageDisplay", "English", FaceText(250, 78), 28, kWhite,
                            TextAnchor::MiddleCenter, true);
  struct Entry {
    const char* name;
    const char* caption;
    const char* sprite;
    void (SettingsMenuScript::*run)();
    // Entries that name no ink get white captions; the gold and grey buttons ask for the dark one.
    engine::Color ink = kWhite;
  };
  const Entry entries[] = {
      {"ShowTutorial", "TUTORIAL", "art/ui/button_green_wide", &SettingsMenuScript::ShowTutorial},
      {"RateApp", "RATE US", "art/ui/button_gold_wide", &SettingsMenuScript::RateApp, kInk},
      {"ShareApp", "SHARE", "art/ui/button_purple_wide", &SettingsMenuScript::ShareApp},
      {"MoreApps", "MORE GAMES", "art/ui/button_orange_wide", &SettingsMenuScript::MoreApps},
      {"OpenSocialPage", "FOLLOW US", "art/ui/button_pink_wide", &SettingsMenuScript::OpenSocialPage},
      {"OpenPrivacyPolicy", "PRIVACY POLICY", "art/ui/button_grey_wide", &SettingsMenuScript::OpenPrivacyPolicy, kInk},
  };
  // Two to a row.
  for (size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    // The remainder picks the column and the whole division the row: entry 3 lands at x 370, y
    // 528. The last row ends at 620 + 84 = 704. On a 9:16 screen the raised panel shows 1280 - 375
    // - 184 = 721 px of a page, so a fourth row would run off the bottom.
    const Box box{50 + static_cast<float>(i % 2) * 320, 436 + static_cast<float>(i / 2) * 92, 300, 84};
    // The method pointer is copied into the lambda, because the entries array is gone once this
    // function returns.
    wordButton(p, e.name, e.sprite, e.caption, box, clicked(m, [&m, run = e.run] { (m.*run)(); }), e.ink);
  }
}

void languageMenu(GameObject* panel, SettingsMenuScript& m) {
  GameObject* p = page(panel, "languageMenu");
  m.languageMenu = p;
  heading(p, "LANGUAGE");
  // Each language under its own name, as a speaker of it looks for it.
  const auto& languages = TextManager::OfferedLanguages();
  for (size_t i = 0; i < languages.size(); ++i) {
    const std::string id = languages[i].id;
    // Six rows, or twelve languages, fit the 721 px visible on a 9:16 screen: the sixth ends at 80
    // + 520 + 92 = 692. A thirteenth language would start a row ending at 796.
    const Box box{50 + static_cast<float>(i % 2) * 320, 80 + static_cast<float>(i / 2) * 104, 300, 92};
    // The lambda keeps its own copy of the id, which also names the button.
    auto* b = Button(p, id, "art/ui/button_blue_wide", box, clicked(m, [&m, id] { m.ChangeLanguage(id); }));
    Label(b->gameObject(), "Text", languages[i].name, FaceText(box.w, box.h), 30, kWhite, TextAnchor::MiddleCenter, true);
  }
}
}  // namespace

// The scene's closeButton must be set before this call, since its value is copied into the script
// below.
void BuildSettingsMenu(engine::GameObject* canvas, LevelUpSceneScript& scene) {
  // Taps beside the raised panel close it.
  auto* backdrop = ColorPanel(canvas, "closeBg", engine::Color::Hex(0x2E3560, 0.45f), {0, 0, 720, 1280});
  // Replaces the fixed 720 by 1280 box, so the backdrop also covers canvases of other shapes.
  engine::ui::RectTransform::Of(backdrop->gameObject())->Stretch();
  auto* m = canvas->AddComponent<SettingsMenuScript>();
  backdrop->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([m] { m->CloseWithOneClick(); });
  m->closeBg = backdrop->gameObject();
  // Down at first: the backdrop and the panel's close button wait for the panel to be up.
  m->closeBg->SetActive(false);

  auto* sheet = Sliced(canvas, "bottomMenu", "art/settings/sheet", {0, 0, kPanelW, kPanelH}, 60, 60, 60, 20);
  GameObject* panel = sheet->gameObject();
  auto* rt = engine::ui::RectTransform::Of(panel);
  // Moves the reference point from the top-left corner to the centre, which kRestsAt is measured
  // from.
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = kRestsAt;
  m->bottomMenu = panel;
  tabs(panel, *m);
  petPage(panel, *m);
  settingsPage(panel, *m);
  languageMenu(panel, *m);
  namePanel(panel, *m);
  // Has to follow tabs(), which creates this button.
  m->closeButton->SetActive(false);

  m->sceneCloseButton = scene.closeButton;
  // Read on each call, so the menu gets the level of that moment and not the one at build time.
  m->links.currentLevel = [] { return CoinAndLevelManager::currentLevel.level; };
  // The sound bank is looked up on every call; without one, the sound links do nothing.
  m->links.enableMusic = [](bool on) {
    if (AudioManager::Instance) AudioManager::Instance->EnableMusic(on);
  };
  m->links.enableEffects = [](bool on) {
    if (AudioManager::Instance) AudioManager::Instance->EnableEffects(on);
  };
  m->links.playClick = [] {
    if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  };
  m->links.playToggle = [] {
    if (AudioManager::Instance) AudioManager::Instance->PlayToggleSound();
  };
  m->links.tutorialScene = Index(SceneId::Tutorial);
  scene.bottomMenu = panel;
  // GameState reports the menu's panel and page through this pointer, and leaves them out while it
  // is null.
  scene.settingsMenu = m;
}

}  // namespace petnook::level_up_settings

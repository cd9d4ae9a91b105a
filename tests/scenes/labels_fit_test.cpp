// Every translated label of every scene in the game's table, in every shipped language (and in English
// as the scenes are built), laid out at the size it is drawn: the text must stay inside its label, keep
// clear of the rim of the button or panel it is drawn on, and of the buttons beside it (a four-line hint of a
// mini-game's start card once ran into the play button).
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/font.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/SceneId.hpp"
#include "game/kitchen/MixerMenuScript.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/shell/TextManager.hpp"
#include "game/shell/tx_LOC.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using engine::GameObject;
using engine::Rect;

namespace {

// Room left between the text and the edge of the picture under it: the rim of a button or a panel (a 4 px
// outline) and a little air; beside a wide button's half-round ends, more (words 4 px from them touched).
constexpr float kRimX = 6, kRimY = 4, kRoundEndX = 12;
// Air between a text and a button beside it.
constexpr float kGap = 4;

// The shipped translations: "local_de" and the rest (assets/Languages).
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> out;
  for (const std::string& root : engine::Resources::Roots()) {
    const std::filesystem::path dir = std::filesystem::path(root) / "Languages";
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Where the label draws its text, in its own rectangle's space: the laid-out lines placed by alignment.
Rect TextBoxIn(const engine::ui::Text& label, const Rect& r) {
  const engine::TextStyle style = label.StyleFor(r.size());
  const engine::TextLayout layout = engine::LayoutText(label.text, style, style.wrap ? r.width : 0);
  const int row = static_cast<int>(style.alignment) / 3, col = static_cast<int>(style.alignment) % 3;
  float x = r.x;
  if (col == 1) x = r.x + (r.width - layout.width) / 2;
  if (col == 2) x = r.xMax() - layout.width;
  float top = r.yMax();
  if (row == 1) top = r.y + r.height / 2 + layout.height / 2;
  if (row == 2) top = r.y + layout.height;
  return {x, top - layout.height, layout.width, layout.height};
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kRound = 0.5f;  // a text laid out to the pixel
  return inner.x >= outer.x - kRound && inner.y >= outer.y - kRound && inner.xMax() <= outer.xMax() + kRound &&
         inner.yMax() <= outer.yMax() + kRound;
}

// A rectangle of the label's space in an ancestor's space, as laid out (a screen's pop-in scale aside).
Rect InAncestor(const engine::ui::RectTransform* rt, const engine::ui::RectTransform* ancestor, Rect r) {
  for (const engine::ui::RectTransform* t = rt; t && t != ancestor; t = t->parentRect()) {
    const engine::ui::RectTransform* p = t->parentRect();
    if (!p) break;
    const engine::Vector2 pivotAt = t->AnchorReference(p->rect()) + t->anchoredPosition;
    r.x += pivotAt.x;
    r.y += pivotAt.y;
  }
  return r;
}

class LabelsFitTest : public petnook::testing::HouseTest {
 protected:
  // Every label marked for translation in the loaded scenes, the hidden ones too.
  static std::vector<tx_LOC*> TranslatedLabels() {
    std::vector<tx_LOC*> labels;
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
      for (int i = 0; i < s->rootCount(); ++i)
        for (tx_LOC* loc : s->GetRoot(i)->GetComponentsInChildren<tx_LOC>(true)) labels.push_back(loc);
    return labels;
  }

  // Loads every scene of the game's table in turn, and the house's level-up popup (made only when a level
  // comes), and hands each screen's name to `visit` while it is up.
  void ForEachScreen(const std::function<void(const std::string& screen)>& visit) {
    for (int id = 0; id <= Index(SceneId::MakeUp); ++id) {
      if (!engine::SceneManager::IsRegistered(id) || id == Index(SceneId::Loading)) continue;
      engine::SceneManager::LoadScene(id);
      harness->Frames(2);
      visit(engine::SceneManager::GetActiveScene()->name());
      if (id == Index(SceneId::Main)) {
        LevelManagerScript::_StaticLVLPOPUP(5);
        harness->Frames(2);
        visit("level-up popup");
      }
    }
  }

  // Shows every translated label of the loaded scene as it is when its screen opens (its hidden parents
  // shown for the moment, so its translation and best fit come on as in the game) and checks it.
  std::string Check(const std::string& where) {
    std::ostringstream out;
    const std::vector<tx_LOC*> labels = TranslatedLabels();
    for (tx_LOC* loc : labels) {
      std::vector<GameObject*> hidden;
      for (engine::Transform* t = loc->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) hidden.push_back(t->gameObject());
      for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) (*it)->SetActive(true);
      out << Judge(*loc, where);
      for (GameObject* go : hidden) go->SetActive(false);
    }
    ++checkedScreens;
    checkedLabels += static_cast<int>(labels.size());
    return out.str();
  }

  static std::string Judge(const tx_LOC& loc, const std::string& where) {
    const auto* label = loc.GetComponent<engine::ui::Text>();
    const auto* rt = engine::ui::RectTransform::Of(loc.gameObject());
    if (!label || !rt || label->text.empty()) return {};
    const Rect r = rt->rect();
    const Rect text = TextBoxIn(*label, r);
    std::ostringstream out;
    const std::string name = where + ": \"" + label->text + "\" (" + loc.gameObject()->name + " on " +
                             (rt->parentRect() ? rt->parentRect()->gameObject()->name : "-") + ", size " +
                             std::to_string(label->DisplayedFontSize(r.size())) + ")";
    if (!Inside(text, r))
      out << name << " overflows its label: text " << text.width << " x " << text.height << " in " << r.width
          << " x " << r.height << "\n";
    // The nearest picture under the label (itself excluded): the text keeps clear of its rim.
    for (const engine::ui::RectTransform* up = rt->parentRect(); up; up = up->parentRect()) {
      const auto* g = up->gameObject()->GetComponent<engine::ui::Graphic>();
      if (!g || dynamic_cast<const engine::ui::Text*>(g)) continue;
      const Rect face = up->rect();
      // A wide button's ends are half circles: beside them a text needs more room than beside a straight rim.
      const auto* img = dynamic_cast<const engine::ui::Image*>(g);
      const float rimX = img && img->sprite && img->sprite->name.ends_with("_wide") ? kRoundEndX : kRimX;
      const Rect clear{face.x + rimX, face.y + kRimY, face.width - 2 * rimX, face.height - 2 * kRimY};
      if (!Inside(InAncestor(rt, up, text), clear)) out << name << " touches the rim of " << up->gameObject()->name << "\n";
      break;
    }
    // The buttons beside it (its parent's other children and theirs): the text keeps clear of them.
    if (const engine::ui::RectTransform* parent = rt->parentRect()) {
      const Rect mine = InAncestor(rt, parent, text);
      const Rect near{mine.x - kGap, mine.y - kGap, mine.width + 2 * kGap, mine.height + 2 * kGap};
      for (const auto* b : parent->gameObject()->GetComponentsInChildren<engine::ui::Button>()) {
        if (loc.transform()->IsChildOf(b->transform())) continue;
        const auto* brt = engine::ui::RectTransform::Of(b->gameObject());
        if (near.Overlaps(InAncestor(brt, parent, brt->rect()))) out << name << " touches the button " << b->gameObject()->name << "\n";
      }
    }
    return out.str();
  }

  int checkedScreens = 0, checkedLabels = 0;
};

TEST_F(LabelsFitTest, EveryTranslatedLabelFitsInEveryLanguage) {
  const std::vector<std::string> languages = ShippedLanguages();
  ASSERT_GE(languages.size(), 6u);
  StartHouse();  // the scene table and the catalogue
  std::vector<std::string> all{""};  // English as the scenes are built, before any language is chosen
  all.insert(all.end(), languages.begin(), languages.end());
  std::string problems;
  for (const std::string& language : all) {
    if (language.empty()) TextManager::Reset();
    else ASSERT_TRUE(TextManager::LoadLanguage(language)) << language;
    TextManager::setLng = !language.empty();
    ForEachScreen([&](const std::string& screen) {
      problems += Check((language.empty() ? "English" : language) + ", " + screen);
    });
  }
  EXPECT_GT(checkedLabels, 100);
  EXPECT_EQ(problems, "");
}

// Every text a label is marked to translate has an entry in every language file, and every file has the
// entries of local_en (the list of every text), each with a translation: a missing one shows English.
TEST_F(LabelsFitTest, EveryTranslatedTextIsInEveryLanguage) {
  StartHouse();
  TextManager::Reset();
  std::map<std::string, std::string> texts;  // each text and the first screen it was seen on
  ForEachScreen([&](const std::string& screen) {
    for (const tx_LOC* loc : TranslatedLabels())
      if (!loc->STRING.empty()) texts.emplace(loc->STRING, screen);
  });
  // Words a banner picks while the game runs.
  for (const char* word : KnifeMainScript::kLevelUpTexts) texts.emplace(word, "KnifeHit, level banner");
  // The notifications the shops, the mixer and the videos share.
  for (const char* message : {PopUpManagerScript::kNotEnoughGems, PopUpManagerScript::kNotEnoughCoins,
                              PopUpManagerScript::kVideoFailed, MixerMenuScript::kNotEnoughCoins})
    texts.emplace(message, "notification");
  // The names of what the shops sell, shown in the browsers, the buy popups and the level-up popup.
  for (int i = 0; i < JsonParserScript::kListCount; ++i)
    for (const Item& item : JsonParserScript::List(i)) texts.emplace(item.name, "furnishing");
  ASSERT_TRUE(WardrobeCatalogue::Load());
  for (const auto& list : WardrobeCatalogue::Lists())
    for (const TextureAsset& asset : list) texts.emplace(asset.Name, "wardrobe");
  ASSERT_GT(texts.size(), 100u);

  ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
  const TextManager::Table english = *TextManager::textTable;
  std::string problems;
  for (const std::string& language : ShippedLanguages()) {
    ASSERT_TRUE(TextManager::LoadLanguage(language)) << language << " stops loading (the log names the line)";
    const TextManager::Table& table = *TextManager::textTable;
    std::string missing;
    for (const auto& [text, screen] : texts)
      if (!table.contains(text)) missing += "  \"" + text + "\" (" + screen + ")\n";
    for (const auto& [text, translation] : english)
      if (!table.contains(text) && !texts.contains(text)) missing += "  \"" + text + "\" (in local_en)\n";
    for (const auto& [text, translation] : table) {
      if (!english.contains(text)) missing += "  \"" + text + "\" is not in local_en\n";
      if (translation.empty()) missing += "  \"" + text + "\" has no translation\n";
      if (language == "local_en" && translation != text) missing += "  \"" + text + "\" is not itself in English\n";
    }
    if (!missing.empty()) problems += language + ":\n" + missing;
  }
  EXPECT_TRUE(problems.empty()) << problems;
}

// A notification shows its message in the chosen language; one without an entry (a damaged file's details)
// shows as it came.
TEST_F(LabelsFitTest, ANotificationSpeaksTheChosenLanguage) {
  ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
  TextManager::setLng = true;
  StartHouse();
  ASSERT_NE(PopUpManagerScript::Instance, nullptr);
  const std::string translation = TextManager::GetText(PopUpManagerScript::kNotEnoughCoins);
  ASSERT_NE(translation, PopUpManagerScript::kNotEnoughCoins);
  for (const auto& [message, shown] : std::vector<std::pair<std::string, std::string>>{
           {PopUpManagerScript::kNotEnoughCoins, translation}, {"The wardrobe cannot open: x", "The wardrobe cannot open: x"}}) {
    PopUpManagerScript::Instance->ShowNotificationPopup(message);
    harness->Frames(2);
    GameObject* popup = PopUpManagerScript::Instance->newNotificationPopup.get();
    ASSERT_NE(popup, nullptr);
    const auto* refs = popup->GetComponent<PopupReferences>();
    ASSERT_TRUE(refs && refs->firstText);
    EXPECT_EQ(refs->firstText->text, shown);
    PopUpManagerScript::Instance->CloseNotificationPoup();
    harness->Frames(30);
  }
}

// The rating prompt speaks the chosen language, every line of it.
TEST_F(LabelsFitTest, TheRatingPromptIsTranslated) {
  for (const std::string& language : ShippedLanguages()) {
    if (language == "local_en") continue;
    SCOPED_TRACE(language);
    engine::SettingsStore::SetInt("numberOfStarts", 2);  // the prompt comes up at this start
    ASSERT_TRUE(TextManager::LoadLanguage(language));
    TextManager::setLng = true;
    StartHouse();
    GameObject* prompt = Find("rateMenu");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy());
    int lines = 0;
    for (auto* label : prompt->GetComponentsInChildren<engine::ui::Text>(true)) {
      const auto* loc = label->GetComponent<tx_LOC>();
      ASSERT_NE(loc, nullptr) << "\"" << label->text << "\" is not marked for translation";
      EXPECT_NE(label->text, loc->STRING) << "still English";
      ++lines;
    }
    EXPECT_EQ(lines, 4);
    harness->Restart(true);
  }
}

}  // namespace

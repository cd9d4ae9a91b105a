/*
 * Checks when a label takes its translation and what happens when it cannot. A tx_LOC component
 * holds a key; when its object becomes active it looks the key up in the language last set through
 * TextManager and passes the text to a setter, or to the Text component on the same object.
 * FakeLabel records what the setter received, so a test can compare the label before and after
 * activation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/TextManager.hpp"
#include "game/shell/tx_LOC.hpp"
#include "tests/game/shell/language_fixture.hpp"

using petnook::TextManager;
using petnook::tx_LOC;

namespace {

// Stands in for a text label: what it shows and whether it sizes its text to fit.
struct FakeLabel {
  std::string text;
  bool bestFit = false;
  // The setter keeps a pointer to this label, so the label must stay in place while the component
  // can still call it. bestFit turns true only here, which also shows whether the setter ran.
  tx_LOC::LabelSetter setter() {
    return [this](const std::string& t) {
      text = t;
      bestFit = true;
    };
  }
};

class LabelLocalisation : public LanguageScene {
 protected:
  void SetUp() override {
    LanguageScene::SetUp();
    Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n");
    Write("local_fr", "msgid \"MEALS\"\nmsgstr \"Repas\"\n\n");
  }
  // A label object made inactive, as scene builders make menus that open later.
  engine::GameObject* MakeLabel(const std::string& key, FakeLabel& label) {
    auto* go = engine::GameObject::Create("Label");
    // Must come before AddComponent: on an active object the component acts as soon as it is
    // added, before the test has set its scene text.
    go->SetActive(false);
    go->AddComponent<tx_LOC>(key, label.setter());
    label.text = key;
    return go;
  }
};

TEST_F(LabelLocalisation, WithoutLanguageLabelKeepsSceneText) {
  FakeLabel label;
  engine::GameObject* go = MakeLabel("MEALS", label);
  // Differs from the key, so writing the bare key "MEALS" to the label would be noticed.
  label.text = "Meals";
  go->SetActive(true);
  EXPECT_EQ(label.text, "Meals");
  EXPECT_FALSE(label.bestFit);
}

TEST_F(LabelLocalisation, ActivationShowsTranslationWithBestFit) {
  TextManager::SetLanguage("local_de");
  FakeLabel meals, unknown;
  engine::GameObject* a = MakeLabel("MEALS", meals);
  // Neither language file has "PLAY", so the label goes on showing its key.
  engine::GameObject* b = MakeLabel("PLAY", unknown);
  a->SetActive(true);
  b->SetActive(true);
  EXPECT_EQ(meals.text, "Mahlzeiten");
  EXPECT_TRUE(meals.bestFit);
  EXPECT_EQ(unknown.text, "PLAY");
}

TEST_F(LabelLocalisation, ShownLabelChangesOnlyWhenNextActivated) {
  TextManager::SetLanguage("local_de");
  FakeLabel label;
  engine::GameObject* go = MakeLabel("MEALS", label);
  go->SetActive(true);
  TextManager::SetLanguage("local_fr");
  // Running frames shows that the component does not poll for a language change; the off and on
  // below is what brings "Repas".
  harness->Frames(2);
  EXPECT_EQ(label.text, "Mahlzeiten");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label.text, "Repas");
}

TEST_F(LabelLocalisation, UiTextOnTheObjectIsUsedWhenNoSetterWired) {
  TextManager::SetLanguage("local_de");
  auto* go = engine::GameObject::CreateWith<engine::ui::RectTransform>("DrinksLabel");
  go->SetActive(false);
  auto* text = go->AddComponent<engine::ui::Text>();
  text->text = "DRINKS";
  go->AddComponent<tx_LOC>("DRINKS");
  go->SetActive(true);
  EXPECT_EQ(text->text, "Getränke");
  EXPECT_TRUE(text->resizeTextForBestFit);
}

TEST_F(LabelLocalisation, FailuresAreLoggedAndTextKept) {
  TextManager::SetLanguage("local_de");
  auto* bare = engine::GameObject::Create("BareLabel");
  // The object is active and has neither setter nor Text, so the failure is logged during this
  // call.
  bare->AddComponent<tx_LOC>("MEALS");
  EXPECT_TRUE(engine::Debug::Contains("tx_LOC on BareLabel: no text label"));

  auto* broken = engine::GameObject::Create("BrokenLabel");
  // The exception must end inside the component, its message going to the log; if it escaped
  // AddComponent the test would fail here.
  broken->AddComponent<tx_LOC>("MEALS", [](const std::string&) { throw std::runtime_error("font missing"); });
  EXPECT_TRUE(engine::Debug::Contains("tx_LOC on BrokenLabel: font missing"));
}

}  // namespace

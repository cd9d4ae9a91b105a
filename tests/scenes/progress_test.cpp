// Experience, levels and the stored start time in the real house: one ledger however the grants overlap,
// the top of the level table as a cap, and a start that keeps the player's progress whatever form the
// stored time has.
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/SceneId.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using petnook::testing::HouseTest;
using engine::SettingsStore;
using M = CoinAndLevelManager;

namespace {

class ProgressTest : public HouseTest {
 protected:
  void StartAt(int level, int xp) {
    SettingsStore::SetInt("level", level);
    SettingsStore::SetInt("xp", xp);
    StartHouse();
  }
  // Long enough for any bar animation of these tests to end (a full bar takes 10 s).
  void AnimationsEnd() { harness->Seconds(40); }
  static std::string XpLabel() { return engine::GameObject::Find("xpDisplay")->GetComponent<engine::ui::Text>()->text; }
  static std::string LevelLabel() {
    return engine::GameObject::Find("levelDisplay")->GetComponent<engine::ui::Text>()->text;
  }
  // The last playable level: the table's last row only gives the requirement beyond it.
  static int Top() {
    JsonParserScript::ParseData();
    return static_cast<int>(JsonParserScript::levels.size()) - 2;
  }
  static int RequiredAt(int level) { return JsonParserScript::levels.at(static_cast<size_t>(level + 1)).xpRequired; }
};

// Three potions a few seconds apart at level 1 (91 points each, 142 to level 2): one level-up, paid once,
// and 40 + 91 = 131 points into level 2, whatever the bar was doing when each came.
TEST_F(ProgressTest, OverlappingGrantsAreOneLedger) {
  StartAt(1, 0);
  const int coins = M::totalCoins, gems = M::totalGems;
  const Level two = JsonParserScript::levels.at(2);
  for (int i = 0; i < 3; ++i) {
    l->XpChange(91);
    harness->Seconds(2);
  }
  AnimationsEnd();
  EXPECT_EQ(M::currentLevel.level, 2);
  EXPECT_EQ(M::xp, 131);
  EXPECT_EQ(M::totalCoins, coins + two.coinBonus);
  EXPECT_EQ(M::totalGems, gems + two.gemBonus);
  EXPECT_EQ(engine::Debug::Count("LEVELING UP from 1 to 2"), 1);
  EXPECT_EQ(SettingsStore::GetInt("level"), 2);
  EXPECT_EQ(SettingsStore::GetInt("xp"), 131);
  EXPECT_EQ(XpLabel(), "131/" + std::to_string(RequiredAt(2)));
  EXPECT_EQ(LevelLabel(), "2");
}

// Points granted while the bar still fills are in the store at once: leaving for the hub or quitting
// right away keeps them, and a level-up is stored with its bonus before the bar gets there.
TEST_F(ProgressTest, GrantsAreStoredBeforeTheBarShowsThem) {
  StartAt(1, 100);
  l->XpChange(30);
  EXPECT_EQ(SettingsStore::GetInt("xp"), 130);
  l->ShowMiniGamesMenu();
  harness->Frames(3);
  ASSERT_NE(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main));
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  harness->Frames(2);
  EXPECT_EQ(M::xp, 130);

  l = LevelManagerScript::Instance;
  l->XpChange(20);  // 150 of 142: level 2 at once
  EXPECT_EQ(SettingsStore::GetInt("level"), 2);
  EXPECT_EQ(Durable("level"), 2);
  const int carried = M::xp;
  harness->Restart(false);  // a crash before the bar has moved
  StartHouse();
  EXPECT_EQ(M::currentLevel.level, 2);
  EXPECT_EQ(M::xp, carried);
}

// The label shows the points the game holds, not the fill rounded up: 194 points at level 1 carry 53
// (single precision), and 53/190 is what the bar ends on.
TEST_F(ProgressTest, TheLabelShowsTheHeldPointsAfterACarry) {
  StartAt(1, 0);
  l->XpChange(194);
  AnimationsEnd();
  ASSERT_EQ(M::currentLevel.level, 2);
  EXPECT_EQ(XpLabel(), std::to_string(M::xp) + "/" + std::to_string(RequiredAt(2)));
  EXPECT_EQ(M::xp, 53);
}

// The last playable level is a cap: reaching it pays its bonus; beyond it nothing rises, nothing throws,
// the bar shows full and memory and store agree.
TEST_F(ProgressTest, TheTopLevelIsACap) {
  ASSERT_GT(Top(), 2);
  StartAt(Top() - 1, 0);
  const int coins = M::totalCoins;
  l->XpChange(RequiredAt(Top() - 1) + 10);
  AnimationsEnd();
  ASSERT_EQ(M::currentLevel.level, Top());
  EXPECT_EQ(M::totalCoins, coins + JsonParserScript::levels.at(static_cast<size_t>(Top())).coinBonus);
  for (int i = 0; i < 3; ++i) {
    l->XpChange(RequiredAt(Top()) * 2);
    AnimationsEnd();
  }
  EXPECT_EQ(M::currentLevel.level, Top());
  EXPECT_EQ(SettingsStore::GetInt("level"), Top());
  EXPECT_EQ(M::totalCoins, coins + JsonParserScript::levels.at(static_cast<size_t>(Top())).coinBonus);
  EXPECT_FLOAT_EQ(l->xpBarFill(), 1.0f);
  EXPECT_EQ(XpLabel(), std::to_string(RequiredAt(Top())) + "/" + std::to_string(RequiredAt(Top())));
}

// A stored level the table doesn't hold starts the house at the nearest end of the table, with one line.
TEST_F(ProgressTest, AStoredLevelBeyondTheTableIsTakenAsTheTop) {
  struct Case {
    int stored, taken;
  };
  // The table's last row is there only for the top level's requirement.
  for (const Case& c : {Case{1000, Top()}, Case{Top() + 1, Top()}, Case{0, 1}, Case{-3, 1}}) {
    SCOPED_TRACE(c.stored);
    engine::Debug::ClearLines();
    StartAt(c.stored, 5);
    EXPECT_EQ(M::currentLevel.level, c.taken);
    EXPECT_EQ(LevelLabel(), std::to_string(c.taken));
    EXPECT_EQ(engine::Debug::Count("Stored level " + std::to_string(c.stored) +
                                   " is outside the level table; taken as " + std::to_string(c.taken)),
              1);
  }
}

// Only an absent or empty "lastStart" is a first start: a number or unreadable text keeps the progress.
TEST_F(ProgressTest, AnUnreadableLastStartKeepsTheProgress) {
  struct Case {
    const char* name;
    void (*store)();
  };
  const Case cases[] = {
      {"integer", [] { SettingsStore::SetInt("lastStart", 638000000); }},
      {"float", [] { SettingsStore::SetFloat("lastStart", 1.5f); }},
      {"text", [] { SettingsStore::SetString("lastStart", "yesterday"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore::SetInt("coins", 900);
    SettingsStore::SetInt("gems", 33);
    c.store();
    StartAt(7, 12);
    EXPECT_FALSE(LevelManagerScript::firstStartEver);
    EXPECT_EQ(M::currentLevel.level, 7);
    EXPECT_EQ(M::xp, 12);
    EXPECT_EQ(M::totalCoins, 900);
    EXPECT_EQ(M::totalGems, 33);
    // The next tick writes a readable time again.
    harness->Seconds(1.5);
    EXPECT_TRUE(S_TimeManager::ReadStoredDate("lastStart").has_value());
  }
}

}  // namespace

// The back key over the prompts and offers: the rating prompt, the popups in their order (buy
// confirmation, notification, level-too-low, balloon), then the wheel and potion panels, then the exit menu.
#include "game/core/AudioManager.hpp"
#include "tests/game/prompts/prompts_fixture.hpp"

using namespace petnook;
using petnook::testing::PromptsTest;

namespace {

// Presses the back key through the harness and reads which of the four popups exist, so a test can
// check after each press that one thing closed and the rest stayed.
class BackKeyTest : public PromptsTest {
 protected:
  // A frame follows the press, so the checks see the state the game settles into.
  void Back() {
    harness->Back();
    harness->Frames(1);
  }
  // The defaulted comparison covers all four flags at once, so a popup that closes too early fails
  // just like one that stays open.
  struct Open {
    bool buy, notification, levelTooLow, baloon;
    bool operator==(const Open&) const = default;
  };
  Open OpenPopups() const {
    PopUpManagerScript* m = Popups();
    return {m->newAdaptLookShopPopup.get() != nullptr, m->newNotificationPopup.get() != nullptr,
            m->newlevleNotHightEnoughPopup.get() != nullptr, m->newBaloonPopup.get() != nullptr};
  }
};

TEST_F(BackKeyTest, PopupsCloseInTheirOrderTheBalloonsLastWithTheEffectsBack) {
  engine::SettingsStore::SetInt("askedForPremission", 1);
  StartHouse();
  PopUpManagerScript* m = Popups();
  ASSERT_NE(m, nullptr);
  // The popups are opened in the reverse of the order in which they must close.
  m->ShowBaloonPopup();
  m->ShowLevelNotHighEnoughToBuy("Lamp", "5", 30, true);
  m->ShowNotificationPopup("Hello");
  m->ShowAdaptLookShopPopup("Sofa", "120", false);
  // Muted by hand while the balloon is up; by the fourth press, which closes the balloon, the
  // sound must be back.
  AudioManager::Instance->effectsAsrc->mute = true;
  harness->Frames(1);

  // Entry i is the state after press i + 1: the first press removes only the buy confirmation, the
  // fourth leaves nothing open.
  const Open after[] = {{false, true, true, true}, {false, false, true, true}, {false, false, false, true},
                        {false, false, false, false}};
  for (size_t i = 0; i < std::size(after); ++i) {
    SCOPED_TRACE("back " + std::to_string(i + 1));
    Back();
    EXPECT_TRUE(OpenPopups() == after[i]);
    EXPECT_FALSE(Shown("exitMenu"));
  }
  EXPECT_FALSE(AudioManager::Instance->effectsAsrc->mute);
  Back();
  EXPECT_TRUE(Shown("exitMenu")) << "nothing left to close";
}

TEST_F(BackKeyTest, TheRatingPromptGoesBeforeThePopupsAndThePanelsAfterThem) {
  // With this count of starts the house opens with the rating prompt up, as the assertion below
  // confirms.
  engine::SettingsStore::SetInt("numberOfStarts", 2);
  engine::SettingsStore::SetInt("askedForPremission", 1);
  StartHouse();
  ASSERT_TRUE(Shown("rateMenu"));
  Click("DontRate");
  l->rateMenu->SetActive(true);  // up again, with a popup and both panels under it
  l->ShowUsePotionPanel(3);
  l->ShowSpinMenu();
  Popups()->ShowNotificationPopup("Hello");
  harness->Frames(1);

  // Five presses peel off one layer each: rating prompt, notification, wheel, potion panel, and
  // then the exit menu appears. Checking the next layer after a press shows that it didn't close
  // two.
  Back();
  EXPECT_FALSE(Shown("rateMenu"));
  EXPECT_NE(Popups()->newNotificationPopup.get(), nullptr);
  Back();
  EXPECT_EQ(Popups()->newNotificationPopup.get(), nullptr);
  EXPECT_NE(l->newSpinMenu.get(), nullptr);
  Back();
  EXPECT_EQ(l->newSpinMenu.get(), nullptr);
  EXPECT_TRUE(l->PetShown()) << "the wheel hid the pet; closing it shows the pet again";
  EXPECT_NE(l->newPotionMenu.get(), nullptr);
  Back();
  EXPECT_EQ(l->newPotionMenu.get(), nullptr);
  EXPECT_FALSE(Shown("exitMenu"));
  Back();
  EXPECT_TRUE(Shown("exitMenu"));
}

}  // namespace

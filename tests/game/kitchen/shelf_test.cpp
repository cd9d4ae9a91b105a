// The shelf of plates: three plates show the first owned foods; the arrows turn it by one plate with a
// six-frame slide, wrapping around the owned foods.
#include "tests/game/kitchen/kitchen_fixture.hpp"

using namespace petnook;
using petnook::testing::KitchenTest;

namespace {
// Tests set the stock with OwnFruits, turn the shelf and read it back from the scene with OnShelf.
class ShelfTest : public KitchenTest {
 protected:
  // The foods on the shown plates, in row order.
  std::vector<std::string> OnShelf() const {
    std::vector<std::string> names;
    // Walks the row's children rather than shop->plates, because the plates swap roles as the
    // shelf turns. Hidden plates and children whose name yields no index are skipped; the index
    // points into ownedFood.
    auto* row = shop->plateHolder->transform();
    for (int i = 0; i < row->childCount(); ++i) {
      engine::GameObject* plate = row->GetChild(i)->gameObject();
      const int index = EatableFoodScript::IndexOf(plate->name);
      if (plate->activeSelf() && index >= 0) names.push_back(KitchenShopScript::ownedFood[static_cast<size_t>(index)]->Name);
    }
    return names;
  }
  void OwnFruits(int count) {
    // Sets all six fruits, so those from count on drop to zero: OwnFruits(4) leaves Apple, Banana,
    // Strawberry and Pear.
    for (int i = 0; i < 6; ++i) shop->fruits[static_cast<size_t>(i)].itemsOwned = i < count ? 1 : 0;
    shop->SaveBoughtFood();
    shop->UpdatePlateDisplays();
    harness->Frames(1);
  }
};
}  // namespace

TEST(ShelfWrap, ClampAndModifWrapsBothWays) {
  struct Case {
    int x, max;
    bool inc;
    int expected;
  };
  // max is the number of foods, so with 4 of them 3 going up becomes 0, and 0 going down becomes
  // 3.
  for (const Case& c : {Case{0, 4, true, 1}, Case{3, 4, true, 0}, Case{0, 4, false, 3}, Case{2, 4, false, 1}})
    EXPECT_EQ(KitchenShopScript::ClampAndModifDisplayedItemsValues(c.x, c.max, c.inc), c.expected) << c.x << c.inc;
}

TEST_F(ShelfTest, AnEmptyShelfOffersTheShopAndThreeFoodsLeaveTheArrowsOff) {
  StartKitchen();
  EXPECT_TRUE(shop->plusButton->gameObject()->activeInHierarchy());
  Click("plusButton");
  EXPECT_TRUE(shop->ShopShown());
  shop->CloseSpecificCategoryDisplay();
  OwnFruits(3);
  EXPECT_FALSE(shop->plusButton->gameObject()->activeInHierarchy());
  EXPECT_EQ(OnShelf(), (std::vector<std::string>{"Apple", "Banana", "Strawberry"}));
  EXPECT_FALSE(shop->nextButton->interactable);
  EXPECT_FALSE(shop->prevButton->interactable);
  EXPECT_FALSE(shop->plates[3]->activeSelf()) << "the spare waits";
}

TEST_F(ShelfTest, NextSlidesThePlatesInSixFramesAndWrapsAroundTheFoods) {
  StartKitchen();
  OwnFruits(4);
  ASSERT_TRUE(shop->nextButton->interactable);
  Click("NextPlate");
  EXPECT_FALSE(shop->canClick);
  EXPECT_EQ(OnShelf().size(), 4u) << "while it slides the spare shows too";
  harness->Frames(8);
  EXPECT_TRUE(shop->canClick);
  EXPECT_EQ(OnShelf(), (std::vector<std::string>{"Banana", "Strawberry", "Pear"}));
  Click("NextPlate");
  harness->Frames(8);
  EXPECT_EQ(OnShelf(), (std::vector<std::string>{"Strawberry", "Pear", "Apple"}));
  // The entries are indices into ownedFood. Two turns take {0, 1, 2} to {1, 2, 3} and then to {2,
  // 3, 0}, where 0 is Apple again.
  EXPECT_EQ(shop->displayedItemOnPos, (std::array<int, 3>{2, 3, 0}));
  Click("PreviousPlate");
  harness->Frames(8);
  EXPECT_EQ(OnShelf(), (std::vector<std::string>{"Banana", "Strawberry", "Pear"}));
  for (engine::GameObject* p : shop->plates)
    if (p->activeSelf()) {
      EXPECT_EQ(engine::ui::RectTransform::Of(p)->sizeDelta, (engine::Vector2{120, 120}));
    }
}

TEST_F(ShelfTest, ThePlateAnimationShrinksOneAndGrowsTheOtherFrameByFrame) {
  StartKitchen();
  OwnFruits(5);
  engine::GameObject* outgoing = shop->plates[0];
  engine::GameObject* incoming = shop->plates[3];
  // Called directly, so the first sample is taken before another frame runs: the first step is
  // already applied, giving 125 and 20. Then the outgoing plate loses 25 and the incoming one
  // gains 20 a frame, reaching 0 and 120 on the sixth sample; the seventh shows that they stay
  // there.
  shop->NextPlate();
  std::vector<float> out, in;
  for (int f = 0; f < 7; ++f) {
    out.push_back(engine::ui::RectTransform::Of(outgoing)->sizeDelta.x);
    in.push_back(engine::ui::RectTransform::Of(incoming)->sizeDelta.x);
    harness->Frames(1);
  }
  EXPECT_EQ(out, (std::vector<float>{125, 100, 75, 50, 25, 0, 0}));
  EXPECT_EQ(in, (std::vector<float>{20, 40, 60, 80, 100, 120, 120}));
  EXPECT_FALSE(outgoing->activeSelf());
  // Clicks while it slides are ignored.
  shop->NextPlate();
  shop->NextPlate();
  harness->Frames(8);
  // The slide above left {1, 2, 3}, and only one of the two calls counts. Had both counted, this
  // would be {3, 4, 0}.
  EXPECT_EQ(shop->displayedItemOnPos, (std::array<int, 3>{2, 3, 4}));
}

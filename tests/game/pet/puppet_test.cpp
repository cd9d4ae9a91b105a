#include "engine/anim/animator_controller.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

TEST_F(PetTest, EveryControllerBindsToThePuppetWithoutMistakes) {
  for (const std::string& c : {rig.defaultController, rig.bedroomController, rig.showerController,
                               rig.recordingController, rig.tutorialController}) {
    rig.animator->SetController(c);
    harness->Frames(2);
    ASSERT_TRUE(rig.animator->controller());
    EXPECT_TRUE(rig.animator->controller()->errors().empty())
        << c << ": " << rig.animator->controller()->errors().front();
  }
}

}  // namespace
}  // namespace petnook::testing

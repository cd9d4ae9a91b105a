#pragma once
// Getting a scene loaded in the background ready to draw: the pictures it shows on its first frame (those
// of its world sprites and interface images on objects that start active) are decoded and sent to the
// GPU a few at a time, one frame's budget each frame, before the scene is activated. Objects that start
// inactive but that the scene shows as soon as it starts (the room it opens in) are named in `shownAtStart`:
// they count as active, what is inactive under them does not.
//
//   auto load = engine::SceneManager::LoadSceneAsync(1);
//   load->prepare = engine::ui::PrepareShownPictures(0.010, {"livingRoom", "livingRoomMenu"});
//
// Without a renderer (headless runs) there is nothing to prepare and the scene activates as it would.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

std::function<bool(Scene&)> PrepareShownPictures(double secondsPerFrame = 0.010,
                                                 std::vector<std::string> shownAtStart = {});

}  // namespace engine::ui

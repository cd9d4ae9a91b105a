#pragma once
// Getting a scene loaded in the background ready to draw, a frame's budget at a time, so that no frame
// stalls on decoding pictures and sending them to the GPU:
// - before it is activated (`AsyncOperation::prepare`): the pictures of its world sprites and interface
//   images on objects that start active. Objects that start inactive but that the scene shows as soon as
//   it starts (the room it opens in) are named in `shownAtStart`: they count as active, what is inactive
//   under them does not;
// - once it is active (`AsyncOperation::prepareShown`): whatever else its first frames switched on or
//   swapped in (a popup its start opens, a sprite chosen from the saved game), as the renderer would draw
//   it, while the frame before stays on screen.
//
//   auto load = engine::SceneManager::LoadSceneAsync(1);
//   load->prepare = engine::ui::PrepareShownPictures(0.010, {"livingRoom", "livingRoomMenu"});
//   load->prepareShown = engine::ui::PrepareFirstFrame();
//
// Without a renderer (headless runs) there is nothing to prepare and the scene activates and shows as it would.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

std::function<bool(Scene&)> PrepareShownPictures(double secondsPerFrame = 0.010,
                                                 std::vector<std::string> shownAtStart = {});
std::function<bool()> PrepareFirstFrame(double secondsPerFrame = 0.010);

}  // namespace engine::ui

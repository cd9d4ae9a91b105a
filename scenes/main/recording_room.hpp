#pragma once
// The talking room in the main scene: its controller object ("sceneManagaerRef", with the recorder, the
// pet's voice source and player, and the voice mixer) and the recording room's own pieces on top of the
// room pictures: the stage curtain, the sound waves, the on-air sign as the listening light, and the
// menu of six voice effects with the way out (and, with --dev, the mixer controls and state labels).
namespace petnook {
class LevelManagerScript;

namespace recording {

void BuildTalkingRoom(LevelManagerScript& l, bool devControls);

}  // namespace recording
}  // namespace petnook

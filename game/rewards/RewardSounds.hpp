#pragma once
// The sound bank's sounds the popups and the wheel play. The bank may be missing (tests, a scene started
// on its own): then nothing plays.
namespace petnook::reward_sounds {

void Click();           // the default button click
void MiniGameButton();  // the mini-game button sound
void SpinTick();        // the pin leaving a peg
void SpinningDone();    // the wheel has stopped and shows the prize
void Wind();            // the whoosh of a reward popping in
void StopEffects();     // stops whatever the effects source plays

}  // namespace petnook::reward_sounds

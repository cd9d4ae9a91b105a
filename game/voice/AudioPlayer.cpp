/*
 * Plays a clip through the component's audio source as a sequence. StartPlaying replaces whatever
 * runs and starts Playback, which loads the clip, starts sound and animation, polls until the
 * source falls silent, then cleans up and reports. StopPlaying cuts that sequence short. playback_
 * holds the handle of the running sequence, and both reported ends empty it before listeners hear
 * of them.
 */
#include "game/voice/AudioPlayer.hpp"

#include "game/core/AnimBits.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/voice/AudioRecorderUIScript.hpp"

namespace petnook {

void AudioPlayer::Awake() { _sourcePlayback = GetComponent<engine::AudioSource>(); }

bool AudioPlayer::StartPlaying(const engine::AudioClipPtr& clip) {
  if (!clip) return false;
  // Raises OnPlaybackEnd(false) even when nothing was playing, so listeners hear an end before
  // this start.
  StopPlaying();
  playback_ = StartSequence(Playback(clip));
  OnPlaybackStart.Invoke();
  return true;
}

void AudioPlayer::StopPlaying() {
  if (_sourcePlayback) {
    _sourcePlayback->Stop();
    _sourcePlayback->clip = nullptr;
  }
  if (playback_) StopSequence(std::exchange(playback_, {}));
  OnPlaybackEnd.Invoke(false);
}

engine::Sequence AudioPlayer::Playback(engine::AudioClipPtr clip) {
  if (!clip->loaded()) clip->LoadAudioData();
  while (clip->loadState() == engine::AudioDataLoadState::Loading) co_await engine::Seconds{kLoadingPoll};
  if (!clip->loaded()) co_return;  // nothing to say, and no end to report

  anim::Play(LevelManagerScript::characterAnimator, "prica", 1, 0);
  if (_sourcePlayback) {
    _sourcePlayback->clip = clip;
    _sourcePlayback->Play();
  }
  if (AudioRecorderUIScript::isInRecordingRoom && audioUIScript) audioUIScript->OnStartPlaying();
  while (isPlaying()) co_await engine::Seconds{kPlayingPoll};

  if (_sourcePlayback) {
    _sourcePlayback->Stop();
    _sourcePlayback->clip = nullptr;
  }
  // Emptied first, or a listener that calls StopPlaying would stop the very sequence it is being
  // called from.
  playback_ = {};
  OnPlaybackEnd.Invoke(true);
  if (AudioRecorderUIScript::isInRecordingRoom) {
    anim::SetBool(LevelManagerScript::characterAnimator, "goIdle", true);
    if (audioUIScript) audioUIScript->OnStopPlaying();
  } else {
    anim::Play(LevelManagerScript::characterAnimator, "ChooseRightState", 0, 0);
    if (LevelManagerScript::Instance) LevelManagerScript::Instance->StopListeningAnims();
  }
}

}  // namespace petnook

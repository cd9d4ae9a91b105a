#pragma once
// Plays a recording back through the pet's voice source while the pet shows its talking animation, and
// says when it is over: OnPlaybackEnd(true) when the clip played to its end, (false) when it was stopped.
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "game/voice/VoiceEvents.hpp"

namespace petnook {

class AudioRecorderUIScript;

class AudioPlayer : public engine::Component {
 public:
  AudioPlayerEvent OnPlaybackStart;
  AudioPlayerEndEvent OnPlaybackEnd;
  AudioRecorderUIScript* audioUIScript = nullptr;  // the recording room's voice menu

  // How often the playback checks whether the clip is still loading, and whether it still plays.
  static constexpr float kLoadingPoll = 0.1f;
  static constexpr float kPlayingPoll = 0.15f;

  bool StartPlaying(const engine::AudioClipPtr& clip);
  void StopPlaying();
  bool isPlaying() const { return _sourcePlayback && _sourcePlayback->isPlaying(); }
  engine::AudioSource* voiceSource() const { return _sourcePlayback; }

  void Awake() override;

 private:
  engine::Sequence Playback(engine::AudioClipPtr clip);

  engine::AudioSource* _sourcePlayback = nullptr;
  engine::SequenceHandle playback_{};
};

}  // namespace petnook

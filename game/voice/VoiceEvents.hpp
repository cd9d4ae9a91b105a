#pragma once
// The recorder's states and the events the recorder and the player raise. Listeners are added and removed
// by code (the talking room) and identified by the id AddListener returns.
#include "engine/audio/audio_clip.hpp"
#include "engine/ui/ui_event.hpp"

namespace petnook {

// Stored as an integer: the order is part of the format.
enum class RecordingState { Stop = 0, Prepare = 1, Sleep = 2, Record = 3 };
const char* RecordingStateName(RecordingState s);

using AudioRecorderEvent = engine::ui::UiEvent<>;
using AudioPlayerEvent = engine::ui::UiEvent<>;
using AudioRecorderClipEvent = engine::ui::UiEvent<engine::AudioClipPtr>;
using AudioPlayerEndEvent = engine::ui::UiEvent<bool>;

}  // namespace petnook

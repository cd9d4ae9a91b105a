// The recorder's speech detector reads "mean of the 1024-bin spectrum x 1000" of the source that plays
// the live microphone clip and calls anything above 0.1 speech. These recordings check the spectrum's
// scale from both sides: spoken sentences at ordinary and soft levels pass, a quiet room does not.
#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/microphone.hpp"
#include "engine/audio/silent_audio.hpp"
#include "tests/engine/audio/audio_fixture.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace engine;

namespace {
constexpr int kRate = 44100;
constexpr float kNoiseMin = 0.1f;

struct Trace {
  std::vector<float> loudness;  // one per frame
  std::vector<double> at;       // seconds of the recording each frame was measured at
};
}  // namespace

class LoudnessTest : public AudioFixture {
 protected:
  // Plays `input` through a test microphone into a capture clip that a source plays, the way the
  // recorder listens, and measures every frame.
  Trace Listen(const std::vector<float>& input) {
    TestMicrophone mic;
    mic.samples = input;
    mic.sampleRate = kRate;
    AudioSystem::UseCapture(std::make_unique<FileMicrophoneBackend>(std::vector<TestMicrophone>{mic}));
    auto* src = MakeSource("Recorder");
    src->mute = true;  // heard by the measurement only
    src->clip = Microphone::Start("", false, static_cast<int>(input.size() / kRate) + 2, kRate);
    EXPECT_TRUE(src->clip);
    EXPECT_TRUE(Microphone::WaitForFirstSample(""));
    src->Play();
    Trace t;
    while (src->isPlaying() && src->time() < static_cast<float>(input.size()) / kRate) {
      harness->Frames(1);
      t.loudness.push_back(audio_test::Loudness(*src));
      t.at.push_back(src->time());
    }
    return t;
  }
  static float MaxBetween(const Trace& t, double from, double to) {
    float m = 0;
    for (size_t i = 0; i < t.at.size(); ++i)
      if (t.at[i] >= from && t.at[i] <= to) m = std::max(m, t.loudness[i]);
    return m;
  }
  static double ShareAbove(const Trace& t, double from, double to, float threshold) {
    int n = 0, above = 0;
    for (size_t i = 0; i < t.at.size(); ++i)
      if (t.at[i] >= from && t.at[i] <= to) {
        ++n;
        above += t.loudness[i] > threshold;
      }
    return n ? static_cast<double>(above) / n : 0;
  }
};

TEST_F(LoudnessTest, SpokenSentencesPassTheThresholdAndAQuietRoomDoesNot) {
  std::vector<float> speech = audio_test::Speak("Hello kitty, do you want to play with me today?");
  if (speech.empty()) GTEST_SKIP() << "espeak-ng or sox missing";
  const double speechSeconds = static_cast<double>(speech.size()) / kRate;
  // Ordinary speech into a phone microphone, and softly spoken speech 10 dB lower: both must be heard;
  // the ordinary sentence must read as speech through most of its words.
  struct Level {
    double dbfs;
    float minPeak;
    double minShare;
  };
  for (const Level level : {Level{-20, 3 * kNoiseMin, 0.6}, Level{-30, 1.5f * kNoiseMin, 0.25}}) {
    SCOPED_TRACE(level.dbfs);
    std::vector<float> voice = speech;
    audio_test::SetActiveRmsDb(voice, level.dbfs);
    // A quiet room (-60 dBFS) throughout, the sentence from 1 s on, then room again.
    std::vector<float> rec = audio_test::RoomNoise(1.0 + speechSeconds + 1.0, -60, kRate);
    for (size_t i = 0; i < voice.size(); ++i) rec[static_cast<size_t>(kRate) + i] += voice[i];
    const Trace t = Listen(rec);
    ASSERT_GT(t.at.size(), 100u);
    EXPECT_LT(MaxBetween(t, 0.1, 0.95), kNoiseMin) << "room before speaking";
    EXPECT_LT(MaxBetween(t, 1.2 + speechSeconds, 1.9 + speechSeconds), kNoiseMin) << "room after speaking";
    EXPECT_GT(MaxBetween(t, 1.0, 1.0 + speechSeconds), level.minPeak);
    EXPECT_GT(ShareAbove(t, 1.0, 1.0 + speechSeconds, kNoiseMin), level.minShare);
  }
}

TEST_F(LoudnessTest, SilenceAndSoftNoiseStayBelow) {
  struct Case {
    const char* what;
    std::vector<float> signal;
    float below;
  };
  const Case cases[] = {
      {"digital silence", std::vector<float>(2 * kRate, 0.0f), 1e-9f},
      {"quiet room, -60 dBFS", audio_test::RoomNoise(2.0, -60, kRate), kNoiseMin / 3},
      {"hiss, -55 dBFS", audio_test::WhiteNoise(2.0, -55, kRate), kNoiseMin / 2},
      {"fan noise, -48 dBFS", audio_test::RoomNoise(2.0, -48, kRate), kNoiseMin},
      {"soft hiss, -50 dBFS", audio_test::WhiteNoise(2.0, -50, kRate), kNoiseMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Trace t = Listen(c.signal);
    ASSERT_GT(t.at.size(), 60u);
    EXPECT_LT(MaxBetween(t, 0.1, 1.9), c.below);
    Microphone::EndAll();
  }
}

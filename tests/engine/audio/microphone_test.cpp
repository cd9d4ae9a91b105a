// The microphone on the test backend: devices and caps, real-time capture into a fixed-length clip,
// looping, and the failures (no device, refused access, a device that disappears).
#include "engine/audio/audio_system.hpp"
#include "engine/audio/microphone.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/audio/audio_fixture.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace engine;

namespace {
// A sawtooth that climbs from -0.5 in steps of 0.001 and restarts every 1000 frames, so frame 1250
// is -0.25. Neighbouring frames differ, so a lost or repeated sample breaks an exact comparison
// with a second Ramp.
std::vector<float> Ramp(int frames) {
  std::vector<float> x(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) x[static_cast<size_t>(i)] = static_cast<float>(i % 1000) / 1000.0f - 0.5f;
  return x;
}
}  // namespace

class MicrophoneTest : public AudioFixture {
 protected:
  // The raw pointer is taken before the move because the unique_ptr gives the backend away. It
  // lets a test remove a device mid-recording; use it only until the next UseCapture or UseMics
  // call.
  FileMicrophoneBackend* UseMics(std::vector<TestMicrophone> mics) {
    auto b = std::make_unique<FileMicrophoneBackend>(std::move(mics));
    auto* raw = b.get();
    AudioSystem::UseCapture(std::move(b));
    return raw;
  }
  static TestMicrophone Mic(std::string name, int rate = 44100) {
    TestMicrophone m;
    m.name = std::move(name);
    m.sampleRate = rate;
    m.samples = Ramp(rate * 10);
    return m;
  }
};

TEST_F(MicrophoneTest, DevicesAndTheirRates) {
  TestMicrophone narrow = Mic("Headset");
  narrow.minFrequency = 8000;
  narrow.maxFrequency = 22050;
  UseMics({Mic("Built-in"), narrow});
  EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in", "Headset"}));
  int lo = 0, hi = 0;
  // An empty name stands for the first device here, whose limits Mic leaves at their defaults. The
  // unknown name below must overwrite both numbers with 0, which shows because they still hold
  // 8000 and 48000.
  Microphone::GetDeviceCaps("", lo, hi);
  EXPECT_EQ(lo, 8000);
  EXPECT_EQ(hi, 48000);
  Microphone::GetDeviceCaps("Missing", lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);

  auto clip = Microphone::Start("Headset", false, 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 22050) << "the wanted rate is clamped to what the device can do";
  EXPECT_EQ(clip->samples(), 2 * 22050);
  EXPECT_EQ(clip->channels(), 1);
}

TEST_F(MicrophoneTest, PositionAdvancesInRealTimeAndStopsAtTheEndOfTheClip) {
  UseMics({Mic("Built-in")});
  auto clip = Microphone::Start("", false, 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(Microphone::IsRecording(""));
  ASSERT_TRUE(Microphone::WaitForFirstSample(""));
  // WaitForFirstSample has already let some frames in, so the later positions are measured from
  // this count, not from zero. One period is 441 frames, 10 ms at 44100.
  const int first = Microphone::GetPosition("");
  EXPECT_GT(first, 0);
  EXPECT_LE(first, 441 + 1) << "a device delivers one period at once";

  harness->Seconds(1.0);
  EXPECT_NEAR(Microphone::GetPosition(""), 44100 + first, 2);
  harness->Seconds(0.5);
  EXPECT_NEAR(Microphone::GetPosition(""), 66150 + first, 2);

  // This makes 2.5 s for a 2 s clip, so its 88200 frames are full and the position falls back to
  // 0. The clip keeps its samples and can still be read.
  harness->Seconds(1.0);
  EXPECT_FALSE(Microphone::IsRecording("")) << "a clip that does not loop ends the recording when full";
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  EXPECT_FALSE(clip->isCapturing());
  // Every sample arrived, in order, at the rate the device runs at.
  std::vector<float> got(static_cast<size_t>(clip->samples()));
  ASSERT_TRUE(clip->GetData(got, 0));
  EXPECT_EQ(got, Ramp(2 * 44100));
}

TEST_F(MicrophoneTest, LoopingRecordingWrapsAround) {
  UseMics({Mic("Built-in")});
  auto clip = Microphone::Start("Built-in", true, 1, 16000);
  ASSERT_TRUE(clip);
  harness->Seconds(2.5);
  EXPECT_TRUE(Microphone::IsRecording("Built-in"));
  // 2.5 s at 16000 is 40000 frames; two full laps take 32000 and leave 8000. The 160 allows for
  // one 10 ms period on top.
  EXPECT_NEAR(Microphone::GetPosition("Built-in"), 8000 + 160, 20);
  Microphone::End("Built-in");
  EXPECT_FALSE(Microphone::IsRecording("Built-in"));
}

TEST_F(MicrophoneTest, PlayingTheLiveClipNeverRunsAheadOfTheMicrophone) {
  UseMics({Mic("Built-in")});
  auto* src = MakeSource("Recorder");
  src->clip = Microphone::Start("", false, 5, 44100);
  ASSERT_TRUE(src->clip);
  src->Play();  // before anything was captured
  for (int i = 0; i < 60; ++i) {
    harness->Frames(1);
    // The source may only reach what has been captured, or it would play frames the microphone has
    // yet to fill. A source that never moved would pass too, hence the check for 40000 frames
    // after the loop.
    ASSERT_LE(src->timeSamples(), Microphone::GetPosition(""));
  }
  EXPECT_GT(src->timeSamples(), 40000);
  // What it played is what the microphone heard.
  std::vector<float> out(2048);
  src->GetOutputData(out, 0);
  // The buffer holds the last 2048 samples played, so it is matched with the tail of a ramp as
  // long as the play position: at 44100, out[0] pairs with ramp[42052].
  const std::vector<float> ramp = Ramp(src->timeSamples());
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], ramp[ramp.size() - out.size() + i]);
}

TEST_F(MicrophoneTest, FailuresLogOnceAndLeaveNothingRecording) {
  // No capture device at all.
  AudioSystem::UseCapture(nullptr);
  Debug::ClearLines();
  EXPECT_TRUE(Microphone::devices().empty());
  EXPECT_EQ(Microphone::Start("", false, 10, 44100), nullptr);
  EXPECT_TRUE(Debug::Contains("Microphone: no capture device"));
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FALSE(Microphone::WaitForFirstSample(""));

  // Access refused.
  TestMicrophone denied = Mic("Built-in");
  denied.denyAccess = true;
  UseMics({denied});
  Debug::ClearLines();
  EXPECT_EQ(Microphone::Start("", false, 10, 44100), nullptr);
  // The message names Built-in although the caller passed an empty name, so the log shows which
  // device the default turned out to be.
  EXPECT_EQ(Debug::Count("Microphone: cannot record from 'Built-in': permission to record audio was denied"), 1);
  EXPECT_FALSE(Microphone::IsRecording(""));

  // A device that disappears half a second in: the clip keeps what came before.
  TestMicrophone flaky = Mic("USB mic");
  flaky.vanishAfterSeconds = 0.5;
  UseMics({flaky});
  Debug::ClearLines();
  auto clip = Microphone::Start("", false, 10, 44100);
  ASSERT_TRUE(clip);
  harness->Seconds(1.0);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Debug::Count("was lost; recording stopped"), 1);
  EXPECT_FALSE(clip->isCapturing());
  harness->Seconds(0.5);
  EXPECT_EQ(Debug::Count("was lost"), 1) << "one line, not one per frame";

  // Unplugged while recording.
  auto* backend = UseMics({Mic("Built-in")});
  clip = Microphone::Start("", false, 10, 44100);
  harness->Seconds(0.2);
  backend->Remove("Built-in");
  harness->Frames(1);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_TRUE(Microphone::devices().empty());

  // Bad lengths and unknown names.
  UseMics({Mic("Built-in")});
  Debug::ClearLines();
  EXPECT_EQ(Microphone::Start("", false, 0, 44100), nullptr);
  EXPECT_EQ(Microphone::Start("Nope", false, 10, 44100), nullptr);
  EXPECT_TRUE(Debug::Contains("no capture device named 'Nope'"));
}

TEST_F(MicrophoneTest, ALongRecordingTakesMemoryOnlyForWhatWasCapturedAndPlaysOnAsSilence) {
  auto* mics = UseMics({Mic("Built-in")});
  auto clip = Microphone::Start("", false, 600, 44100);
  ASSERT_TRUE(clip);
  // The clip reports the requested length, 26,460,000 frames, which stored whole as floats would
  // take about 106 MB; storedFrames below counts what is really held.
  EXPECT_EQ(clip->samples(), 600 * 44100);
  auto* src = MakeSource("Recorder");
  src->clip = clip;
  src->Play();
  harness->Seconds(1.0);
  const int position = Microphone::GetPosition("");
  EXPECT_NEAR(position, 44100, 2000);
  // Ten minutes of clip, a second of it stored.
  EXPECT_LE(clip->storedFrames(), position + 1024);
  EXPECT_GE(clip->storedFrames(), position);
  std::vector<float> back(4);
  ASSERT_TRUE(clip->GetData(back, clip->samples() - 2));  // the unwritten end reads as silence, then wraps
  EXPECT_EQ(back[0], 0.0f);
  EXPECT_EQ(back[1], 0.0f);
  // The read covers the last two frames and then frames 0 and 1. Ramp starts at -0.5, so this
  // value cannot be mistaken for the silence before it.
  EXPECT_EQ(back[2], clip->data()[0]);
  // The device goes away: the recording ends where it was and the source plays on through the silence.
  mics->Remove("Built-in");
  harness->Seconds(0.5);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_TRUE(src->isPlaying());
  // During a recording the play position stays behind the microphone; once the recording has ended
  // that limit is gone, so the source moves past the stored frames.
  EXPECT_GT(src->timeSamples(), clip->storedFrames());
  EXPECT_EQ(audio_test::Loudness(*src), 0.0f);
}

// The recorder's rules (rate, the clip's start before the threshold, the quiet that ends a recording, the
// dropped tail) and the player's events, on synthetic voices through a test microphone.
#include "tests/game/voice/recorder_fixture.hpp"

using namespace petnook;
using petnook::testing::RecorderTest;

TEST_F(RecorderTest, TheRateIsTheWantedOneWithinWhatTheDeviceRecords) {
  struct Case {
    int minFreq, maxFreq, wanted, expected;
  };
  for (const Case c : {Case{8000, 48000, 44100, 44100}, Case{8000, 22050, 44100, 22050}, Case{16000, 16000, 44100, 16000},
                       Case{22050, 48000, 8000, 22050}}) {
    SCOPED_TRACE(::testing::Message() << c.minFreq << ".." << c.maxFreq << " wanting " << c.wanted);
    Boot();
    Microphone(VowelAt(0.5, 0.5, 2), c.minFreq, c.maxFreq);
    MakeRecorder(c.wanted);
    EXPECT_EQ(recorder->captureFrequency(), c.expected);
    EXPECT_EQ(recorder->State(), RecordingState::Prepare);
    ASSERT_TRUE(recorder->StartRecording());
    EXPECT_EQ(recorder->State(), RecordingState::Sleep);
  }
}

TEST_F(RecorderTest, TheClipStartsAFifthOfASecondBeforeTheThresholdButNotBeforeTheRun) {
  struct Case {
    double speechAt;
    double expectedStart;  // seconds into the capture run
  };
  for (const Case c : {Case{0.1, 0.0}, Case{1.0, 0.8}, Case{2.5, 2.3}}) {
    SCOPED_TRACE(c.speechAt);
    Boot();
    const auto input = VowelAt(c.speechAt, 1.0, c.speechAt + 6);
    Microphone(input);
    MakeRecorder();
    clips.clear();
    ASSERT_TRUE(recorder->StartRecording());
    ASSERT_TRUE(RunUntilState(RecordingState::Record));
    // The threshold is seen within a frame or two of the onset.
    EXPECT_NEAR(recorder->startSample() / double(kRate), c.expectedStart, 0.04);
    if (c.expectedStart == 0) {
      EXPECT_EQ(recorder->startSample(), 0);
    }
    ASSERT_TRUE(RunUntilState(RecordingState::Stop));
    ASSERT_EQ(clips.size(), 1u);
    const auto& clip = *clips[0];
    EXPECT_EQ(clip.name(), "audio");
    EXPECT_EQ(clip.frequency(), kRate);
    EXPECT_EQ(clip.channels(), 1);
    // It holds the microphone's samples from the start sample on, and the vowel whole.
    for (int i = 0; i < clip.samples(); i += 97)
      ASSERT_EQ(clip.data()[size_t(i)], input[size_t(recorder->startSample() + i)]) << i;
    EXPECT_GE(clip.length(), c.speechAt + 1.0 - c.expectedStart);
  }
}

TEST_F(RecorderTest, QuietOfExactlyTwoSecondsKeepsRecordingAndTheNextFrameEndsIt) {
  // Quarter-second frames add up to exactly 2.0 s of quiet.
  Boot(0.25f);
  Microphone(VowelAt(0.5, 1.0, 8));
  MakeRecorder();
  ASSERT_TRUE(recorder->StartRecording());
  ASSERT_TRUE(RunUntilState(RecordingState::Record));
  std::vector<float> quiet;
  while (recorder->State() == RecordingState::Record && quiet.size() < 40) {
    harness->Frames(1);
    quiet.push_back(recorder->quietSeconds());
  }
  ASSERT_EQ(recorder->State(), RecordingState::Stop);
  // The frames before the stop counted 0.25, 0.5, ... up to exactly 2.0 while still recording.
  ASSERT_GE(quiet.size(), 10u);
  EXPECT_EQ(quiet[quiet.size() - 2], 2.0f);
  EXPECT_EQ(quiet.back(), 0.0f) << "the stop resets the quiet";
  EXPECT_EQ(clips.size(), 1u);
}

TEST_F(RecorderTest, QuietEndsARecordingOnlyOnceTheRunIsLongerThanTimeForSilence) {
  Boot(0.25f);
  Microphone(VowelAt(0.5, 0.5, 12));
  MakeRecorder(kRate, 6.0f);
  const double runStart = engine::Time::unscaledTime();
  ASSERT_TRUE(recorder->StartRecording());
  ASSERT_TRUE(RunUntilState(RecordingState::Record));
  ASSERT_TRUE(harness->RunUntil([&] { return recorder->quietSeconds() > 2.0f; }));
  EXPECT_EQ(recorder->State(), RecordingState::Record);
  const double quietFrom = engine::Time::unscaledTime();
  ASSERT_TRUE(RunUntilState(RecordingState::Stop));
  // The run has to pass 6 s (the capture source trails the microphone by a frame or two).
  EXPECT_GT(engine::Time::unscaledTime() - runStart, 6.0);
  EXPECT_LT(engine::Time::unscaledTime() - runStart, 6.6);
  EXPECT_GT(engine::Time::unscaledTime() - quietFrom, 2.0);
}

TEST_F(RecorderTest, ALoudFrameDuringTheQuietStartsItAgain) {
  Boot(0.25f);
  // Speech, 1.25 s of quiet, one more word, then quiet for good.
  Microphone(Vowels({{0.5, 1.0}, {2.75, 0.25}}, 10));
  MakeRecorder();
  ASSERT_TRUE(recorder->StartRecording());
  ASSERT_TRUE(RunUntilState(RecordingState::Record));
  float longest = 0;
  bool reset = false;
  while (recorder->State() == RecordingState::Record) {
    harness->Frames(1);
    if (recorder->State() != RecordingState::Record) break;
    if (recorder->quietSeconds() == 0 && longest >= 1.0f) reset = true;
    longest = std::max(longest, recorder->quietSeconds());
  }
  EXPECT_TRUE(reset) << "the second word set the quiet back to 0";
  ASSERT_EQ(clips.size(), 1u);
  // One recording with both words: it ends 2 s after the second one, minus the dropped second.
  EXPECT_GT(clips[0]->length(), 3.0 - 0.3 - 0.5);
}

TEST_F(RecorderTest, ARecordingEndedWithinASecondOfItsStartGivesNoClip) {
  Boot();
  Microphone(VowelAt(1.0, 3.0, 6));
  MakeRecorder();
  ASSERT_TRUE(recorder->StartRecording());
  ASSERT_TRUE(RunUntilState(RecordingState::Record));
  harness->Seconds(0.5);
  recorder->StopRecording();  // from outside: the player changed rooms
  EXPECT_EQ(recorder->State(), RecordingState::Stop);
  EXPECT_TRUE(clips.empty()) << "0.7 s since the start sample is shorter than the dropped second";
  EXPECT_FALSE(engine::Microphone::IsRecording(recorder->micName()));
}

TEST_F(RecorderTest, WithoutAMicrophoneThePetStaysQuietAndSaysSoOnce) {
  Boot();
  MakeRecorder();
  EXPECT_EQ(recorder->State(), RecordingState::Stop);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(recorder->StartRecording());
  recorder->StopRecording();
  harness->Frames(5);
  EXPECT_EQ(recorder->State(), RecordingState::Stop);
  EXPECT_EQ(recorder->currentFrameAverage(), 0.0f);
  EXPECT_EQ(engine::Debug::Count("Microphone was not find"), 1);
  EXPECT_TRUE(clips.empty());

  // A microphone plugged in later is taken up by the next try.
  Microphone(VowelAt(0.3, 0.5, 4));
  EXPECT_TRUE(recorder->StartRecording());
  EXPECT_EQ(recorder->State(), RecordingState::Sleep);
}

TEST_F(RecorderTest, ARefusedMicrophoneFailsEveryTryAndIsLoggedOnce) {
  Boot();
  engine::TestMicrophone mic;
  mic.name = "Built-in";
  mic.denyAccess = true;
  engine::AudioSystem::UseCapture(std::make_unique<engine::FileMicrophoneBackend>(std::vector<engine::TestMicrophone>{mic}));
  MakeRecorder();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(recorder->StartRecording());
    harness->Frames(1);
  }
  EXPECT_EQ(recorder->State(), RecordingState::Stop);
  EXPECT_EQ(engine::Debug::Count("permission to record audio was denied"), 1);
}

TEST_F(RecorderTest, AMicrophoneUnpluggedMidSentenceStillGivesWhatWasSaid) {
  Boot();
  auto* mic = Microphone(VowelAt(0.5, 3.0, 8));
  MakeRecorder();
  ASSERT_TRUE(recorder->StartRecording());
  ASSERT_TRUE(RunUntilState(RecordingState::Record));
  harness->Seconds(1.0);
  mic->Remove("Test microphone");
  // Nothing more comes in: the quiet rule ends the recording with the speech heard so far.
  ASSERT_TRUE(RunUntilState(RecordingState::Stop, 5));
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_GT(audio_test::RmsDb(clips[0]->data()), -40.0);
  EXPECT_EQ(engine::Debug::Count("was lost"), 1);
  // Listening again finds no microphone, says so once, and nothing hangs.
  EXPECT_FALSE(recorder->StartRecording());
  EXPECT_FALSE(recorder->StartRecording());
  EXPECT_EQ(engine::Debug::Count("Microphone was not find"), 1);
}

TEST_F(RecorderTest, PlayingWhilePlayingStopsTheFirstClipBeforeStartingTheNext) {
  Boot();
  MakePlayer();
  const auto first = engine::AudioClip::FromSamples("first", audio_test::Vowel(220, 2.0, kRate), 1, kRate);
  const auto second = engine::AudioClip::FromSamples("second", audio_test::Vowel(330, 0.5, kRate), 1, kRate);
  EXPECT_FALSE(player->StartPlaying(nullptr));
  EXPECT_TRUE(playerEvents.empty());

  ASSERT_TRUE(player->StartPlaying(first));
  harness->Seconds(0.5);
  EXPECT_TRUE(player->isPlaying());
  playerEvents.clear();
  ASSERT_TRUE(player->StartPlaying(second));
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"end(false)", "start"}));
  EXPECT_EQ(player->voiceSource()->clip, second);

  // The second plays to its end, once.
  ASSERT_TRUE(harness->RunUntil([&] { return !player->isPlaying(); }, 3));
  harness->Seconds(0.3);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"end(false)", "start", "end(true)"}));
  EXPECT_EQ(player->voiceSource()->clip, nullptr);
}

TEST_F(RecorderTest, AClipThatCannotLoadIsNotPlayedAndReportsNoEnd) {
  Boot();
  MakePlayer();
  auto missing = engine::AudioClip::Load("sounds/voice/noSuchRecording", false);
  EXPECT_TRUE(player->StartPlaying(missing));
  harness->Seconds(1);
  EXPECT_FALSE(player->isPlaying());
  // The start before it (StopPlaying raises its own end) and nothing after.
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"end(false)", "start"}));
}

TEST_F(RecorderTest, ACaptureRunThatRunsOutNeitherLeavesTheRecorderDeafNorStuckHearing) {
  struct Case {
    const char* what;
    double speechAt;
  };
  // Runs of 3 s: speech whose quiet would end after the run, and speech after a run that heard nothing.
  for (const Case c : {Case{"speech at the end of a run", 0.8}, Case{"speech after a silent run", 4.0}}) {
    SCOPED_TRACE(c.what);
    Boot();
    // A voice in the room: whichever run listens hears it at its moment.
    Microphone({})->Feed("Test microphone", VowelAt(c.speechAt, 1.0, 14), kRate, engine::Time::unscaledTime());
    MakeRecorder();
    recorder->timeForRecording = 3;
    clips.clear();
    ASSERT_TRUE(recorder->StartRecording());
    ASSERT_TRUE(harness->RunUntil([&] { return !clips.empty(); }, 10)) << "state " << RecordingStateName(recorder->State());
    EXPECT_EQ(recorder->State(), RecordingState::Stop);
    EXPECT_GT(audio_test::RmsDb(clips[0]->data()), -40.0) << "the clip holds the speech";
  }
}

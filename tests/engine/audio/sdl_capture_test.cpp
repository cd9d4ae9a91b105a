// The real SDL capture and output paths, end to end and in real time:
//  - SDL's "disk" driver reads the microphone from a raw file at the pace of a real device;
//  - a private PulseAudio server with a pipe source fed in real time is a bit-exact virtual microphone
//    (skipped where no server starts);
//  - SDL's "disk" output writes what the mixer played to a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/microphone.hpp"
#include "tests/engine/audio/audio_fixture.hpp"
#include "tests/support/audio_test_util.hpp"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kRate = 44100;

// 0.5 s of silence, a 1 s vowel, then silence up to `seconds`.
std::vector<float> MicInput(double seconds) {
  std::vector<float> x(static_cast<size_t>(seconds * kRate), 0.0f);
  auto v = audio_test::Vowel(220, 1.0, kRate, 0.3f);
  std::copy(v.begin(), v.end(), x.begin() + kRate / 2);
  return x;
}

void WriteRaw(const std::string& path, const std::vector<float>& x) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(x.data()), static_cast<std::streamsize>(x.size() * sizeof(float)));
}

long FirstAbove(const std::vector<float>& x, float threshold, size_t limit) {
  for (size_t i = 0; i < std::min(limit, x.size()); ++i)
    if (std::abs(x[i]) > threshold) return static_cast<long>(i);
  return -1;
}
}  // namespace

class SdlAudioTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    dir = audio_test::TempDir("sdl");
  }
  void TearDown() override {
    Microphone::EndAll();
    AudioSystem::UseCapture(nullptr);
    AudioSystem::UseSilentOutput();
    AudioFixture::TearDown();
    fs::remove_all(dir);
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE", "PULSE_SERVER"}) unsetenv(v);
  }

  // Frames at 60 per second of wall-clock time, the way the game runs.
  void RunRealTime(double seconds, const std::function<void(double)>& eachFrame) {
    const auto start = Clock::now();
    for (int n = 1;; ++n) {
      harness->Frames(1);
      const double t = std::chrono::duration<double>(Clock::now() - start).count();
      eachFrame(t);
      if (t >= seconds) return;
      std::this_thread::sleep_until(start + std::chrono::microseconds(n * 16667));
    }
  }

  struct Capture {
    AudioClipPtr clip;
    int position = 0;
    double seconds = 0;
    double firstLoudAt = -1;  // wall-clock time the recorder's loudness first passed 0.1
  };
  // Records from the default SDL device for `seconds`, measuring loudness like the recorder does.
  Capture Record(const std::string& device, double seconds) {
    Capture c;
    auto* src = MakeSource("Recorder");
    src->mute = true;
    c.clip = Microphone::Start(device, false, 5, kRate);
    if (!c.clip) return c;
    EXPECT_TRUE(Microphone::WaitForFirstSample(device, 2.0));
    src->clip = c.clip;
    src->Play();
    const auto start = Clock::now();
    RunRealTime(seconds, [&](double t) {
      if (c.firstLoudAt < 0 && audio_test::Loudness(*src) > 0.1f) c.firstLoudAt = t;
    });
    c.position = Microphone::GetPosition(device);
    c.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Microphone::End(device);
    return c;
  }

  std::string dir;
};

TEST_F(SdlAudioTest, DiskDriverCaptureArrivesInRealTimeAndUnchanged) {
  const std::vector<float> input = MicInput(6.0);
  WriteRaw(dir + "/mic.raw", input);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", (dir + "/mic.raw").c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", (dir + "/out.raw").c_str(), 1);
  AudioSystem::UseSdlCapture();
  ASSERT_FALSE(Microphone::devices().empty());

  const Capture c = Record("", 2.0);
  ASSERT_TRUE(c.clip) << "the disk driver's capture device did not open";
  std::printf("disk capture: %d samples in %.2f s (%.0f per second); loud at %.2f s\n", c.position, c.seconds,
              c.position / c.seconds, c.firstLoudAt);
  // The device runs at the pace of real time, not as fast as the file can be read.
  EXPECT_NEAR(c.position / c.seconds, kRate, 0.2 * kRate);
  // Speech placed 0.5 s into the input is heard about 0.5 s after the recording began.
  EXPECT_NEAR(c.firstLoudAt, 0.5, 0.25);
  // Every captured sample is the file's, in order.
  const long onset = FirstAbove(c.clip->data(), 1e-4f, static_cast<size_t>(c.position));
  EXPECT_EQ(onset, FirstAbove(input, 1e-4f, input.size()));
  for (int i = 0; i < c.position; ++i) ASSERT_EQ(c.clip->data()[static_cast<size_t>(i)], input[static_cast<size_t>(i)]) << i;
}

TEST_F(SdlAudioTest, DiskDriverOutputWritesWhatWasMixed) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (dir + "/out.raw").c_str(), 1);
  ASSERT_TRUE(AudioSystem::UseSdlOutput(kRate));
  EXPECT_NE(AudioSystem::outputDescription().find("disk"), std::string::npos);
  auto* s = MakeSource("Speaker");
  std::vector<float> tone(kRate / 2);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.25f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / kRate);
  s->clip = AudioClip::FromSamples("tone", tone, 1, kRate);
  s->Play();
  RunRealTime(1.0, [](double) {});
  AudioSystem::UseSilentOutput();  // closes the device and flushes the file

  std::vector<float> frames(fs::file_size(dir + "/out.raw") / sizeof(float));
  std::ifstream again(dir + "/out.raw", std::ios::binary);
  again.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(frames.size() * sizeof(float)));
  ASSERT_GT(frames.size(), static_cast<size_t>(kRate));  // stereo, about a second
  // The tone is all there, once, at its level: 0.5 s of RMS 0.25 / sqrt(2) on each channel.
  double energy = 0;
  size_t loud = 0;
  for (size_t i = 0; i < frames.size(); i += 2) {
    energy += static_cast<double>(frames[i]) * frames[i];
    loud += std::abs(frames[i]) > 0.01f;
    ASSERT_EQ(frames[i], frames[i + 1]) << "a mono clip plays on both channels";
  }
  EXPECT_NEAR(energy, 0.5 * kRate * 0.03125, 0.02 * 0.5 * kRate * 0.03125);
  EXPECT_NEAR(static_cast<double>(loud), 0.5 * kRate * 0.94, 0.05 * kRate);
}

// A private PulseAudio server whose microphone is a pipe we write to.
class PulseServer {
 public:
  explicit PulseServer(const std::string& dir) : dir_(dir) {
    fs::create_directories(dir + "/run");
    const std::string socket = "module-native-protocol-unix socket=" + dir + "/native auth-anonymous=1";
    const std::string pipe = "module-pipe-source source_name=testmic file=" + dir +
                             "/mic.fifo format=float32le rate=44100 channels=1";
    std::vector<std::string> args = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                     "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr",
                                     "-L", socket, "-L", "module-null-sink sink_name=silent", "-L", pipe};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its runtime folders live in the test's temp dir, so it touches nothing of the machine's.
    std::vector<std::string> env = {"HOME=" + dir, "PULSE_RUNTIME_PATH=" + dir + "/run", "XDG_RUNTIME_DIR=" + dir + "/run",
                                    "PULSE_STATE_PATH=" + dir + "/run", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, (dir + "/pulse.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "pulseaudio", &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    for (int i = 0; pid_ > 0 && i < 100 && !(fs::exists(dir + "/native") && fs::exists(dir + "/mic.fifo")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~PulseServer() {
    StopFeeding();
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
  }
  bool running() const { return pid_ > 0 && fs::exists(dir_ + "/native") && fs::exists(dir_ + "/mic.fifo"); }
  std::string server() const { return "unix:" + dir_ + "/native"; }

  // Feeds the pipe in real time: silence until Say(), then the signal, then silence again until
  // StopFeeding() (a source that runs dry makes closing the capture device hang).
  void StartFeeding() {
    writer_ = std::thread([this] {
      const int fd = open((dir_ + "/mic.fifo").c_str(), O_WRONLY);
      if (fd < 0) return;
      const size_t chunk = kRate / 100;
      std::vector<float> zeros(chunk, 0.0f);
      size_t at = 0;
      const auto start = Clock::now();
      for (long n = 1; !stop_; ++n) {
        const float* p = zeros.data();
        if (say_ && at < signal_.size()) {
          p = signal_.data() + at;
          at += chunk;
        }
        if (write(fd, p, chunk * sizeof(float)) < 0) break;
        std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * n));
      }
      close(fd);
    });
  }
  void Say(std::vector<float> signal) {
    signal.resize((signal.size() / (kRate / 100) + 1) * (kRate / 100), 0.0f);
    signal_ = std::move(signal);
    say_ = true;
  }
  void StopFeeding() {
    stop_ = true;
    if (writer_.joinable()) writer_.join();
  }

 private:
  std::string dir_;
  pid_t pid_ = -1;
  std::thread writer_;
  std::vector<float> signal_;
  std::atomic<bool> say_{false}, stop_{false};
};

TEST_F(SdlAudioTest, PulseAudioPipeMicrophoneIsBitExact) {
  PulseServer pulse(dir + "/pulse");
  if (!pulse.running()) GTEST_SKIP() << "no PulseAudio server could be started here";
  pulse.StartFeeding();
  setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  setenv("PULSE_SERVER", pulse.server().c_str(), 1);
  AudioSystem::UseSdlCapture();
  const auto names = Microphone::devices();
  if (names.empty()) GTEST_SKIP() << "SDL sees no PulseAudio capture device";
  std::string device;
  for (auto& n : names)
    if (n.find("FIFO") != std::string::npos) device = n;
  ASSERT_FALSE(device.empty()) << names.front();

  const std::vector<float> vowel = audio_test::Vowel(220, 1.0, kRate, 0.3f);
  auto* src = MakeSource("Recorder");
  src->mute = true;
  auto clip = Microphone::Start(device, false, 5, kRate);
  ASSERT_TRUE(clip);
  ASSERT_TRUE(Microphone::WaitForFirstSample(device, 2.0));
  src->clip = clip;
  src->Play();
  double loudAt = -1;
  RunRealTime(0.5, [](double) {});
  pulse.Say(vowel);
  RunRealTime(1.5, [&](double t) {
    if (loudAt < 0 && audio_test::Loudness(*src) > 0.1f) loudAt = t;
  });
  const int position = Microphone::GetPosition(device);
  Microphone::End(device);  // closes the SDL device while the pipe is still fed
  pulse.StopFeeding();

  std::printf("pulse capture: %d samples, speech heard %.2f s after it was written\n", position, loudAt);
  EXPECT_NEAR(position, 2.0 * kRate, 0.2 * kRate);
  EXPECT_GE(loudAt, 0.0);
  EXPECT_LT(loudAt, 0.4) << "the virtual microphone's latency";
  const long onset = FirstAbove(clip->data(), 1e-6f, static_cast<size_t>(position));
  ASSERT_GT(onset, 0);
  ASSERT_LE(onset + static_cast<long>(vowel.size()), position);
  const long vowelOnset = FirstAbove(vowel, 1e-6f, vowel.size());
  for (size_t i = 0; i < vowel.size() - static_cast<size_t>(vowelOnset); ++i)
    ASSERT_EQ(clip->data()[static_cast<size_t>(onset) + i], vowel[static_cast<size_t>(vowelOnset) + i]) << i;
}

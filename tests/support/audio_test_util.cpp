/*
 * Makes and measures test audio held as vectors of float samples. One group produces signals:
 * synthesised speech from external command-line tools, a harmonic vowel, white noise and duller
 * room noise. The other reads them back as numbers: RMS level in dB, pitch, spectral loudness of a
 * playing source, and the sample positions where sound starts and ends. The measurers build on
 * each other: the median pitch gates on RMS level before estimating each stretch, and the onset
 * and end searches share one envelope.
 */
#include "tests/support/audio_test_util.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "engine/audio/wav_file.hpp"

namespace audio_test {
namespace fs = std::filesystem;

// The process id separates test processes running at once and the counter separates calls within
// one. The directory is left for the caller to remove.
std::string TempDir(const std::string& tag) {
  static int counter = 0;
  fs::path p = fs::temp_directory_path() /
               ("petnook-audio-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::create_directories(p);
  return p.string();
}

// Returns an empty vector when either tool fails or the result is not readable mono, so a caller
// can tell that no speech is available. The samples are moved out before the directory is deleted.
std::vector<float> Speak(const std::string& text, int rate) {
  const std::string dir = TempDir("speak");
  const std::string raw = dir + "/raw.wav", out = dir + "/speech.wav";
  const std::string cmd = "espeak-ng -v en -s 150 -w '" + raw + "' '" + text + "' >/dev/null 2>&1 && sox '" + raw +
                          "' -r " + std::to_string(rate) + " -c 1 '" + out + "' >/dev/null 2>&1";
  std::vector<float> x;
  engine::WavData w;
  if (std::system(cmd.c_str()) == 0 && engine::ReadWav(out, w) && w.channels == 1) x = std::move(w.samples);
  fs::remove_all(dir);
  return x;
}

// A `to` of 0, or one past the end, means the end of the signal. Silence is floored at 1e-12,
// giving -240 dB instead of minus infinity.
double RmsDb(const std::vector<float>& x, size_t from, size_t to) {
  if (to == 0 || to > x.size()) to = x.size();
  double s = 0;
  for (size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
  const double rms = std::sqrt(s / std::max<size_t>(1, to - from));
  return 20 * std::log10(std::max(rms, 1e-12));
}

// Levels only the samples above 5% of the peak, so pauses don't drag the measured level down and
// inflate the gain. An all-zero signal has no such samples and stays unchanged.
void SetActiveRmsDb(std::vector<float>& x, double dbfs) {
  float peak = 0;
  for (float v : x) peak = std::max(peak, std::abs(v));
  double s = 0;
  size_t n = 0;
  for (float v : x)
    if (std::abs(v) > 0.05f * peak) {
      s += static_cast<double>(v) * v;
      ++n;
    }
  if (n == 0) return;
  const double gain = std::pow(10.0, dbfs / 20) / std::sqrt(s / n);
  for (float& v : x) v = static_cast<float>(v * gain);
}

// Sums the harmonics of f0 below 4000 Hz, then scales the largest sample to `peak`. At 200 Hz that
// is harmonics 1 to 19. f0 must be positive, or the harmonic loop has no end.
std::vector<float> Vowel(double f0, double seconds, int rate, float peak) {
  std::vector<float> x(static_cast<size_t>(seconds * rate));
  const double pi2 = 6.283185307179586;
  float m = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int h = 1; h * f0 < 4000; ++h) {
      // A rough formant at 700 Hz over a falling slope, like an open vowel.
      const double f = h * f0;
      const double a = (1.0 / h) * (1.0 + 2.0 * std::exp(-std::pow((f - 700) / 250, 2)));
      v += a * std::sin(pi2 * f * t + h * 0.7);
    }
    x[i] = static_cast<float>(v);
    m = std::max(m, std::abs(x[i]));
  }
  for (float& v : x) v *= peak / m;
  return x;
}

std::vector<float> WhiteNoise(double seconds, double rmsDb, int rate, unsigned seed) {
  std::mt19937 rng(seed);
  // For zero-mean noise the standard deviation is the RMS: -20 dB becomes 0.1.
  std::normal_distribution<float> n(0.0f, static_cast<float>(std::pow(10.0, rmsDb / 20)));
  std::vector<float> x(static_cast<size_t>(seconds * rate));
  for (float& v : x) v = n(rng);
  return x;
}

std::vector<float> RoomNoise(double seconds, double rmsDb, int rate, unsigned seed) {
  std::vector<float> x = WhiteNoise(seconds, 0, rate, seed);
  // Two one-pole low-passes give a dull rumble with some hiss left on top.
  float a = 0, b = 0;
  for (float& v : x) {
    a += 0.05f * (v - a);
    b += 0.05f * (a - b);
    v = b + 0.05f * v;
  }
  // Filtering changes the level, so the gain comes from the measured result.
  const double gain = std::pow(10.0, rmsDb / 20) / std::pow(10.0, RmsDb(x) / 20);
  for (float& v : x) v = static_cast<float>(v * gain);
  return x;
}

// Correlates the stretch with itself shifted by each lag. At 16000 Hz, limits of 80 and 400 Hz
// search lags 200 down to 40. Returns 0 if the longest shift would run past the end, or no peak is
// found.
double FundamentalHz(const std::vector<float>& x, int rate, size_t from, size_t count, double minHz, double maxHz) {
  const int minLag = static_cast<int>(rate / maxHz), maxLag = static_cast<int>(rate / minHz);
  if (from + count + static_cast<size_t>(maxLag) > x.size()) return 0;
  std::vector<double> r(static_cast<size_t>(maxLag + 1), 0.0);
  double e0 = 0;
  for (size_t i = 0; i < count; ++i) e0 += static_cast<double>(x[from + i]) * x[from + i];
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double s = 0, e1 = 0;
    for (size_t i = 0; i < count; ++i) {
      s += static_cast<double>(x[from + i]) * x[from + i + static_cast<size_t>(lag)];
      e1 += static_cast<double>(x[from + i + static_cast<size_t>(lag)]) * x[from + i + static_cast<size_t>(lag)];
    }
    r[static_cast<size_t>(lag)] = s / std::sqrt(e0 * e1 + 1e-20);
  }
  // The first peak close to the best one avoids octave errors (lag doubling).
  double best = 0;
  for (int lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[static_cast<size_t>(lag)]);
  for (int lag = minLag + 1; lag < maxLag; ++lag) {
    const double v = r[static_cast<size_t>(lag)];
    if (v >= 0.9 * best && v >= r[static_cast<size_t>(lag - 1)] && v >= r[static_cast<size_t>(lag + 1)]) {
      // Parabolic interpolation for a fractional lag.
      const double a = r[static_cast<size_t>(lag - 1)], c = r[static_cast<size_t>(lag + 1)];
      // With neighbours 0.90 and 0.96 around 1.0, d is about 0.21, towards the higher one. Three
      // equal values give 0/0, hence the isfinite test.
      const double d = (a - c) / (2 * (a - 2 * v + c));
      return rate / (lag + (std::isfinite(d) ? d : 0));
    }
  }
  return 0;
}

double MedianF0(const std::vector<float>& x, int rate, double minHz, double maxHz, double voicedDb) {
  const size_t stretch = static_cast<size_t>(rate / 25);
  // Room for the longest lag, so FundamentalHz never refuses a stretch for lack of samples.
  const size_t reach = stretch + static_cast<size_t>(rate / minHz) + 1;
  std::vector<double> f;
  for (size_t at = 0; at + reach < x.size(); at += stretch) {
    // Silence must be skipped here: its correlations are all 0, and the peak search would accept
    // the first lag it tries.
    if (RmsDb(x, at, at + stretch) < voicedDb) continue;
    const double hz = FundamentalHz(x, rate, at, stretch, minHz, maxHz);
    if (hz > 0) f.push_back(hz);
  }
  std::sort(f.begin(), f.end());
  return f.empty() ? 0.0 : f[f.size() / 2];
}

float Loudness(engine::AudioSource& src) {
  static std::vector<float> bins(1024);
  src.GetSpectrumData(bins, 0, engine::FFTWindow::Rectangular);
  double sum = 0;
  for (float b : bins) sum += std::abs(b);
  return static_cast<float>(sum / bins.size() * 1000.0);
}

namespace {
// RMS per 10 ms window; an incomplete last window is dropped.
std::vector<float> envelope(const std::vector<float>& x, int rate) {
  const size_t w = static_cast<size_t>(rate / 100);
  std::vector<float> e;
  for (size_t i = 0; i + w <= x.size(); i += w) {
    double s = 0;
    for (size_t k = 0; k < w; ++k) s += static_cast<double>(x[i + k]) * x[i + k];
    e.push_back(static_cast<float>(std::sqrt(s / w)));
  }
  return e;
}
}  // namespace

long FirstLoud(const std::vector<float>& x, int rate, float threshold) {
  auto e = envelope(x, rate);
  for (size_t i = 0; i < e.size(); ++i)
    if (e[i] > threshold) return static_cast<long>(i * static_cast<size_t>(rate / 100));
  return -1;
}

// Returns the position just past the last loud window, while FirstLoud returns a window's start.
// If only window 3 is loud at 16000 Hz, they give 640 and 480.
long LastLoud(const std::vector<float>& x, int rate, float threshold) {
  auto e = envelope(x, rate);
  for (size_t i = e.size(); i-- > 0;)
    if (e[i] > threshold) return static_cast<long>((i + 1) * static_cast<size_t>(rate / 100));
  return -1;
}

}  // namespace audio_test

/*
 * Computes magnitude spectra of real samples with KISS FFT. Compute weights 2n samples with the
 * chosen window, transforms them and writes n scaled magnitudes. The transform setup, work buffers
 * and window tables are kept per size and thread, so a repeated call with the same size and window
 * skips the preparation.
 */
#include "engine/audio/fft_analysis.hpp"

#include <cmath>
#include <map>
#include <memory>

#include <kiss_fftr.h>

namespace engine {
namespace {
constexpr double kPi = 3.14159265358979323846;

// Owns cfg and frees it, so a plan must not be copied; planFor keeps each one behind a unique_ptr.
struct Plan {
  kiss_fftr_cfg cfg = nullptr;
  std::vector<float> in;
  std::vector<kiss_fft_cpx> out;
  std::map<FFTWindow, std::vector<float>> windows;
  ~Plan() { kiss_fftr_free(cfg); }
};

float windowValue(FFTWindow w, int i, int size) {
  // Runs from 0 to 1 with both ends included, which makes the windows symmetric.
  const double x = static_cast<double>(i) / (size - 1);
  switch (w) {
    case FFTWindow::Rectangular: return 1.0f;
    case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs(2.0 * x - 1.0));
    case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(2 * kPi * x));
    case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * x));
    case FFTWindow::Blackman:
      return static_cast<float>(0.42 - 0.5 * std::cos(2 * kPi * x) + 0.08 * std::cos(4 * kPi * x));
    case FFTWindow::BlackmanHarris:
      return static_cast<float>(0.35875 - 0.48829 * std::cos(2 * kPi * x) + 0.14128 * std::cos(4 * kPi * x) -
                                0.01168 * std::cos(6 * kPi * x));
  }
  return 1.0f;
}

// Spectra are read on the game thread; plans are kept per size so a frame allocates nothing.
Plan& planFor(int size) {
  // Each thread has its own plans, so the shared work buffers need no lock.
  thread_local std::map<int, std::unique_ptr<Plan>> plans;
  auto& p = plans[size];
  if (!p) {
    p = std::make_unique<Plan>();
    p->cfg = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    p->in.resize(static_cast<size_t>(size));
    // A real transform of 2048 samples has 1025 distinct bins, from zero up to half the sample
    // rate.
    p->out.resize(static_cast<size_t>(size / 2 + 1));
  }
  return *p;
}
}  // namespace

bool Spectrum::Compute(const float* block, int n, float* out, FFTWindow window) {
  if (!ValidSize(n) || !block || !out) return false;
  const int size = 2 * n;
  Plan& p = planFor(size);
  if (window == FFTWindow::Rectangular) {
    std::copy(block, block + size, p.in.begin());
  } else {
    auto& w = p.windows[window];
    if (w.empty()) {
      w.resize(static_cast<size_t>(size));
      for (int i = 0; i < size; ++i) w[static_cast<size_t>(i)] = windowValue(window, i, size);
    }
    for (int i = 0; i < size; ++i) p.in[static_cast<size_t>(i)] = block[i] * w[static_cast<size_t>(i)];
  }
  kiss_fftr(p.cfg, p.in.data(), p.out.data());
  // Dividing by the size makes levels comparable between sizes: a full-scale sine centred on a bin
  // reads 0.5 with the rectangular window.
  const float scale = 1.0f / static_cast<float>(size);
  // The bin at exactly half the sample rate is left out. Bin k lies at k x rate / 2n, so with n =
  // 1024 at 44100 Hz the bins are about 21.5 Hz apart.
  for (int k = 0; k < n; ++k) {
    const kiss_fft_cpx c = p.out[static_cast<size_t>(k)];
    out[k] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
  }
  return true;
}

}  // namespace engine

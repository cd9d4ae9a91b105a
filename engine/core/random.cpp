#include "engine/core/random.hpp"

#include <chrono>

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: fast, good enough for games, identical on every platform.
struct Xoshiro {
  uint64_t s[4];
  static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  void seed(uint64_t v) {
    for (auto& w : s) w = splitmix(v);
  }
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t next() {
    uint64_t result = rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};
Xoshiro& gen() {
  static Xoshiro g = [] {
    Xoshiro x{};
    x.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return x;
  }();
  return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { gen().seed(seed); }
uint64_t Random::NextBits() { return gen().next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = gen().next(); while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 0..2^24 inclusive so that both 0 and 1 can come out.
  uint64_t r = gen().next() % ((1u << 24) + 1);
  return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine

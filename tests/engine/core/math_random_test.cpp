#include <gtest/gtest.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <limits>
#include <set>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

using namespace engine;

TEST(Random, IntRangesExcludeTheTopAndFloatRangesIncludeBoth) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(3, 1), 3);
  EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
            std::numeric_limits<int>::min());
}

TEST(Random, SameSeedSameSequence) {
  Random::InitState(99);
  int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Range(0, 1000000), b);
}

TEST(Mathf, RoundHalfToEven) {
  struct Case { float in, out; };
  for (auto c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.4f, 2},
                 Case{2.6f, 3}, Case{99.5f, 100}, Case{98.5f, 98}}) {
    EXPECT_EQ(Mathf::RoundHalfEven(c.in), c.out) << c.in;
  }
}

// The floor is made of denormals, which a program that loads Debian's libSoundTouch (built with fast math)
// reads as zero from its start; the sanitizer build's test programs load it. This runs `body` in the
// processor's default mode and restores the process's (values in and out are volatile, so that the
// comparisons stay between the two mode switches).
template <typename F>
void WithDenormals(F body) {
#if defined(__SSE__)
  const unsigned saved = _mm_getcsr();
  _mm_setcsr(saved & ~0x8040u);  // neither flush-to-zero nor denormals-are-zero
  body();
  _mm_setcsr(saved);
#else
  body();
#endif
}

TEST(Mathf, ApproximatelyUsesRelativeToleranceWithAFloor) {
  struct Pair {
    volatile float a, b;
  };
  volatile bool results[5] = {};
  WithDenormals([&] {
    const Pair pairs[] = {{1.0f, 1.0f + 5e-7f}, {1.0f, 1.00001f}, {1e6f, 1e6f + 0.5f}, {0.0f, 1e-40f * 100},
                          {0.0f, std::numeric_limits<float>::denorm_min() * 7}};
    for (size_t i = 0; i < 5; ++i) results[i] = Mathf::Approximately(pairs[i].a, pairs[i].b);
  });
  EXPECT_TRUE(results[0]);
  EXPECT_FALSE(results[1]);
  EXPECT_TRUE(results[2]);
  EXPECT_FALSE(results[3]);
  EXPECT_TRUE(results[4]);
#if defined(__SSE__)
  // As in the game's process, where a library turns on flush-to-zero and denormals-are-zero at load.
  const unsigned csr = _mm_getcsr();
  _mm_setcsr(csr | 0x8040);
  volatile float zero = 0;
  EXPECT_TRUE(Mathf::Approximately(zero, zero));
  EXPECT_TRUE(Mathf::Approximately(-zero, zero));
  _mm_setcsr(csr);
#endif
}

TEST(Mathf, LerpInverseLerpMoveTowards) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1);
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), (Vector3{1.5f, 2, 0}));
}

TEST(Quaternion, EulerRoundTripAndRotation) {
  Quaternion q = Quaternion::Euler(0, 0, 90);
  Vector3 v = q * Vector3{1, 0, 0};
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
  Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Gradient, BlendsBetweenKeys) {
  Gradient g({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
  Color c = g.Evaluate(0.25f);
  EXPECT_NEAR(c.r, 0.25f, 1e-6);
  EXPECT_NEAR(c.a, 0.75f, 1e-6);
}

TEST(Easing, EndpointsAreFixed) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                 Ease::InOutCubic, Ease::OutBack, Ease::InBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutSine}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5);
  }
  AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_NEAR(c.Evaluate(1), 5, 1e-5);
  EXPECT_LT(c.Evaluate(0.2f), 1.0f);  // eases in
}

/*
 * Checks how a moment is stored as text and read back, and how a time span splits into parts. The
 * tests set the wall clock and its local offset by hand, so the expected numbers are exact; the
 * fixture hands the clock back to the system afterwards, because the setting is global.
 */
#include "game/core/DateTime.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"

using namespace petnook;

class DateTimeTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::WallClock::UseSystemClock(); }
};

// Ticks are 100 ns steps counted from year 1, and the local-time mark is the top bit, which makes
// the number negative. For 2000-01-01 UTC the ticks are 630822816000000000; less 2^63 that gives
// -8592549220854775808.
TEST_F(DateTimeTest, StoredFormFixedVectors) {
  struct Case {
    int64_t unixSeconds;
    int offsetMinutes;
    int64_t stored;
  };
  // The stored number is the UTC moment with the local-time mark, whatever the local offset.
  for (const Case& c : {Case{946684800, 0, -8592549220854775808LL}, Case{946684800, 120, -8592549220854775808LL},
                        Case{946684800, -300, -8592549220854775808LL}, Case{0, 0, -8602016068854775808LL}}) {
    // The clock takes microseconds, hence the factor of a million.
    engine::WallClock::Set(c.unixSeconds * 1'000'000, c.offsetMinutes);
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.ToBinary(), c.stored) << c.unixSeconds << " " << c.offsetMinutes;
    auto back = DateTime::Parse(now.ToStoredText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, now.ticks);
  }
}

TEST_F(DateTimeTest, ReadBackInTheCurrentLocalTime) {
  engine::WallClock::Set(946684800LL * 1'000'000, 0);
  const std::string stored = DateTime::Now().ToStoredText();
  engine::WallClock::Set(946684800LL * 1'000'000, 60);  // the player moved one zone east
  auto d = DateTime::Parse(stored);
  ASSERT_TRUE(d);
  // The same moment read one zone further east is 01:00 instead of 00:00 local, but so is Now(),
  // and the difference stays zero.
  EXPECT_EQ((*d - DateTime::Now()).ticks, 0);
  EXPECT_EQ(d->ticks, DateTime::FromUnixMicros(946684800LL * 1'000'000, 60).ticks);
}

TEST_F(DateTimeTest, TextThatIsNotADateIsRejected) {
  // The whole text must be one number: a space before or after it fails, and so do trailing
  // letters. The twenty nines don't fit in 64 bits.
  for (const char* bad : {"", "abc", "12x", " -8592549220854775808", "-8592549220854775808 ", "99999999999999999999",
                          "-1" /* all ticks bits set: beyond year 9999 */}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST_F(DateTimeTest, SpanComponents) {
  // 9 h plus 303 s is 9:05:03. The components are the parts of that reading, while TotalMinutes is
  // the whole span: 540 + 5.05.
  TimeSpan s = TimeSpan::FromHours(9) + TimeSpan::FromSeconds(5 * 60 + 3);
  EXPECT_EQ(s.Hours(), 9);
  EXPECT_EQ(s.Minutes(), 5);
  EXPECT_EQ(s.Seconds(), 3);
  EXPECT_DOUBLE_EQ(s.TotalMinutes(), 9 * 60 + 5.05);
}

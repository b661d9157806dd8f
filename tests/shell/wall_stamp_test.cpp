/*
 * Sets the simulated clock to a minute past New Year, stores a due time as text and checks what
 * loading makes of it, then checks how countdowns are written.
 */
#include "shell/time/wall_stamp.h"

#include "engine/storage/preferences.h"
#include "support/world_test.h"

namespace shell {
namespace {

using WallStamps = test::WorldTest;
using engine::SimulatedWallClock;

constexpr double kDay = 86400;

TEST_F(WallStamps, AStoredStampIsKeptMovedOverNewYearOrBegunAnew) {
  constexpr double kWait = 600;
  // Stamps count seconds with 1 January as day 1, so 00:01 on that day is 86400 + 60 = 86460.
  constexpr double kNow = kDay + 60;
  const struct {
    int year;
    const char* stored;
    double due;
  } cases[] = {
      {2026, "86500.5", 86500.5},     {2026, "86500,5", 86500.5},  {2026, "100", 100},
      {2026, "31622500", kDay + 100},  // 365 days after the start of 1 January, and 100 seconds
      {2025, "31622500", 100},         // last year had 366
      {2026, "90000", kNow + kWait},   // the clock was set back
      {2026, "1e30", kNow + kWait},   {2026, "nan", kNow + kWait}, {2026, "", kNow + kWait},
  };
  for (const auto& [year, stored, due] : cases) {
    const std::int64_t moment = SimulatedWallClock::Moment(year, 1, 1, 0, 1);
    // The skip is negative for the 2025 case, which follows cases in 2026.
    Calendar().Skip(static_cast<double>(moment - Calendar().UtcMilliseconds()) / 1000);
    engine::Prefs().SetText("due", stored);
    EXPECT_EQ(LoadDueStamp("due", kWait), due) << stored;
    // The result must also have been stored, not just returned.
    EXPECT_EQ(LoadStamp("due"), due) << stored;
  }
}

TEST(Countdowns, ShowHoursOnlyFromOneHourAndNeverLessThanNothing) {
  EXPECT_EQ(CountdownText(75.9f), "01:15");
  EXPECT_EQ(CountdownText(3599.9f), "59:59");
  // Whole days are dropped: the 3725 seconds left are 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(CountdownText(kDay + 3725), "01:02:05");
  EXPECT_EQ(MinutesText(6000), "100:00");
  EXPECT_EQ(MinutesText(-90), "00:00");
}

}  // namespace
}  // namespace shell

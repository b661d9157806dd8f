/*
 * Checks how event names are built and when events reach the analytics file. AnalyticsEvent forms
 * the names and passes them on to the engine's analytics, which holds early events back and writes
 * them to a file in the data folder. Sent reads that file, so the tests judge what is on disk.
 * Events logged early leave about 11 s after the start.
 */
#include "engine/analytics/analytics.h"

#include "engine/platform/settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "services/analytics/analytics_event.h"
#include "support/analytics_file.h"
#include "support/world_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public test::WorldTest {
 protected:
  std::vector<std::string> Sent() const { return test::SentEvents(DataFolder()); }
};

TEST_F(Analytics, NamesAreJoinedCountedAndNormalised) {
  Seconds(10.1);
  AnalyticsEvent::LogEventName({"Unlock", "", "Map", ""});
  AnalyticsEvent::LogEventName("   ");
  AnalyticsEvent::LogEventName("3D Bus");
  AnalyticsEvent::LogUnlockItemClickEvent(AnalyticsEvent::_vehicle, "car3", AnalyticsEvent::_byCoins);
  AnalyticsEvent::LogUnlockGameModeShowMenu("Free", AnalyticsEvent::_byWatchAd);
  AnalyticsEvent::LogEventCount("exit");
  AnalyticsEvent::LogEventCount("", "tap times {0}");
  // With 4 stored, the next count is 5. The braces in the name must not disturb the filling in of
  // {0}.
  engine::Prefs().SetInt("{odd}_tap times {0}", 4);
  AnalyticsEvent::LogEventCount("{odd}", "tap times {0}");
  Frames(2);
  EXPECT_THAT(Sent(), ElementsAre("Unlock_Map", "Event_3D_Bus", "Unlock_Vehicle_car3_ByCoins_Clicked",
                                  "GameModeFree_ByWatch_Ad_Show_Menu", "exit_1", "Event_{odd}_tap_times_5"));
  EXPECT_EQ(Logged("Error Empty Event Name. "), 1);
}

TEST_F(Analytics, EarlyEventsWaitOutTheWarmUpAndSurviveAKillOfAllTweensAndAQuit) {
  engine::ApplySettings(engine::ParseYaml("analytics: {user_id: tester}"));
  Seconds(2.5);
  AnalyticsEvent::LogEventHit("early", "level", 1LL << 40);
  tween::KillAll();
  engine::Time().scale = 0;
  // 2.5 + 8.4 = 10.9 s is just too early, and 0.2 s more is enough. Neither the stopped game clock
  // nor the killed tweens may hold the event up.
  Seconds(8.4);
  EXPECT_THAT(Sent(), IsEmpty());
  Seconds(0.2);
  const engine::Data line = engine::ParseJson(engine::files::Read(DataFolder() / "analytics.jsonl"));
  EXPECT_EQ(line["parameters"]["level"].AsLong(), 1LL << 40);
  EXPECT_EQ(line["user"]["id"].AsText(), "tester");

  Restart();
  AnalyticsEvent::LogEventName("short visit");
  Seconds(1);
  // Ends the run while the event is still waiting, so it has to be written on the way out.
  Restart();
  EXPECT_THAT(Sent(), ElementsAre("early", "short_visit"));
}

TEST_F(Analytics, EarlyEventsLeaveOnTimeAndInOrderAfterAStall) {
  Seconds(2);
  AnalyticsEvent::LogEventName("first");
  fps = 1;  // frames so long that the unscaled clock is capped
  Seconds(7);
  fps = 50;
  Seconds(0.5);
  // Logged at 9.5 s, while the first event is still held. Both leave together, in the order they
  // were logged.
  AnalyticsEvent::LogEventName("second");
  Seconds(1.4);
  EXPECT_THAT(Sent(), IsEmpty());
  Seconds(0.2);
  EXPECT_THAT(Sent(), ElementsAre("first", "second"));
}

TEST_F(Analytics, TheFileStaysSmallAndKeepsItsNewestLinesWhole) {
  engine::TheAnalytics().SetCollecting(true);
  // About 3 MB of events against a limit of 1 MiB, so the oldest lines have to go while the newest
  // stays complete.
  for (int i = 0; i < 300; ++i) engine::TheAnalytics().Send({std::string(10'000, 'e') + engine::ToText(i)});
  EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics.jsonl"), 1 << 20);
  EXPECT_TRUE(Sent().back().ends_with("e299"));
}

}  // namespace
}  // namespace services

/*
 * Checks message delivery to log listeners and the timekeeping of the system clock. The log tests
 * subscribe listeners that write their names into one shared list, so the order and number of
 * deliveries can be compared. Subscriptions are made through static calls with the addresses of
 * local objects, so each test unsubscribes its listeners before they go out of scope. The clock
 * tests feed frame lengths in by hand and compare the UTC reading with the C library's time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SystemClock.h"

namespace {

using engine::Log;
using engine::LogMessage;
using engine::LogType;

// A listener that runs an action when it is told, to change the list during delivery.
struct Listener : engine::ILogListener {
  std::string name;
  // Must be set before the first message arrives, since OnLog uses it without a check.
  std::vector<std::string>* calls = nullptr;
  std::function<void()> onLog;
  LogMessage last;
  void OnLog(const LogMessage& message) override {
    last = message;
    calls->push_back(name);
    // Runs after the name is recorded, so a listener that unsubscribes itself here still counts as
    // told.
    if (onLog) onLog();
  }
};

TEST(Log, ListenersHearEveryKindInSubscriptionOrderOnce) {
  std::vector<std::string> calls;
  Listener a, b;
  a.name = "a";
  b.name = "b";
  a.calls = b.calls = &calls;
  Log::Subscribe(&b);
  Log::Subscribe(&a);
  Log::Subscribe(&b);  // a second subscription is ignored
  Log::Write(LogType::Exception, "boom", "at Garage::AddCar");
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(a.last.type, LogType::Exception);
  EXPECT_EQ(a.last.text, "boom");
  EXPECT_EQ(a.last.stackTrace, "at Garage::AddCar");
  Log::Info("i");
  EXPECT_EQ(a.last.type, LogType::Info);
  Log::Assert("x");
  EXPECT_EQ(a.last.type, LogType::Assert);
  Log::Unsubscribe(&a);
  Log::Unsubscribe(&b);
  calls.clear();
  Log::Error("nobody listens");
  EXPECT_TRUE(calls.empty());
}

TEST(Log, ListenersMayChangeTheListWhileAMessageIsDelivered) {
  std::vector<std::string> calls;
  Listener first, second, third, late;
  first.name = "first";
  second.name = "second";
  third.name = "third";
  late.name = "late";
  for (Listener* l : {&first, &second, &third, &late})
    l->calls = &calls;
  // The first unsubscribes itself and the second, and subscribes a newcomer.
  first.onLog = [&] {
    Log::Unsubscribe(&first);
    Log::Unsubscribe(&second);
    Log::Subscribe(&late);
  };
  Log::Subscribe(&first);
  Log::Subscribe(&second);
  Log::Subscribe(&third);

  Log::Warning("one");
  // The removed listener is not told; the newcomer hears from the next message on.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  Log::Warning("two");
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
  Log::Unsubscribe(&third);
  Log::Unsubscribe(&late);
}

TEST(SystemClock, FramesAddPlayTimeUnlessPaused) {
  engine::SystemClock clock;
  clock.BeginFrame(0.5f);
  clock.BeginFrame(0.25f);
  EXPECT_DOUBLE_EQ(clock.PlayTime(), 0.75);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.25f);
  clock.SetPaused(true);
  clock.BeginFrame(3);
  EXPECT_EQ(clock.DeltaTime(), 0);
  EXPECT_DOUBLE_EQ(clock.PlayTime(), 0.75);
  clock.SetPaused(false);
  // One bad frame length must not reach the total: adding NaN or infinity to the play time would
  // spoil it for good, as no later frame could bring it back.
  for (float bad : {-1.0f, std::nanf(""), INFINITY}) {
    clock.BeginFrame(bad);
    EXPECT_EQ(clock.DeltaTime(), 0) << bad;
  }
  EXPECT_DOUBLE_EQ(clock.PlayTime(), 0.75);
  double real = clock.RealTime();
  EXPECT_GE(real, 0);
  EXPECT_GE(clock.RealTime(), real);
}

TEST(SystemClock, UtcIsAFileTime) {
  engine::SystemClock clock;
  int64_t expected =
      engine::kFileTimeUnixEpoch + static_cast<int64_t>(std::time(nullptr)) * 10000000;
  // File time counts 10,000,000 ticks a second, so the tolerance is two seconds. std::time drops
  // the fraction of a second, which alone can put the two readings almost a second apart.
  EXPECT_NEAR(static_cast<double>(clock.UtcNowFileTime()), static_cast<double>(expected), 2e7);
  // 2024-01-01 00:00 UTC is 133485408000000000 in file time; now is later than that.
  EXPECT_GT(clock.UtcNowFileTime(), 133485408000000000LL);
}

}  // namespace

// The remote log against a server on 127.0.0.1 that the test starts: batching, encoding, the
// bounded queue with its drop count, failures that are logged once and never queued again.
// No other address is ever contacted.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/scene/Scene.h"
#include "rooms/services/RemoteLogger.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestWorld.h"

namespace {

using engine::Log;
using engine::LogType;

// Runs a real HTTP client against the local server. Requests finish in real time while the scene's
// clock moves only with Frame, so tests wait through RunUntilServed.
class RemoteLoggerTest : public ::testing::Test {
 protected:
  RemoteLoggerTest() {
    // Echo is a global switch of the log, turned off for the test and back on in the destructor.
    Log::SetEcho(false);
    platform.http = &client;
    scene = std::make_unique<engine::Scene>(
        "RemoteLog", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
    logger = scene->CreateNode("RemoteLogger")->AddComponent<RemoteLogger>();
    logger->url = server.Url("/log");
    // The tests log right after construction and expect the lines in the queue, so the logger gets
    // its first update here, with its address already set.
    Frame();
  }
  ~RemoteLoggerTest() override {
    scene.reset();
    Log::SetEcho(true);
  }

  void Frame() {
    scene->GetTime().BeginFrame(0.016f);
    scene->Update();
    scene->AdvanceSequences(0.016f);
    scene->LateUpdate();
    scene->FlushDestroyed();
  }
  // Frames until the server has `count` requests and the logger is idle again.
  bool RunUntilServed(size_t count) {
    // The sleep gives the server and the network real time, at least three seconds over all
    // rounds. The count alone is not enough: a request may have arrived while its answer is still
    // outstanding.
    for (int i = 0; i < 1000; ++i) {
      Frame();
      if (server.Count() >= count && !logger->Busy()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return false;
  }

  test::LoopbackHttpServer server;
  engine::CurlHttpClient client;
  engine::Platform platform;
  std::unique_ptr<engine::Scene> scene;
  RemoteLogger* logger = nullptr;
};

TEST_F(RemoteLoggerTest, WarningsGoOutInBatchesOfAtMostTenAndOneRequestAtATime) {
  Log::Info("not for the collector");
  for (int i = 0; i < 12; ++i)
    Log::Write(LogType::Warning, "w" + std::to_string(i), "trace " + std::to_string(i));
  EXPECT_EQ(logger->Queued(), 12u) << "the information line is not queued";

  // One frame starts a single request with ten of the twelve warnings. The error logged next joins
  // the remaining two, so the three requests carry ten, two and one.
  Frame();
  EXPECT_TRUE(logger->Busy());
  EXPECT_EQ(logger->Queued(), 2u) << "ten went, two wait";
  Log::Error("late");  // queued behind the outstanding request
  ASSERT_TRUE(RunUntilServed(1));
  ASSERT_TRUE(RunUntilServed(3));
  const std::vector<std::string> targets = server.Targets();
  ASSERT_EQ(targets.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(targets[0].rfind("/log?p0=", 0), 0u);
  std::vector<std::string> keys;
  for (int i = 0; i < 10; ++i)
    keys.push_back("p" + std::to_string(i));
  EXPECT_EQ(test::QueryKeys(targets[0]), keys);
  // The trace is sent in place of the text when there is one: \"trace 0\" arrives, not \"w0\".
  EXPECT_EQ(test::QueryValue(targets[0], "p0"), "trace 0");
  EXPECT_EQ(test::QueryValue(targets[0], "p9"), "trace 9");
  // Three waiting: one first with a companion, the last alone.
  EXPECT_EQ(test::QueryKeys(targets[1]), (std::vector<std::string>{"p0", "p1"}));
  EXPECT_EQ(test::QueryValue(targets[1], "p1"), "trace 11");
  EXPECT_EQ(test::QueryValue(targets[2], "p0"), "error: late") << "no trace: kind and text";
  EXPECT_EQ(logger->Queued(), 0u);
}

TEST_F(RemoteLoggerTest, EveryTextIsEncodedSafelyAndCutToABoundedLength) {
  EXPECT_EQ(RemoteLogger::UrlEncode("a b"), "a+b");
  EXPECT_EQ(RemoteLogger::UrlEncode("x-y"), "x%2dy");
  EXPECT_EQ(RemoteLogger::UrlEncode("&=#\n%?"), "%26%3d%23%0a%25%3f");
  // The letter is two bytes in UTF-8, and each byte is escaped by itself with lower-case digits.
  EXPECT_EQ(RemoteLogger::UrlEncode("й"), "%d0%b9") << "UTF-8 bytes";

  const std::string nasty = "a&b=c#d\ne ü Привет";
  const std::string huge(100 * 1024, 'x');
  Log::Write(LogType::Warning, "t", nasty);
  Log::Write(LogType::Warning, "t", huge);
  Log::Write(LogType::Warning, "t", "third");
  ASSERT_TRUE(RunUntilServed(2));
  const std::vector<std::string> targets = server.Targets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(test::QueryValue(targets[0], "p0"), nasty) << "read back unchanged";
  const std::string cut = test::QueryValue(targets[0], "p1");
  // The marker counts towards the limit, so the text is shortened far enough to leave room for its
  // six characters.
  EXPECT_LE(cut.size(), logger->maxMessageBytes);
  EXPECT_EQ(cut.substr(cut.size() - 6), " [cut]");
  EXPECT_LE(targets[0].size(), logger->maxUrlLength);
  // Of three waiting reports the first two share a request and the last goes alone, as in the
  // batch test.
  EXPECT_EQ(test::QueryValue(targets[1], "p0"), "third");
}

TEST_F(RemoteLoggerTest, AFullQueueDropsTheOldestAndTheNextBatchSaysHowMany) {
  logger->maxQueued = 5;
  for (int i = 0; i < 8; ++i)
    Log::Write(LogType::Warning, "", "m" + std::to_string(i));
  // Eight reports for five places: m0, m1 and m2 go, m3 to m7 stay.
  EXPECT_EQ(logger->Queued(), 5u);
  EXPECT_EQ(logger->Dropped(), 3);
  ASSERT_TRUE(RunUntilServed(2));
  const std::vector<std::string> targets = server.Targets();
  EXPECT_EQ(test::QueryValue(targets[0], "p0"),
            "remote log: 3 earlier reports were dropped (queue full)");
  // The drop notice takes p0 and moves the reports up by one, so m3 to m6 fill p1 to p4 and m7 is
  // left for the second request.
  EXPECT_EQ(test::QueryValue(targets[0], "p1"), "m3") << "the three oldest went";
  EXPECT_EQ(test::QueryValue(targets[0], "p4"), "m6");
  EXPECT_EQ(test::QueryValue(targets[1], "p0"), "m7");
  // The count starts again at 0 once a batch has reported it.
  EXPECT_EQ(logger->Dropped(), 0);
}

TEST_F(RemoteLoggerTest, FailuresAreLoggedOnceLocallyAndNeverQueuedAgain) {
  test::LogCapture log;
  server.Respond(500, "down");
  Log::Warning("first");
  // Waiting until the logger is idle makes sure the first failure has been handled before the
  // second warning is written.
  ASSERT_TRUE(RunUntilServed(1));
  Log::Warning("second");
  ASSERT_TRUE(RunUntilServed(2));
  int notSent = 0;
  for (const engine::LogMessage& m : log.messages)
    if (m.text.find("Error log not send!") != std::string::npos) {
      ++notSent;
      // The note is plain information, which the logger does not queue. As a warning it would
      // cause a request about the failed request, and so on without end.
      EXPECT_EQ(m.type, LogType::Info);
    }
  EXPECT_EQ(notSent, 1) << "once, not once per failed batch";
  EXPECT_EQ(logger->Queued(), 0u) << "a failed batch is not sent again";
  for (int i = 0; i < 20; ++i)
    Frame();
  EXPECT_EQ(server.Count(), 2u) << "no request about the failure itself";

  // A timeout is a failure too; a request that gets through afterwards is logged.
  server.Hold(true);
  // The server holds its answer, so only this limit of 0.3 seconds ends the request. The wait
  // below returns once the logger has given up and is no longer busy.
  logger->timeoutSeconds = 0.3;
  Log::Warning("third");
  ASSERT_TRUE(RunUntilServed(3));
  EXPECT_EQ(logger->Queued(), 0u);
  server.Hold(false);
  server.Respond(200, "thanks");
  Log::Warning("fourth");
  ASSERT_TRUE(RunUntilServed(4));
  // The line carries the body of the server's answer.
  EXPECT_TRUE(log.Contains(LogType::Info, "Error log send. (thanks)"));
}

TEST_F(RemoteLoggerTest, WithoutAnAddressNothingIsKeptOrSent) {
  logger->url.clear();
  Log::Error("private");
  EXPECT_EQ(logger->Queued(), 0u);
  // A file address is treated like a missing one: the report is not queued, and no request reaches
  // the server or stays pending in the client.
  logger->url = "file:///etc/passwd";
  Log::Error("private");
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_EQ(logger->Queued(), 0u);
  EXPECT_EQ(server.Count(), 0u);
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace

/*
 * Runs the curl client against a real socket server on the loopback interface, and the scripted
 * fake with no network at all. A test starts requests, then PollUntilDone stands in for the frame
 * loop: results are expected only after a Poll, through the callback or, for a request started
 * without one, through TakeResult. The server works on its own thread, plus one for each endless
 * response, so the client stays on the test's thread. Each curl test declares the server before
 * the client, so the client is destroyed first.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"

namespace {

using engine::HttpClient;
using engine::HttpResult;

// A tiny HTTP server on the loopback interface, on a port of its own, for the test's lifetime.
// "/hello" answers 200, "/missing" 404, "/slow" never answers and "/endless" sends a body
// that never ends.
class LoopbackServer {
 public:
  // Binding to port 0 lets the system pick a free port, and getsockname reads back which one, so
  // test runs side by side don't collide. The socket listens before the thread starts, so a
  // request sent right after construction waits in the backlog instead of being refused.
  LoopbackServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(listen_, 16);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: the serving thread is joined first because it is the one that appends to
  // senders_ and held_. Once it has ended, both lists can be walked without a lock.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (auto& t : senders_)
      t.join();
    for (int fd : held_)
      close(fd);
    close(listen_);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // Waits at most 20 ms at a time, so the loop sees stop_ soon even when no client connects; a
      // plain accept would block the destructor's join.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request;
      char buffer[1024];
      // The blank line ends the request's headers, and one recv may bring only part of them, so
      // the pieces are collected until it shows up or the client hangs up.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      // The space after the path makes the match exact: "/slower" would not count as "/slow".
      if (request.rfind("GET /slow ", 0) == 0) {
        // The socket stays open without a reply until the destructor closes it. Closing it here
        // would end the request at once, and the client's timeout would not be tested.
        held_.push_back(fd);
        continue;
      }
      if (request.rfind("GET /endless ", 0) == 0) {
        // Sends from a thread of its own, as the loop below would otherwise keep the server from
        // accepting anyone else. The descriptor is captured by value because fd goes out of scope
        // in the accept loop.
        senders_.emplace_back([this, fd] {
          const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
          send(fd, head.data(), head.size(), MSG_NOSIGNAL);
          const std::string chunk(64 * 1024, 'z');
          // Ends when the client closes the connection and send fails. MSG_NOSIGNAL turns that
          // into an error return; without it SIGPIPE would kill the test process.
          while (!stop_ && send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
          }
          close(fd);
        });
        continue;
      }
      bool hello = request.rfind("GET /hello ", 0) == 0;
      std::string body = hello ? "hello world" : "no such page";
      std::string response = std::string(hello ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                             "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body;
      send(fd, response.data(), response.size(), MSG_NOSIGNAL);
      close(fd);
    }
  }

  int listen_ = -1;
  int port_ = 0;
  // Atomic because the test's thread sets it while the serving and sending threads read it.
  std::atomic<bool> stop_{false};
  std::vector<int> held_;
  std::vector<std::thread> senders_;
  std::thread thread_;
};

// A loopback port nobody listens on.
int ClosedPort() {
  // Binds to a port the system picks, notes its number and closes the socket without ever
  // listening, so a connection to that port is refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Polls once per "frame" until nothing is pending; returns the number of frames it took.
int PollUntilDone(HttpClient& client, int frameLimit = 2000) {
  int frames = 0;
  // The limit keeps a request that never finishes from hanging the run: 2000 frames of at least 5
  // ms give it 10 seconds or more, after which the caller's checks fail.
  while (client.PendingCount() > 0 && frames < frameLimit) {
    client.Poll();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return frames;
}

TEST(CurlHttpClient, GetsBodiesAndStatusesWithoutBlocking) {
  LoopbackServer server;
  engine::CurlHttpClient client;
  std::vector<HttpResult> results;
  auto keep = [&](const HttpResult& r) { results.push_back(r); };

  auto start = std::chrono::steady_clock::now();
  auto ok = client.Start(server.Url("/hello"), 5, keep);
  client.Start(server.Url("/missing"), 5, keep);
  // Starting returns at once: nothing is delivered before a Poll.
  EXPECT_TRUE(client.IsPending(ok));
  EXPECT_TRUE(results.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  PollUntilDone(client);
  ASSERT_EQ(results.size(), 2u);
  // The two transfers run side by side and may finish in either order, so each result is
  // recognised by its status. A 404 counts as an error but still carries its body.
  for (const HttpResult& r : results) {
    if (r.status == 200) {
      EXPECT_FALSE(r.error);
      EXPECT_EQ(r.body, "hello world");
    } else {
      EXPECT_EQ(r.status, 404);
      EXPECT_TRUE(r.error);
      EXPECT_EQ(r.body, "no such page");
    }
  }
  EXPECT_FALSE(client.IsPending(ok));
}

// Failures without an HTTP response share one shape: error set, status 0, a message and no body. A
// foreign scheme and an empty URL still get an id and report through TakeResult, like a failed
// connection.
TEST(CurlHttpClient, RefusedConnectionTimeoutAndForeignSchemesAreErrors) {
  LoopbackServer server;
  engine::CurlHttpClient client;
  auto refused = client.Start("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5);
  auto slow = client.Start(server.Url("/slow"), 0.3);
  auto file = client.Start("file:///etc/hostname", 5);
  auto empty = client.Start("", 5);

  auto start = std::chrono::steady_clock::now();
  PollUntilDone(client);
  // The slow request gave up at its timeout, well before the test's own limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

  for (auto id : {refused, slow, file, empty}) {
    auto result = client.TakeResult(id);
    ASSERT_TRUE(result.has_value()) << id;
    EXPECT_TRUE(result->error) << id;
    EXPECT_EQ(result->status, 0) << id;
    EXPECT_FALSE(result->message.empty()) << id;
    EXPECT_TRUE(result->body.empty()) << id;
    EXPECT_FALSE(client.TakeResult(id).has_value()) << "a result is handed out once";
  }
}

// The second Start runs inside the first one's callback, thus during Poll, so the client must cope
// with its list of requests growing at that moment. PollUntilDone goes on only if the new request
// is already counted as pending when that Poll returns.
TEST(CurlHttpClient, CallbackMayStartTheNextRequest) {
  LoopbackServer server;
  engine::CurlHttpClient client;
  std::vector<std::string> bodies;
  client.Start(server.Url("/hello"), 5, [&](const HttpResult& first) {
    bodies.push_back(first.body);
    client.Start(server.Url("/missing"), 5,
                 [&](const HttpResult& second) { bodies.push_back(second.body); });
  });
  PollUntilDone(client);
  EXPECT_EQ(bodies, (std::vector<std::string>{"hello world", "no such page"}));
}

TEST(CurlHttpClient, DestroyingWithTransfersInFlightIsClean) {
  LoopbackServer server;
  bool called = false;
  {
    engine::CurlHttpClient client;
    client.Start(server.Url("/slow"), 5, [&](const HttpResult&) { called = true; });
    // One Poll gets the transfer going, so that the destructor meets a request under way. The flag
    // lives outside the block so it can be checked after the client is gone.
    client.Poll();
  }
  EXPECT_FALSE(called);
}

TEST(CurlHttpClient, AnEndlessBodyIsCutAtTheCapAndTakenInABoundedAmountAFrame) {
  LoopbackServer server;
  engine::CurlHttpClient client;
  std::optional<HttpResult> got;
  client.Start(server.Url("/endless"), 20, [&](const HttpResult& r) { got = r; });
  // Each frame is exactly one Poll, which is what lets the count be compared with the cap divided
  // by the share per Poll.
  const int frames = PollUntilDone(client);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->error);
  // The number in the text is the default cap, 1024 * 1024, so changing that default means
  // changing this string too.
  EXPECT_NE(got->message.find("longer than 1048576 bytes"), std::string::npos) << got->message;
  EXPECT_LE(got->body.size(), engine::CurlHttpClient::kDefaultMaxBodyBytes);
  // No frame takes in more than its share, so the megabyte took several frames.
  EXPECT_GE(frames, static_cast<int>(engine::CurlHttpClient::kDefaultMaxBodyBytes /
                                     engine::CurlHttpClient::kBytesPerPoll));

  // The cap is the caller's to choose.
  engine::CurlHttpClient small(4);
  std::optional<HttpResult> hello;
  // "hello world" has 11 bytes, well over a cap of 4, though the server itself answers 200.
  small.Start(server.Url("/hello"), 20, [&](const HttpResult& r) { hello = r; });
  PollUntilDone(small);
  ASSERT_TRUE(hello);
  EXPECT_TRUE(hello->error);
  EXPECT_NE(hello->message.find("longer than 4 bytes"), std::string::npos) << hello->message;
}

TEST(FakeHttpClient, DeliversScriptedResultsOnTheNextPoll) {
  engine::FakeHttpClient client;
  int calls = 0;
  HttpResult seen;
  auto a = client.Start("http://log.example/?p0=x", 10, [&](const HttpResult& r) {
    ++calls;
    seen = r;
  });
  auto b = client.Start("http://log.example/?p0=y", 10);
  ASSERT_EQ(client.requests.size(), 2u);
  EXPECT_EQ(client.requests[0].url, "http://log.example/?p0=x");

  // Respond and Fail only line the outcomes up: the callback count stays 0 until Poll. Request b
  // has no callback, so its failure is kept for TakeResult.
  client.Respond(a, 500, "oops");
  client.Fail(b);
  EXPECT_EQ(calls, 0);
  client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seen.error);
  EXPECT_EQ(seen.status, 500);
  EXPECT_EQ(seen.body, "oops");
  auto kept = client.TakeResult(b);
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(kept->error);
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace

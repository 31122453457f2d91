#pragma once
// A small HTTP server on 127.0.0.1, on a port of its own, for as long as it lives: it answers
// every GET with the status and body the test has set (or, while `hold` is set, never), and
// records each request's target (path and query) in order. Tests use it instead of any other
// address: nothing leaves the machine.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path) const;

  void Respond(int status, std::string body);
  // While set, requests are read and recorded but get no answer.
  void Hold(bool hold) { hold_ = hold; }

  // The targets received so far ("/log?p0=...").
  std::vector<std::string> Targets() const;
  size_t Count() const;

 private:
  void Serve();

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> hold_{false};
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string body_ = "ok";
  std::vector<std::string> targets_;
  std::vector<int> held_;
  std::thread thread_;
};

// The value of `key` in the query of a target, percent- and plus-decoded; "" when absent.
std::string QueryValue(const std::string& target, const std::string& key);
// The keys of the query in order.
std::vector<std::string> QueryKeys(const std::string& target);

}  // namespace test

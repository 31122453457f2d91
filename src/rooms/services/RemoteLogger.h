#pragma once
// Sends the game's warnings and errors to a remote log collector while it runs: each report
// is queued, and whenever no request is outstanding the queue goes out in a batch as the query
// of one HTTP GET (keys p0 to p9) through the non-blocking HTTP client; nothing waits for the
// answer beyond logging it.
//
// Nothing leaves the device unless an address is configured: `url` is empty by default (the
// "RemoteLog" asset, or the command line, sets it), and while it is empty nothing is queued.
//
// Bounds: at most `maxQueued` reports wait (the oldest goes first when full; how many went is
// reported at the head of the next batch), each is cut to `maxMessageBytes`, and a batch stops
// before the address would pass `maxUrlLength`. Lines about the logger's own requests are of
// the information kind or come while it is sending, so they never enter the queue.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class Assets;
class HttpClient;
}  // namespace engine

// The "RemoteLog" asset: where the reports go; "" (the shipped value) sends nothing.
struct RemoteLoggerConfig {
  static constexpr const char* PATH = "RemoteLog";
  std::string url;

  static std::shared_ptr<const RemoteLoggerConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("url", url);
  }
};

class RemoteLogger : public engine::Component, public engine::ILogListener {
 public:
  static constexpr int kMaxBatch = 10;

  RemoteLogger() = default;
  RemoteLogger(const RemoteLogger& other);

  // The endpoint without a query; only http:// and https:// addresses are used. Empty (the
  // default) when the scene is built: Start then takes the "RemoteLog" asset's.
  std::string url;
  // Null: the platform's client.
  engine::HttpClient* client = nullptr;
  double timeoutSeconds = 10;
  size_t maxQueued = 100;
  size_t maxMessageBytes = 700;
  size_t maxUrlLength = 7000;

  // Queues what a report of a kind other than information says: its stack trace when it has
  // one, else its kind and text.
  void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type);
  // Builds one batch from the queue and starts its request.
  void SendLog();
  // Letters and digits stay, a space becomes '+', every other byte of the UTF-8 text becomes
  // '%' and two lowercase hex digits.
  static std::string UrlEncode(std::string_view text);

  bool Busy() const { return busy_; }
  size_t Queued() const { return messages_.size(); }
  // Reports dropped from a full queue and not yet announced.
  int64_t Dropped() const { return dropped_; }

  void OnLog(const engine::LogMessage& message) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Sending() const;
  engine::HttpClient* Client() const;
  void Finished(bool error, const std::string& text);

  bool busy_ = false;
  // Set while the logger runs its own requests: what is logged then is about them.
  bool inside_ = false;
  bool failureLogged_ = false;
  bool badUrlLogged_ = false;
  int64_t dropped_ = 0;
  std::deque<std::string> messages_;
};

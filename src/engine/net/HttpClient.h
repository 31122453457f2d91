#pragma once
// HTTP GET without threads or blocking: Start() begins a request and returns at once; the frame
// loop calls Poll() once per frame, which moves every transfer on as far as it can go without
// waiting and reports the finished ones. A request ends with its response, with an error, or
// when its timeout has passed.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

struct HttpResult {
  // True when no response came (no connection, timeout, bad address) or the server answered
  // with a status of 400 or more.
  bool error = false;
  int status = 0;       // the HTTP status, 0 when no response came
  std::string body;     // the response body as received
  std::string message;  // what went wrong, empty on success
};

class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResult&)>;

  virtual ~HttpClient() = default;

  // Starts a GET of the URL (http or https only). The result is handed to `onDone` from a later
  // Poll(); without a callback it is kept until TakeResult. A timeout that is not a positive
  // number means the default of 30 seconds.
  virtual RequestId Start(const std::string& url, double timeoutSeconds, Callback onDone = {}) = 0;
  // Moves the transfers on without waiting and reports those that finished.
  virtual void Poll() = 0;

  bool IsPending(RequestId id) const { return pending_.count(id) != 0; }
  size_t PendingCount() const { return pending_.size(); }
  // The result of a finished request started without a callback (once; then it is forgotten).
  std::optional<HttpResult> TakeResult(RequestId id);

  static constexpr double kDefaultTimeoutSeconds = 30;

 protected:
  RequestId Begin(Callback onDone);
  // Hands the result to the request's callback or keeps it. Safe to call for each finished
  // request while walking a snapshot: a callback may start new requests.
  void Finish(RequestId id, HttpResult result);

 private:
  RequestId nextId_ = 1;
  std::map<RequestId, Callback> pending_;
  std::map<RequestId, HttpResult> kept_;
};

}  // namespace engine

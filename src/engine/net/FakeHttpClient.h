#pragma once
// An HTTP client for tests: it remembers each request, and the test decides when and how it
// finishes. Results are delivered by the next Poll(), as with the real client.
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class FakeHttpClient : public HttpClient {
 public:
  struct Request {
    RequestId id = 0;
    std::string url;
    double timeoutSeconds = 0;
  };

  RequestId Start(const std::string& url, double timeoutSeconds, Callback onDone = {}) override {
    RequestId id = Begin(std::move(onDone));
    requests.push_back({id, url, timeoutSeconds});
    return id;
  }

  void Poll() override {
    auto ready = std::move(ready_);
    ready_.clear();
    for (auto& [id, result] : ready)
      Finish(id, std::move(result));
  }

  // Makes the request finish with this result at the next Poll().
  void Complete(RequestId id, HttpResult result) { ready_.emplace_back(id, std::move(result)); }
  void Respond(RequestId id, int status, std::string body) {
    Complete(id, HttpResult{status >= 400, status, std::move(body), {}});
  }
  void Fail(RequestId id, std::string message = "connection failed") {
    Complete(id, HttpResult{true, 0, {}, std::move(message)});
  }

  std::vector<Request> requests;

 private:
  std::vector<std::pair<RequestId, HttpResult>> ready_;
};

}  // namespace engine

#pragma once
// The HTTP client in the browser: every request is the page's fetch(), which runs on its own
// and never blocks the frame. Poll() asks the page which requests have finished and copies
// their results over; nothing calls back into the game from the page. A request that has not
// finished by its timeout is aborted.
#include <map>

#include "engine/net/HttpClient.h"

namespace engine {

class FetchHttpClient : public HttpClient {
 public:
  FetchHttpClient() = default;
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  RequestId Start(const std::string& url, double timeoutSeconds, Callback onDone = {}) override;
  void Poll() override;

 private:
  std::map<RequestId, int> transfers_;  // our id -> the page's id
  // Requests refused before reaching the network; reported by the next Poll().
  std::map<RequestId, HttpResult> failedAtStart_;
};

}  // namespace engine

#pragma once
// The HTTP client on libcurl's multi interface: every transfer runs inside Poll(), which never
// waits for the network.
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  // A response body longer than this ends its request with an error (the remote log needs a
  // few bytes; nothing the game asks for is large).
  static constexpr size_t kDefaultMaxBodyBytes = 1 << 20;
  // The most one transfer takes in during one Poll(); the rest waits for the next frame.
  static constexpr size_t kBytesPerPoll = size_t{256} * 1024;

  explicit CurlHttpClient(size_t maxBodyBytes = kDefaultMaxBodyBytes);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Start(const std::string& url, double timeoutSeconds, Callback onDone = {}) override;
  void Poll() override;

 private:
  struct Transfer;
  void* multi_ = nullptr;  // CURLM*
  size_t maxBodyBytes_;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  // Requests that failed before reaching the network; reported by the next Poll().
  std::map<RequestId, HttpResult> failedAtStart_;
};

}  // namespace engine

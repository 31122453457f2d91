#pragma once
// The HTTP client on libcurl's multi interface: every transfer runs inside Poll(), which never
// waits for the network.
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Start(const std::string& url, double timeoutSeconds, Callback onDone = {}) override;
  void Poll() override;

 private:
  struct Transfer;
  void* multi_ = nullptr;  // CURLM*
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  // Requests that failed before reaching the network; reported by the next Poll().
  std::map<RequestId, HttpResult> failedAtStart_;
};

}  // namespace engine

/*
 * Keeps the books for requests: Begin files a callback under a fresh id, and Finish later either
 * runs it or stores the result for TakeResult.
 */
#include "engine/net/HttpClient.h"

namespace engine {

std::optional<HttpResult> HttpClient::TakeResult(RequestId id) {
  auto it = kept_.find(id);
  if (it == kept_.end()) return std::nullopt;
  HttpResult result = std::move(it->second);
  kept_.erase(it);
  return result;
}

HttpClient::RequestId HttpClient::Begin(Callback onDone) {
  RequestId id = nextId_++;
  pending_.emplace(id, std::move(onDone));
  return id;
}

void HttpClient::Finish(RequestId id, HttpResult result) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  Callback callback = std::move(it->second);
  // Removed before the callback runs, so the callback already sees its request as finished.
  pending_.erase(it);
  if (callback) {
    callback(result);
  } else {
    kept_[id] = std::move(result);
  }
}

}  // namespace engine

/*
 * Runs HTTP GETs through one curl multi handle. Start configures an easy handle, hands it to curl
 * and files its Transfer under the request id; Poll drives the transfers, with Append collecting
 * the body bytes, then turns each finished one into an HttpResult. A request that could not be set
 * up goes through failedAtStart_ instead, so its callback too runs from Poll and not from inside
 * Start.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

bool GlobalInit() {
  // Once per process; curl's global set-up is not safe to repeat or to run concurrently.
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

}  // namespace

// curl keeps raw pointers to this object and its errorBuffer, so it must stay at one address until
// its handle is removed; the map therefore holds it by unique_ptr.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  std::string body;
  size_t maxBody = 0;
  size_t takenThisPoll = 0;
  bool paused = false;
  bool tooLong = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  static size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the block is stored, so body never exceeds maxBody; a body of exactly maxBody
    // bytes still passes.
    if (t->body.size() + n > t->maxBody) {
      t->tooLong = true;
      return 0;  // ends the transfer with a write error
    }
    // Enough for this frame: curl hands the same bytes again once the transfer is resumed.
    if (t->takenThisPoll >= kBytesPerPoll) {
      t->paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    t->body.append(data, n);
    // The limit is tested before a block is added, so one poll can go over it by up to one block:
    // with 262143 bytes taken, the next block is still accepted whole.
    t->takenThisPoll += n;
    return n;
  }
};

CurlHttpClient::CurlHttpClient(size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {
  if (GlobalInit()) multi_ = curl_multi_init();
  if (!multi_) Log::Error("http: the network library could not be started");
}

// Each easy handle leaves the multi handle before clear() frees it, and the multi handle goes
// last, the order curl asks for.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, transfer] : transfers_)
    if (multi_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpClient::RequestId CurlHttpClient::Start(const std::string& url, double timeoutSeconds,
                                            Callback onDone) {
  RequestId id = Begin(std::move(onDone));
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = multi_ ? curl_easy_init() : nullptr;
  if (!transfer->easy) {
    failedAtStart_[id] = HttpResult{true, 0, {}, "the network library is not available"};
    return id;
  }
  // Written as a negation so that NaN, which fails the comparison, also gets the default.
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    timeoutSeconds = kDefaultTimeoutSeconds;
  auto timeoutMs = static_cast<long>(std::min(timeoutSeconds, 86400.0) * 1000.0);
  // A timeout of 0.0004 s would be cut to 0 ms, which curl reads as no timeout at all.
  if (timeoutMs < 1) timeoutMs = 1;

  CURL* easy = transfer->easy;
  bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
  // Only web addresses: a configured address must not reach files or other protocols.
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  transfer->maxBody = maxBodyBytes_;
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(id)));
  if (!ok || curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    failedAtStart_[id] = HttpResult{true, 0, {}, "the request could not be set up: " + url};
    return id;
  }
  transfers_[id] = std::move(transfer);
  return id;
}

void CurlHttpClient::Poll() {
  std::vector<std::pair<RequestId, HttpResult>> finished;
  for (auto& [id, result] : failedAtStart_)
    finished.emplace_back(id, std::move(result));
  failedAtStart_.clear();

  if (multi_ && !transfers_.empty()) {
    for (auto& [id, transfer] : transfers_) {
      // Both fields are reset before the resume, because curl_easy_pause may call Append at once
      // with the held bytes, and Append may pause the transfer again.
      transfer->takenThisPoll = 0;
      if (transfer->paused) {
        transfer->paused = false;
        curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
      }
    }
    int running = 0;
    CURLMcode rc = curl_multi_perform(Multi(multi_), &running);
    if (rc != CURLM_OK) Log::Error(std::string("http: ") + curl_multi_strerror(rc));
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* privateData = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &privateData);
      auto id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(privateData));
      auto it = transfers_.find(id);
      if (it == transfers_.end()) continue;
      Transfer& transfer = *it->second;
      HttpResult result;
      // Copied now, since curl_multi_remove_handle below invalidates msg.
      CURLcode code = msg->data.result;
      if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        result.error = status >= 400;
        if (result.error) result.message = "HTTP status " + std::to_string(status);
      } else if (transfer.tooLong) {
        // Append's refusal reaches curl as a plain write error; the flag lets the message name the
        // real cause.
        result.error = true;
        result.message =
            "the response is longer than " + std::to_string(transfer.maxBody) + " bytes";
      } else {
        result.error = true;
        result.message = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
      }
      result.body = std::move(transfer.body);
      // Erasing frees the easy handle, so it must leave the multi handle first. Body and message
      // have been taken out by now, as `transfer` dangles after the erase.
      curl_multi_remove_handle(Multi(multi_), transfer.easy);
      transfers_.erase(it);
      finished.emplace_back(id, std::move(result));
    }
  }
  // Callbacks run last: they may start new requests.
  for (auto& [id, result] : finished)
    Finish(id, std::move(result));
}

}  // namespace engine

/*
 * Runs HTTP requests through the browser's fetch() and hands their results to the game when it
 * polls. Start either notes a refused address or opens an entry in a table on the page, whose
 * promise handlers fill it in while frames go on. Poll copies each finished entry into C++ memory,
 * releases it and only then runs the callbacks. The page's ids and the client's own are separate
 * numbers, joined by transfers_.
 */
#include "engine/web/FetchHttpClient.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace {

// JavaScript inside: clang-format would break it.
// clang-format off
// The page keeps each request's outcome in Module.spannerFetch until the game takes it.
EM_JS(int, spanner_fetch_start, (const char* url, double timeoutMs), {
  const table = Module.spannerFetch || (Module.spannerFetch = {next : 1, items : {}});
  const id = table.next++;
  const item = {done : false, status : 0, body : null, message : ""};
  table.items[id] = item;
  const abort = new AbortController();
  const timer = setTimeout(function() { abort.abort(); }, timeoutMs);
  fetch(UTF8ToString(url), {signal : abort.signal, cache : "no-store"})
      .then(function(response) {
        // The status is stored when the headers arrive, before the body. A transfer that breaks
        // off later therefore has both a status, such as 200, and a message.
        item.status = response.status;
        return response.arrayBuffer();
      })
      .then(function(buffer) { item.body = new Uint8Array(buffer); })
      .catch(function(e) {
        item.message = abort.signal.aborted ? "timed out" : String(e && e.message || e);
      })
      .finally(function() {
        // The timer is stopped only here, so the timeout covers the body as well as the headers.
        // Setting done last, on success and failure alike, keeps Poll from reading a half-filled
        // entry.
        clearTimeout(timer);
        item.done = true;
      });
  item.abort = abort;
  return id;
});

EM_JS(int, spanner_fetch_done, (int id), {
  const item = Module.spannerFetch && Module.spannerFetch.items[id];
  return item && item.done ? 1 : 0;
});

// This and the getters below index the table without a check, so they may be called only between
// start and release.
EM_JS(int, spanner_fetch_status, (int id), { return Module.spannerFetch.items[id].status; });

EM_JS(int, spanner_fetch_body_size, (int id), {
  const body = Module.spannerFetch.items[id].body;
  return body ? body.length : 0;
});

// Writes the whole body, so the caller must first size `out` by spanner_fetch_body_size.
EM_JS(void, spanner_fetch_body_copy, (int id, char* out), {
  const body = Module.spannerFetch.items[id].body;
  if (body) HEAPU8.set(body, out);
});

// The extra byte is for the terminating zero that stringToUTF8 writes; an empty message gives 1.
EM_JS(int, spanner_fetch_message_size, (int id), {
  return lengthBytesUTF8(Module.spannerFetch.items[id].message) + 1;
});

EM_JS(void, spanner_fetch_message_copy, (int id, char* out, int size), {
  stringToUTF8(Module.spannerFetch.items[id].message, out, size);
});

// Forgets a request; one still running is aborted first.
EM_JS(void, spanner_fetch_release, (int id), {
  const table = Module.spannerFetch;
  if (!table || !table.items[id]) return;
  if (!table.items[id].done) table.items[id].abort.abort();
  delete table.items[id];
});
// clang-format on

bool IsHttp(const std::string& url) {
  // Searching backwards from position 0 can match only at the start. The comparison is
  // case-sensitive.
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

namespace engine {

FetchHttpClient::~FetchHttpClient() {
  // Entries on the page would outlive this object; releasing them also aborts those still running.
  for (const auto& [id, page] : transfers_)
    spanner_fetch_release(page);
}

HttpClient::RequestId FetchHttpClient::Start(const std::string& url, double timeoutSeconds,
                                             Callback onDone) {
  const RequestId id = Begin(std::move(onDone));
  if (!IsHttp(url)) {
    // The callback does not run inside Start, so the caller has the id before any result arrives.
    failedAtStart_[id] = HttpResult{true, 0, {}, "only http and https addresses: " + url};
    return id;
  }
  // Zero or a negative timeout means the default; 2.5 seconds goes to the page as 2500 ms.
  const double timeout = timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds;
  transfers_[id] = spanner_fetch_start(url.c_str(), timeout * 1000.0);
  return id;
}

void FetchHttpClient::Poll() {
  // Finished requests are collected first and reported after: a callback may start others.
  std::vector<std::pair<RequestId, HttpResult>> finished;
  for (auto& [id, result] : failedAtStart_)
    finished.emplace_back(id, std::move(result));
  failedAtStart_.clear();
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    const int page = it->second;
    if (!spanner_fetch_done(page)) {
      ++it;
      continue;
    }
    HttpResult result;
    result.status = spanner_fetch_status(page);
    result.body.resize(static_cast<size_t>(spanner_fetch_body_size(page)));
    if (!result.body.empty()) spanner_fetch_body_copy(page, result.body.data());
    std::string message(static_cast<size_t>(spanner_fetch_message_size(page)), '\0');
    spanner_fetch_message_copy(page, message.data(), static_cast<int>(message.size()));
    // Cuts off the terminator counted in the size: "timed out" arrives as 10 bytes and becomes 9
    // characters.
    message.resize(message.find('\0'));
    // The message is tested before the status, so a 200 whose body broke off is still an error. A
    // 404 counts as a completed fetch and is caught by the next branch, which keeps its body.
    if (result.status == 0 || !message.empty()) {
      // No response, or the body broke off.
      result.error = true;
      result.message = message.empty() ? "no response" : message;
    } else if (result.status >= 400) {
      result.error = true;
      result.message = "HTTP status " + std::to_string(result.status);
    }
    // Must follow the copies above, since it deletes the entry they read.
    spanner_fetch_release(page);
    finished.emplace_back(it->first, std::move(result));
    it = transfers_.erase(it);
  }
  for (auto& [id, result] : finished)
    Finish(id, std::move(result));
}

}  // namespace engine

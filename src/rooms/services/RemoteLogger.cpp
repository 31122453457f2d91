/*
 * Log lines come in through OnLog; HandleLog filters them, cuts them and puts them in messages_.
 * Update is the only driver: it polls the client while a request is out, and once busy_ is clear
 * it lets SendLog move a batch from the queue into one address. Finished logs the outcome and
 * clears busy_, which opens the way for the next batch. The inside_ flag spans the client calls
 * and Finished, so the logger never reports on itself.
 */
#include "rooms/services/RemoteLogger.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneServices.h"

namespace {

const char* KindName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Info:
      return "info";
    case engine::LogType::Warning:
      return "warning";
    case engine::LogType::Error:
      return "error";
    case engine::LogType::Assert:
      return "assert";
    case engine::LogType::Exception:
      return "exception";
  }
  return "log";
}

// The text cut to at most `limit` bytes without splitting a UTF-8 sequence.
std::string Cut(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  const std::string_view marker = " [cut]";
  size_t end = limit > marker.size() ? limit - marker.size() : 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte cut off is one, the
  // cut falls inside a character, so it moves back until that whole character is left out. With a
  // limit of 700 the search starts at 694, leaving six bytes for the marker.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return std::string(text.substr(0, end)) + std::string(marker);
}

bool WebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

std::shared_ptr<const RemoteLoggerConfig> RemoteLoggerConfig::Find(engine::Assets& assets) {
  return assets.Config<RemoteLoggerConfig>(PATH);
}

// Copies the settings only. The queue, the counters and busy_ start fresh, because an outstanding
// request calls back into the source object and would never clear a copied busy_.
RemoteLogger::RemoteLogger(const RemoteLogger& other)
    : engine::Component(other),
      url(other.url),
      client(other.client),
      timeoutSeconds(other.timeoutSeconds),
      maxQueued(other.maxQueued),
      maxMessageBytes(other.maxMessageBytes),
      maxUrlLength(other.maxUrlLength) {}

std::string RemoteLogger::UrlEncode(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could give a negative index
    // into kHex. The two bytes C3 A9 become "%c3%a9".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9')) {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

void RemoteLogger::Start() {
  // An address set before Start wins over the asset's.
  if (url.empty()) {
    const engine::Platform* platform = Services().platform;
    if (platform && platform->assets) url = RemoteLoggerConfig::Find(*platform->assets)->url;
  }
}

void RemoteLogger::OnEnable() {
  engine::Log::Subscribe(this);
}

void RemoteLogger::OnDisable() {
  engine::Log::Unsubscribe(this);
}

void RemoteLogger::OnLog(const engine::LogMessage& message) {
  HandleLog(message.text, message.stackTrace, message.type);
}

bool RemoteLogger::Sending() const {
  return !url.empty() && WebAddress(url) && Client() != nullptr;
}

engine::HttpClient* RemoteLogger::Client() const {
  if (client) return client;
  const engine::Platform* platform = GetNode() ? Services().platform : nullptr;
  return platform ? platform->http : nullptr;
}

void RemoteLogger::HandleLog(std::string_view logString, std::string_view stackTrace,
                             engine::LogType type) {
  if (type == engine::LogType::Info || inside_) return;
  // No address, nothing kept: a report that can never be sent is not held in memory.
  if (!Sending()) return;
  std::string text = stackTrace.empty()
                         ? std::string(KindName(type)) + ": " + std::string(logString)
                         : std::string(stackTrace);
  // Needs its own branch: with a limit of 0 the loop below would never end and would pop from an
  // empty queue.
  if (maxQueued == 0) {
    ++dropped_;
    return;
  }
  while (messages_.size() >= maxQueued) {
    messages_.pop_front();
    ++dropped_;
  }
  messages_.push_back(Cut(text, maxMessageBytes));
}

void RemoteLogger::Update() {
  if (url.empty()) return;
  if (!WebAddress(url)) {
    if (!badUrlLogged_)
      engine::Log::Info("Remote log: \"" + url + "\" is not a web address; nothing is sent");
    badUrlLogged_ = true;
    messages_.clear();
    return;
  }
  engine::HttpClient* http = Client();
  if (http == nullptr) return;
  // If the request finishes during Poll, busy_ is clear again by the check below, and the next
  // batch starts in the same Update.
  if (busy_) {
    inside_ = true;
    http->Poll();
    inside_ = false;
  }
  if (!busy_ && (!messages_.empty() || dropped_ > 0)) SendLog();
}

void RemoteLogger::SendLog() {
  engine::HttpClient* http = Client();
  if (busy_ || http == nullptr || url.empty() || (messages_.empty() && dropped_ == 0)) return;
  // The batch: the note of dropped reports first, then the queue's head. With k waiting (at
  // most ten), k - 1 of them go when k is 2 or more, so one is always left for the next
  // request; a single waiting report goes alone.
  std::vector<std::string> batch;
  if (dropped_ > 0) {
    batch.push_back("remote log: " + std::to_string(dropped_) +
                    " earlier reports were dropped (queue full)");
    dropped_ = 0;
  } else {
    batch.push_back(std::move(messages_.front()));
    messages_.pop_front();
  }
  // Counted after the head has left the queue: 5 waiting reports give k = 4, so p0 and three more
  // go and one stays; 20 give k = 10, so p0 to p9 go.
  const size_t k = std::min(messages_.size(), static_cast<size_t>(kMaxBatch));
  const char* separator = url.find('?') == std::string::npos ? "?" : "&";
  std::string address = url + separator + "p0=" + UrlEncode(batch[0]);
  for (size_t i = 1; i < k; ++i) {
    std::string part = "&p" + std::to_string(i) + "=" + UrlEncode(messages_.front());
    // Checked before the pop, so a report that does not fit stays at the head for the next batch.
    // At the default limits a fully escaped report takes 2100 characters, so a fourth such report
    // has to wait.
    if (address.size() + part.size() > maxUrlLength) break;
    address += part;
    messages_.pop_front();
  }

  // Set before Start: should the callback run inside that call, setting it afterwards would leave
  // the logger busy for good.
  busy_ = true;
  inside_ = true;
  std::weak_ptr<const bool> alive = AliveToken();
  http->Start(address, timeoutSeconds, [this, alive](const engine::HttpResult& result) {
    // The logger may be destroyed while the request is out, so the token is checked before `this`
    // is touched.
    if (alive.expired()) return;
    Finished(result.error, result.error ? result.message : result.body);
  });
  inside_ = false;
}

void RemoteLogger::Finished(bool error, const std::string& text) {
  // The old value is put back rather than false, because Finished may run inside a Poll or Start
  // call that still needs the mark.
  const bool wasInside = inside_;
  inside_ = true;
  if (error) {
    // Once until a request gets through again, so a collector that is down does not fill the
    // local log.
    if (!failureLogged_) engine::Log::Info("Error log not send! (" + text + ")");
    failureLogged_ = true;
  } else {
    engine::Log::Info("Error log send. (" + text + ")");
    failureLogged_ = false;
  }
  inside_ = wasInside;
  busy_ = false;
}

/*
 * Sends each log message to stderr and then to the subscribed listeners, inside the caller's own
 * call. The kind-specific functions all go through Write, which builds one LogMessage that the
 * listeners share. The list holds plain pointers it does not own, so a listener must unsubscribe
 * before it is destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
bool g_echo = true;

const char* TypeName(LogType type) {
  switch (type) {
    case LogType::Info:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Exception:
      return "exception";
  }
  return "log";
}
}  // namespace

// The static is built on first use, so code that runs during static initialisation can already
// subscribe.
std::vector<ILogListener*>& Log::Listeners() {
  static std::vector<ILogListener*> listeners;
  return listeners;
}

void Log::Info(std::string_view text) {
  Write(LogType::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogType::Error, text);
}
void Log::Assert(std::string_view text) {
  Write(LogType::Assert, text);
}
void Log::Exception(std::string_view text) {
  Write(LogType::Exception, text);
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  LogMessage message{type, std::string(text), std::string(stackTrace)};
  if (g_echo && type != LogType::Info) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", TypeName(type), static_cast<int>(text.size()), text.data());
  }
  // Walk a snapshot: a listener may unsubscribe (itself or another) while being told.
  const std::vector<ILogListener*> snapshot = Listeners();
  // A listener unsubscribed earlier in this delivery is missing from the live list and is skipped,
  // as it may already be gone. One that subscribes during delivery is not in the snapshot and
  // hears only later messages.
  for (ILogListener* listener : snapshot) {
    const auto& live = Listeners();
    if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
    listener->OnLog(message);
  }
}

void Log::Subscribe(ILogListener* listener) {
  auto& list = Listeners();
  if (listener && std::find(list.begin(), list.end(), listener) == list.end())
    list.push_back(listener);
}

void Log::Unsubscribe(ILogListener* listener) {
  auto& list = Listeners();
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

void Log::SetEcho(bool enabled) {
  g_echo = enabled;
}

}  // namespace engine

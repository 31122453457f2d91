#pragma once
// The game's log: every message has a kind, its text and a stack trace text. Listeners (the
// console echo, the remote log, tests) receive each message in subscription order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

struct LogMessage {
  LogType type = LogType::Info;
  std::string text;
  std::string stackTrace;
};

class ILogListener {
 public:
  virtual ~ILogListener() = default;
  virtual void OnLog(const LogMessage& message) = 0;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  static void Exception(std::string_view text);
  static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

  // Listeners are kept in subscription order; a second subscription is ignored. A listener may
  // unsubscribe while a message is being delivered.
  static void Subscribe(ILogListener* listener);
  static void Unsubscribe(ILogListener* listener);

  // Messages at or above this kind are echoed to stderr (on by default for warnings and up).
  static void SetEcho(bool enabled);

 private:
  static std::vector<ILogListener*>& Listeners();
};

}  // namespace engine

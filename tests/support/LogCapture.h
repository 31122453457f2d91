#pragma once
// Collects the log messages written while it lives, for tests that check a fault was reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture : public engine::ILogListener {
 public:
  LogCapture() { engine::Log::Subscribe(this); }
  ~LogCapture() override { engine::Log::Unsubscribe(this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void OnLog(const engine::LogMessage& message) override { messages.push_back(message); }

  int Count(engine::LogType type) const {
    int n = 0;
    for (const auto& m : messages)
      if (m.type == type) ++n;
    return n;
  }
  // True when a message of that kind contains every one of the pieces.
  bool Has(engine::LogType type, std::initializer_list<std::string_view> pieces) const {
    for (const auto& m : messages) {
      if (m.type != type) continue;
      bool all = true;
      for (std::string_view piece : pieces)
        if (m.text.find(piece) == std::string::npos) all = false;
      if (all) return true;
    }
    return false;
  }
  std::string All() const {
    std::string out;
    for (const auto& m : messages)
      out += m.text + "\n";
    return out;
  }

  std::vector<engine::LogMessage> messages;
};

}  // namespace test

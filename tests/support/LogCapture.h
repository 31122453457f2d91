#pragma once
// Collects the log messages written while it lives, for tests that check a fault was reported.
// A quiet capture turns the console echo off meanwhile, for tests that provoke many warnings.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture : public engine::ILogListener {
 public:
  explicit LogCapture(bool quiet = false) : quiet_(quiet) {
    if (quiet_) engine::Log::SetEcho(false);
    engine::Log::Subscribe(this);
  }
  ~LogCapture() override {
    engine::Log::Unsubscribe(this);
    if (quiet_) engine::Log::SetEcho(true);
  }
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
    return Find([type](engine::LogType t) { return t == type; }, pieces);
  }
  bool Contains(engine::LogType type, std::string_view piece) const { return Has(type, {piece}); }
  // True when a warning or worse contains every one of the pieces.
  bool Has(std::initializer_list<std::string_view> pieces) const { return Find(IsProblem, pieces); }
  // True when anything was logged above information.
  bool AnyProblem() const { return Find(IsProblem, {}); }
  std::string All() const {
    std::string out;
    for (const auto& m : messages)
      out += m.text + "\n";
    return out;
  }

  std::vector<engine::LogMessage> messages;

 private:
  static bool IsProblem(engine::LogType type) { return type != engine::LogType::Info; }
  template <class Accept>
  bool Find(Accept accept, std::initializer_list<std::string_view> pieces) const {
    for (const auto& m : messages) {
      if (!accept(m.type)) continue;
      bool all = true;
      for (std::string_view piece : pieces)
        if (m.text.find(piece) == std::string::npos) all = false;
      if (all) return true;
    }
    return false;
  }

  bool quiet_;
};

}  // namespace test

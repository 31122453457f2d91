#include "engine/sdl/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool ReadWhen(const std::string& token, ScriptEvent& e) {
  std::istringstream in(token[0] == 'f' ? token.substr(1) : token);
  if (token[0] == 'f') {
    int frame = -1;
    // A click adds a frame for its release: the last frame leaves room for it.
    if (!(in >> frame) || frame < 0 || frame > InputScript::kMaxFrame || !in.eof()) return false;
    e.frame = frame;
  } else {
    double seconds = -1;
    if (!(in >> seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e9 || !in.eof())
      return false;
    e.seconds = seconds;
  }
  return true;
}

bool ReadPoint(std::istringstream& in, ScriptEvent& e) {
  float x = 0, y = 0;
  if (!(in >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) return false;
  e.position = {x, y};
  return true;
}

bool ReadPointerAction(const std::string& word, ScriptEvent& e) {
  if (word == "down")
    e.kind = ScriptEvent::Kind::Down;
  else if (word == "move")
    e.kind = ScriptEvent::Kind::Move;
  else if (word == "up")
    e.kind = ScriptEvent::Kind::Up;
  else
    return false;
  return true;
}

// One word, or a run of words in double quotes.
bool ReadName(std::istringstream& in, std::string& out) {
  if (!(in >> out)) return false;
  if (out.front() != '"') return true;
  std::string rest;
  while (out.size() < 2 || out.back() != '"') {
    if (!std::getline(in, rest, '"')) return false;
    out += rest + '"';
  }
  out = out.substr(1, out.size() - 2);
  return !out.empty();
}

bool IsNamedAction(const std::string& word) {
  return word == "tap" || word == "drag" || word == "shot" || word == "wait";
}

bool IsStepAction(const std::string& word) {
  return IsNamedAction(word) || word == "quit";
}

// A step by name (tap, drag, shot) or a wait. `e` carries its time already.
bool ReadNamedAction(const std::string& action, std::istringstream& in, ScriptEvent& e) {
  if (action == "tap") {
    e.kind = ScriptEvent::Kind::Tap;
    return ReadName(in, e.target);
  }
  if (action == "drag") {
    e.kind = ScriptEvent::Kind::Drag;
    return ReadName(in, e.target) && ReadName(in, e.target2);
  }
  if (action == "shot") {
    e.kind = ScriptEvent::Kind::Shot;
    return ReadName(in, e.target);
  }
  return false;
}

// A line that leaves out its time: a step (by name, or the end) or a wait before the next one.
// Returns false when the line has a time (the caller reads it as usual).
bool ParseStepLine(const std::string& first, std::istringstream& in, double& wait,
                   std::vector<ScriptEvent>& out, bool& ok) {
  if (!IsStepAction(first)) return false;
  if (first == "wait") {
    double seconds = -1;
    ok = (in >> seconds) && std::isfinite(seconds) && seconds >= 0;
    if (ok) wait += seconds;
    return true;
  }
  ScriptEvent e;
  // Handed out in script order as soon as it is reached; the player starts it.
  e.seconds = 0;
  e.delay = wait;
  if (first == "quit") {
    e.kind = ScriptEvent::Kind::Quit;
    ok = true;
  } else {
    ok = ReadNamedAction(first, in, e);
  }
  std::string extra;
  if (ok && (in >> extra) && extra[0] != '#') ok = false;
  if (!ok) return true;
  wait = 0;
  out.push_back(e);
  return true;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::vector<std::string>* errors,
                               std::string_view name) {
  InputScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  // The wait before the next step.
  double wait = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream in(line);
    std::string when, action;
    if (!(in >> when) || when[0] == '#') continue;
    bool stepOk = true;
    if (ParseStepLine(when, in, wait, script.events_, stepOk)) {
      if (!stepOk && errors)
        errors->push_back("input script line " + std::to_string(number) + ": " + line);
      continue;
    }
    ScriptEvent e;
    bool ok = ReadWhen(when, e) && static_cast<bool>(in >> action);
    bool click = false;
    if (ok) {
      if (IsNamedAction(action) && action != "wait") {
        ok = ReadNamedAction(action, in, e);
      } else if (action == "click") {
        click = true;
        ok = ReadPoint(in, e);
      } else if (ReadPointerAction(action, e)) {
        ok = ReadPoint(in, e);
      } else if (action == "finger") {
        std::string what;
        ok = (in >> e.pointer >> what) && e.pointer >= 1 && e.pointer <= 10 &&
             ReadPointerAction(what, e) && ReadPoint(in, e);
      } else if (action == "wheel") {
        e.kind = ScriptEvent::Kind::Wheel;
        ok = (in >> e.wheel) && std::isfinite(e.wheel);
      } else if (action == "key") {
        e.kind = ScriptEvent::Kind::Key;
        ok = (in >> e.key) && (e.key == "escape" || e.key == "f11");
      } else if (action == "tap") {
        e.kind = ScriptEvent::Kind::Tap;
        ok = static_cast<bool>(in >> e.target);
      } else if (action == "quit") {
        e.kind = ScriptEvent::Kind::Quit;
      } else {
        ok = false;
      }
    }
    std::string extra;
    if (ok && (in >> extra) && extra[0] != '#') ok = false;
    if (!ok) {
      if (errors)
        errors->push_back(std::string(name) + ":" + std::to_string(number) +
                          ": not an event: " + line.substr(0, 120));
      continue;
    }
    if (click) {
      e.kind = ScriptEvent::Kind::Down;
      script.events_.push_back(e);
      // The release comes one frame (or a sixtieth of a second) later.
      e.kind = ScriptEvent::Kind::Up;
      if (e.frame >= 0)
        ++e.frame;
      else
        e.seconds += 1.0 / 60.0;
    }
    script.events_.push_back(e);
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string* error,
                                             std::vector<std::string>* errors) {
  auto fail = [&](const std::string& why) -> std::optional<InputScript> {
    if (error) *error = "cannot read the script " + file.string() + ": " + why;
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return fail(std::filesystem::exists(file, ec) ? "not a file" : "no such file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be opened");
  // Read one byte past the cap, so a file that grew meanwhile is still caught.
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxBytes)
    return fail("longer than " + std::to_string(kMaxBytes / 1024) + " KB");
  return Parse(text, errors, file.string());
}

}  // namespace engine

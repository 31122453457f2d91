#pragma once
// Timed input replayed into the game, for tests and demos. One event per line:
//
//   <when> <action> [arguments]      when: seconds of play since start ("1.5"; the game's
//                                    time, which a very slow frame does not outrun) or a
//                                    frame ("f120")
//
//   down X Y / move X Y / up X Y     the mouse (pointer 0), window units from the top-left
//   click X Y                        down, then up one frame later at the same place
//   tap NODE[/CHILD/...]             a press and release at the centre of that interface
//                                    element (a top node's name, then a path below it)
//   finger N down|move|up X Y        finger N (1..10) as its own pointer
//   wheel STEPS                      the mouse wheel (zoom)
//   key escape|f11                   a key press
//   quit                             ends the run
//
// And by name, through what the player sees (engine/frame/PlayTargets.h):
//   tap NAME                         a tap on the widget of that node name or visible text, or
//                                    on the 3D object of that name (a part, a bolt, the radio)
//   drag NAME NAME                   a drag from the first onto the second
//   shot FILE                        a screenshot of that frame (PNG)
//   wait SECONDS                     (without a time) the next line comes that much later
// A NAME with spaces is written in double quotes; a NAME with a slash is a node path as above.
// These lines (and quit) may leave out the time: a line without one comes after the line
// before it (a tap takes 0.1 s, a drag 0.5 s), so a script reads as a list of steps. A name not
// found when its time comes is logged and skipped.
//
// Blank lines and lines starting with '#' are ignored. A malformed line is reported with the
// script's name and the line's number and skipped; the rest of the script still runs. A script
// file is at most kMaxBytes long (a folder, a device or a huge file is refused unread).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Wheel, Key, Quit, Tap, Drag, Shot };
  double seconds = -1;  // when >= 0
  int frame = -1;       // when >= 0
  Kind kind = Kind::Down;
  int pointer = 0;
  glm::vec2 position{0.0f};  // window units from the top-left
  float wheel = 0;
  std::string key;
  // Tap and Drag: what to press (and where to drop: a name or a node path); Shot: the file.
  std::string target;
  std::string target2;
  // A step (a line without a time): seconds to wait after the step before it has ended.
  double delay = -1;
};

// Frames of a named drag from press to release.
inline constexpr int kScriptDragFrames = 10;

class InputScript {
 public:
  static constexpr size_t kMaxBytes = 1 << 20;
  // The latest frame a script may name (about three weeks at 60 frames a second).
  static constexpr int kMaxFrame = 100'000'000;

  // Parses the text; `errors` gets one message per skipped line, named after `name`.
  static InputScript Parse(std::string_view text, std::vector<std::string>* errors = nullptr,
                           std::string_view name = "input script");
  // Reads and parses a script file. Null with `error` set when it is not a readable file of at
  // most kMaxBytes.
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string* error,
                                         std::vector<std::string>* errors = nullptr);

  // Events due at this frame and time, in script order; each is handed out once.
  template <class F>
  void Due(int frame, double seconds, F&& handle) {
    while (next_ < events_.size()) {
      const ScriptEvent& e = events_[next_];
      const bool due = e.frame >= 0 ? frame >= e.frame : seconds >= e.seconds;
      if (!due) break;
      ++next_;
      handle(e);
    }
  }
  bool Finished() const { return next_ >= events_.size(); }
  const std::vector<ScriptEvent>& Events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace engine

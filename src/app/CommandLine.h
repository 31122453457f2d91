#pragma once
// The game's command line:
//   --data-dir DIR      where the save (save.db) lives; else $SPANNER_DATA_DIR, else the
//                       user's data folder
//   --language NAME     play in that language ("English", "Russian", ...) from now on
//   --frames N          quit after N frames
//   --screenshot FILE   write the last frame as PNG
//   --script FILE       replay timed pointer and key events (engine/sdl/InputScript.h)
//   --window WxH        the window's size (default 1280x720)
//   --dpi N             lay the interface out for a screen of N dots per inch (a phone's, say)
//                       instead of the density the display reports
//   --stats             print frame count, time to the first frame, mean frame time and peak
//                       memory when the game ends
//   --quality Q         draw at that quality from now on (automatic, low, high; saved like a
//                       choice in the settings)
//   --seed N            start the game's random numbers from N (the same offers, cars and events
//                       on every run, for tests and demos); by default from the clock
//   --remote-log URL    send warnings and errors to this log collector (http or https); by
//                       default nothing leaves the device
//   --fullscreen, --mute, --help
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  std::string dataDir;
  std::string language;
  std::string quality;
  int frames = 0;
  std::string screenshot;
  std::string script;
  int width = 1280;
  int height = 720;
  int dpi = 0;  // 0: as the display reports
  bool fullscreen = false;
  bool mute = false;
  bool stats = false;
  std::string remoteLog;
  std::optional<uint64_t> seed;
  bool help = false;

  // Null with `error` set for an unknown option, a missing or malformed value.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
  static const char* Usage();
};

/*
 * Turns the argument list into a CommandLine in one pass from left to right. The first bad
 * argument ends the pass with a message, so the caller gets a complete result or none. Options
 * with a value share one lambda that moves the loop's index, and numbers must also pass ParseInt
 * and a range check. When an option is repeated, the last one wins.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// The whole text must be a number: "12x" stores 12 in out but returns false, because ptr stops
// before the x. Empty text, a leading space or plus sign, and a value too large for int fail too.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "1280x720x2" fails on the rest, "720x2". On false, width and height
// may already be overwritten; Parse then drops the whole result.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) &&
         width >= 320 && height >= 240 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: spanner-street [--data-dir DIR] [--language NAME] [--frames N]\n"
         "                      [--screenshot FILE] [--script FILE] [--window WxH]\n"
         "                      [--dpi N] [--fullscreen] [--mute] [--stats]\n"
         "                      [--seed N] [--remote-log URL] [--quality automatic|low|high]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
  CommandLine out;
  auto fail = [&](const std::string& message) -> std::optional<CommandLine> {
    if (error) *error = message;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop skip the value. The next argument is taken as it stands,
    // even if it begins with dashes.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a later bad option still fails.
      out.help = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--mute") {
      out.mute = true;
    } else if (a == "--stats") {
      out.stats = true;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir) || out.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--language") {
      if (!value(out.language) || out.language.empty()) return fail("--language needs a name");
    } else if (a == "--quality") {
      if (!value(out.quality) ||
          (out.quality != "automatic" && out.quality != "low" && out.quality != "high"))
        return fail("--quality needs automatic, low or high");
    } else if (a == "--screenshot") {
      if (!value(out.screenshot) || out.screenshot.empty())
        return fail("--screenshot needs a file");
    } else if (a == "--script") {
      if (!value(out.script) || out.script.empty()) return fail("--script needs a file");
    } else if (a == "--remote-log") {
      if (!value(out.remoteLog) || out.remoteLog.empty())
        return fail("--remote-log needs an address");
    } else if (a == "--frames") {
      if (!value(v) || !ParseInt(v, out.frames) || out.frames < 1)
        return fail("--frames needs a positive number");
    } else if (a == "--seed") {
      // Read as an int, so the largest seed is 2147483647. The sign is tested before the cast,
      // which would turn -1 into a huge unsigned number.
      int seed = 0;
      if (!value(v) || !ParseInt(v, seed) || seed < 0)
        return fail("--seed needs a number (0 or more)");
      out.seed = static_cast<uint64_t>(seed);
    } else if (a == "--window") {
      if (!value(v) || !ParseSize(v, out.width, out.height))
        return fail("--window needs a size such as 1280x720 (at least 320x240)");
    } else if (a == "--dpi") {
      if (!value(v) || !ParseInt(v, out.dpi) || out.dpi < 50 || out.dpi > 1000)
        return fail("--dpi needs the screen's dots per inch (50 to 1000)");
    } else {
      return fail("unknown option " + a);
    }
  }
  return out;
}

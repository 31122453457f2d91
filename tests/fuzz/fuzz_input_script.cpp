// Input scripts replayed by --script: any text parses to events and a message per bad line,
// never an overflow of a frame number or time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  engine::InputScript script = engine::InputScript::Parse(text, &errors, "fuzz.txt");
  // Replay it to its end in large steps.
  size_t handed = 0;
  for (int frame = 0; !script.Finished() && frame < 64; ++frame)
    script.Due(frame * (engine::InputScript::kMaxFrame / 32), frame * 1e8,
               [&](const engine::ScriptEvent&) { ++handed; });
  if (handed > script.Events().size()) __builtin_trap();
  return 0;
}

// toolicons: paints the icons of the shipped tools (assets/Textures/Tools/<name>.png).
//
//   toolicons [--assets DIR]
#include <cstdio>
#include <filesystem>
#include <string>

#include "toolicons/ToolIcons.h"

namespace fs = std::filesystem;

// Paints every shipped icon design to its own PNG, carrying on past a file that cannot be written
// so the rest still get done. The exit code is 0 when all were written, 1 when a write failed and
// 2 for a bad argument.
int main(int argc, char** argv) {
  fs::path assets = SPANNER_DEFAULT_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A trailing --assets with no folder after it fails this test and ends in the usage message.
    if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      std::fprintf(stderr, "usage: toolicons [--assets DIR]\n");
      return 2;
    }
  }
  const fs::path dir = assets / "Textures" / "Tools";
  fs::create_directories(dir);
  int failures = 0;
  for (const toolicons::IconDesign& design : toolicons::ShippedIcons()) {
    const fs::path file = dir / (design.name + ".png");
    if (!toolicons::PaintIcon(design).SavePng(file.string())) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failures;
    }
  }
  std::printf("%d icons written to %s\n",
              static_cast<int>(toolicons::ShippedIcons().size()) - failures, dir.c_str());
  return failures == 0 ? 0 : 1;
}

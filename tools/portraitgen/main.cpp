// portraitgen: paints the 36 client portraits (assets/Clients/Client001.png to Client036.png)
// and, on request, a contact sheet of all of them for review.
//
//   portraitgen [--assets DIR] [--sheet FILE.png] [--sheet-scale N]
#include <cstdio>
#include <filesystem>
#include <string>

#include "Portrait.h"

namespace fs = std::filesystem;
using namespace portraitgen;

namespace {
constexpr int kClients = 36;
constexpr int kSheetColumns = 6;
}  // namespace

int main(int argc, char** argv) {
  fs::path assets = SPANNER_DEFAULT_ASSET_DIR;
  std::string sheet;
  int sheetScale = 2;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (a == "--sheet" && i + 1 < argc) {
      sheet = argv[++i];
    } else if (a == "--sheet-scale" && i + 1 < argc) {
      // atoi returns 0 for text that is not a number, and the lower bound of 1 keeps such input
      // from becoming a division by zero when the cell size is worked out below.
      sheetScale = std::max(1, std::atoi(argv[++i]));
    } else {
      // An unknown option lands here, and so does a known one given last without its value,
      // because every branch above also asks for a following argument.
      std::fprintf(stderr,
                   "usage: portraitgen [--assets DIR] [--sheet FILE.png] [--sheet-scale N]\n");
      return 2;
    }
  }
  fs::path dir = assets / "Clients";
  fs::create_directories(dir);
  int cell = kPortraitSize / sheetScale;
  // Rounds up so that a part-filled last row still gets its space: 36 portraits in 6 columns give
  // (36 + 5) / 6 = 6 rows, and 37 would give 7.
  int rows = (kClients + kSheetColumns - 1) / kSheetColumns;
  Image contact(cell * kSheetColumns, cell * rows);
  int failures = 0;
  for (int n = 1; n <= kClients; ++n) {
    Image portrait = PaintPortrait(MakeTraits(n));
    char name[32];
    std::snprintf(name, sizeof name, "Client%03d.png", n);
    if (!portrait.SavePng((dir / name).string())) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      ++failures;
    }
    // Numbers start at 1, hence the n - 1: portrait 8 lands in column 7 % 6 = 1 and row 7 / 6 = 1.
    contact.Blit(portrait, ((n - 1) % kSheetColumns) * cell, ((n - 1) / kSheetColumns) * cell,
                 sheetScale);
  }
  if (!sheet.empty() && !contact.SavePng(sheet)) {
    std::fprintf(stderr, "cannot write %s\n", sheet.c_str());
    ++failures;
  }
  std::printf("%d portraits written to %s\n", kClients - failures, dir.c_str());
  return failures == 0 ? 0 : 1;
}

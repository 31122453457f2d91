// The font check in front of the glyph baker: the shipped fonts and the fuzzer's seed fonts
// pass, and each kind of damage the baker cannot take is refused with its reason (truncation
// anywhere, other formats, tables outside the file, a character map sending a letter past the
// glyphs, a composite containing itself, outline points outside their box).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ui/FontCheck.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A path that cannot be opened gives an empty vector, not an error.
Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads a big-endian number of up to four bytes: 01 2C with width 2 gives 1 * 256 + 44 = 300. The
// position is not checked against the size of the font.
uint32_t Be(const Bytes& b, size_t at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i)
    v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// Writes from the last byte back, taking the low eight bits each time; bits that do not fit in the
// width are dropped.
void PutBe(Bytes& b, size_t at, uint32_t v, int width) {
  for (int i = width - 1; i >= 0; --i, v >>= 8)
    b[at + static_cast<size_t>(i)] = v & 0xFF;
}

// Where a table's directory entry and its data are.
struct TableAt {
  size_t entry = 0;
  size_t offset = 0;
};
// Walks the table directory: the count is at byte 4, the 16-byte entries start at byte 12, and
// each holds its tag first and its data offset at +8.
TableAt Find(const Bytes& font, const char* tag) {
  const uint32_t count = Be(font, 4, 2);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 12 + 16 * static_cast<size_t>(i);
    if (std::memcmp(font.data() + entry, tag, 4) == 0) return {entry, Be(font, entry + 8, 4)};
  }
  // This marks the test as failed but does not stop it; the caller goes on with zero positions.
  ADD_FAILURE() << "no table " << tag;
  return {};
}

// The start of a glyph's outline in the seed font (short glyph locations).
size_t GlyphAt(const Bytes& font, uint32_t glyph) {
  // Short locations are two bytes per glyph and hold half the distance, so a stored 30 means 60
  // bytes into glyf. A font with long locations would be misread here.
  return Find(font, "glyf").offset + 2 * Be(font, Find(font, "loca").offset + 2 * glyph, 2);
}

bool Check(const Bytes& font, std::string* error = nullptr) {
  std::string ignored;
  return engine::CheckFont(font, engine::InterfaceGlyphRanges(), error ? error : &ignored);
}

// The damage cases rely on this font's layout: short glyph locations, composites at glyphs 5 and
// 6, plain outlines at 1 and 2.
const std::string kSeed = SPANNER_SOURCE_DIR "/tests/fuzz/corpus/font/format4.ttf";

TEST(FontCheck, TheShippedFontsAndTheSeedFontsPass) {
  for (const char* file :
       {"/assets/Fonts/DejaVuSans.ttf", "/assets/Fonts/DejaVuSans-Bold.ttf",
        "/tests/fuzz/corpus/font/format4.ttf", "/tests/fuzz/corpus/font/format12-long-loca.ttf",
        "/tests/fuzz/corpus/font/format6-unicode.ttf", "/tests/fuzz/corpus/font/format0.ttf"}) {
    SCOPED_TRACE(file);
    std::string error;
    EXPECT_TRUE(Check(ReadAll(std::string(SPANNER_SOURCE_DIR) + file), &error)) << error;
  }
}

TEST(FontCheck, ATruncatedFontIsRefusedWhereverItIsCut) {
  const Bytes full = ReadAll(SPANNER_SOURCE_DIR "/assets/Fonts/DejaVuSans.ttf");
  // An unreadable file would be empty, and the cuts below would reach past its end.
  ASSERT_GT(full.size(), 100000u);
  for (size_t cut : {0, 3, 11, 12, 40, 300, 5000, 60000, 400000, 700000}) {
    SCOPED_TRACE(cut);
    std::string error;
    EXPECT_FALSE(Check(Bytes(full.begin(), full.begin() + static_cast<ptrdiff_t>(cut)), &error));
    EXPECT_FALSE(error.empty());
  }
  // Every cut of the small seed font, byte by byte, up to the end of its last table (what
  // follows is padding).
  const Bytes seed = ReadAll(kSeed);
  // The directory need not list tables in file order, so the furthest offset plus length counts,
  // not the last entry's.
  size_t end = 0;
  for (uint32_t i = 0; i < Be(seed, 4, 2); ++i)
    end = std::max<size_t>(end, Be(seed, 12 + 16 * i + 8, 4) + Be(seed, 12 + 16 * i + 12, 4));
  ASSERT_LE(end, seed.size());
  for (size_t cut = 0; cut < end; ++cut)
    EXPECT_FALSE(Check(Bytes(seed.begin(), seed.begin() + static_cast<ptrdiff_t>(cut)))) << cut;
}

TEST(FontCheck, DamageIsRefusedWithItsReason) {
  const Bytes seed = ReadAll(kSeed);
  // If the undamaged font were refused, the refusals below would prove nothing.
  ASSERT_TRUE(Check(seed));
  // Fixed offsets pick single fields. In a glyph, +8 is the top of the box, +10 the first
  // contour's last point, and +12 a composite's first component. In cmap, a 4-byte header and one
  // 8-byte record put the first subtable at +12.
  const struct {
    const char* what;
    void (*damage)(Bytes&);
    // Only a part of the expected message, searched for within the error.
    const char* reason;
  } cases[] = {
      {"not a font", [](Bytes& f) { std::memset(f.data(), 'x', 64); }, "not a TrueType font"},
      {"a collection", [](Bytes& f) { std::memcpy(f.data(), "ttcf", 4); }, "collections"},
      {"CFF outlines", [](Bytes& f) { std::memcpy(f.data(), "OTTO", 4); }, "CFF"},
      {"a table past the end",
       [](Bytes& f) { PutBe(f, Find(f, "hmtx").entry + 8, static_cast<uint32_t>(f.size()), 4); },
       "hmtx table lies outside"},
      {"no glyf table", [](Bytes& f) { std::memcpy(f.data() + Find(f, "glyf").entry, "gggg", 4); },
       "no glyf table"},
      {"a wrong head magic", [](Bytes& f) { PutBe(f, Find(f, "head").offset + 12, 0, 4); },
       "magic"},
      {"fewer glyphs than the map uses",
       [](Bytes& f) { PutBe(f, Find(f, "maxp").offset + 4, 3, 2); }, "has 3 glyphs"},
      {"no horizontal metrics", [](Bytes& f) { PutBe(f, Find(f, "hhea").offset + 34, 0, 2); },
       "hmtx table has no metrics"},
      {"a zero line height", [](Bytes& f) { PutBe(f, Find(f, "hhea").offset + 6, 900, 2); },
       "ascent"},
      {"a composite that contains itself", [](Bytes& f) { PutBe(f, GlyphAt(f, 5) + 12, 5, 2); },
       "contains itself"},
      {"two composites that contain each other",
       [](Bytes& f) {
         // Neither glyph names itself, so the loop shows only when components are followed from 5
         // to 6 and back.
         PutBe(f, GlyphAt(f, 5) + 12, 6, 2);
         PutBe(f, GlyphAt(f, 6) + 12, 5, 2);
       },
       "contains itself"},
      {"a point above its box", [](Bytes& f) { PutBe(f, GlyphAt(f, 1) + 8, 300, 2); },
       "outside its box"},
      {"contours out of order", [](Bytes& f) { PutBe(f, GlyphAt(f, 2) + 10, 9, 2); },
       "out of order"},
      {"an unknown glyph kind", [](Bytes& f) { PutBe(f, GlyphAt(f, 1), 0xFFFE, 2); },
       "unknown kind"},
      {"a character map format the baker asserts on",
       [](Bytes& f) { PutBe(f, Find(f, "cmap").offset + 12, 2, 2); }, "format 2"},
      {"more segments than the map holds",
       [](Bytes& f) { PutBe(f, Find(f, "cmap").offset + 12 + 6, 0xFFFE, 2); }, "cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that damage does not add up.
    Bytes font = seed;
    c.damage(font);
    std::string error;
    EXPECT_FALSE(Check(font, &error));
    // A refusal for some other reason fails too, since it would mean the damage hit something
    // else.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace

/*
 * Walks a TrueType font the way the baker does and refuses it, with a message, when a table is cut
 * short or a glyph is malformed or out of proportion. CheckFont makes a Checker for each call, and
 * Run fixes the order: table directory, header fields, character map, then the wanted code points.
 * Later stages use offsets and counts that earlier ones stored and bounded, so the order must
 * stay. Each mapped code point leads to its glyph's metrics, outline and declared box; composites
 * recurse into their parts, and results are kept per glyph. The first failure ends the run.
 */
#include "engine/ui/FontCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// Both ends of a range are included: {0x2116, 0x2116} is a single code point.
constexpr GlyphRange kInterface[] = {
    {0x0020, 0x017F}, {0x0370, 0x03FF}, {0x0400, 0x052F}, {0x2010, 0x205E},
    {0x20A0, 0x20CF}, {0x2116, 0x2116}, {0x2190, 0x2193}, {0x2660, 0x2667},
};
constexpr GlyphRange kLogo[] = {
    {0x0020, 0x00FF}, {0x0400, 0x045F}, {0x20A0, 0x20CF}, {0x2116, 0x2116}};

// Deeper composites than this are refused (real fonts nest two or three levels).
constexpr int kMaxCompositeDepth = 6;
// Outline points of one glyph after its composites are expanded.
constexpr uint32_t kMaxGlyphVertices = 1u << 16;
// A glyph's box may reach this many em sizes from the origin.
constexpr int32_t kMaxEms = 4;
// The boxes of all baked glyphs together, in em squares per glyph: keeps the atlas bounded.
constexpr double kMaxMeanArea = 2.0;

// `offset` counts from the start of the file, also for map_, which is a stretch of the cmap table.
struct Table {
  uint32_t offset = 0;
  uint32_t length = 0;
  bool found = false;
};

struct Box {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Tells a box without points from one holding just the origin. Without it, the first Add would
  // stretch the box to include (0, 0).
  bool empty = true;
  void Add(int32_t x, int32_t y) {
    if (empty) {
      x0 = x1 = x;
      y0 = y1 = y;
      empty = false;
      return;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
};

// What is known of a glyph once it was checked.
struct Glyph {
  // Visiting marks a glyph on the current path of recursion; meeting one again means that a
  // composite contains itself.
  enum class State : uint8_t { Unseen, Visiting, Good };
  State state = State::Unseen;
  Box points;  // the outline's points as the baker will place them
  uint32_t vertices = 0;
};

// Serves one run over one font. It holds a view of the bytes, not a copy, so they must outlive it.
class Checker {
 public:
  Checker(std::span<const uint8_t> font, std::string* error) : font_(font), error_(error) {}

  bool Run(std::span<const GlyphRange> ranges) {
    if (!Directory()) return false;
    if (!Header()) return false;
    if (!CharacterMap()) return false;
    // Possible only now that Header has read the glyph count. The size then stays fixed, which the
    // references held in CheckGlyph depend on.
    glyphs_.assign(numGlyphs_, Glyph{});
    double area = 0;
    uint32_t baked = 0;
    for (const GlyphRange& r : ranges) {
      // The second bound also keeps cp from wrapping round to 0 when a range ends at the largest
      // 32-bit number.
      for (uint32_t cp = r.first; cp <= r.last && cp <= 0x10FFFF; ++cp) {
        uint32_t glyph = 0;
        if (!Lookup(cp, glyph)) return false;
        // A character the font lacks is no fault: it is skipped and does not count towards the
        // mean area.
        if (glyph == 0) continue;
        if (glyph >= numGlyphs_)
          return Fail(
              fmt::format("the character map sends U+{:04X} to glyph {}, but the font "
                          "has {} glyphs",
                          cp, glyph, numGlyphs_));
        if (!Metrics(glyph) || !CheckGlyph(glyph, 0)) return false;
        Box declared;
        if (!DeclaredBox(glyph, declared)) return false;
        // In em squares: with an em of 1000, a box of 600 by 800 adds 0.48. A glyph reached from
        // two code points counts twice, both here and in `baked`.
        area += (static_cast<double>(declared.x1) - declared.x0) *
                (static_cast<double>(declared.y1) - declared.y0) / unitsPerEm_ / unitsPerEm_;
        ++baked;
      }
    }
    if (baked > 0 && area / baked > kMaxMeanArea)
      return Fail("the glyphs' boxes are far larger than their em size");
    return true;
  }

 private:
  // Returns false so that a check can report and leave in one statement; the message is dropped
  // when the caller passed no string.
  bool Fail(std::string message) {
    if (error_) *error_ = std::move(message);
    return false;
  }

  // Reads that stay inside the whole file, and inside one table.
  bool InFile(uint64_t at, uint64_t n) const { return at + n <= font_.size(); }
  // Adds in 64 bits, as offset plus length could wrap in 32. Directory has already placed the
  // tables inside the file, so a read that passes here is inside the file too.
  static bool In(const Table& t, uint64_t at, uint64_t n) {
    return at >= t.offset && at + n <= static_cast<uint64_t>(t.offset) + t.length;
  }
  // Font numbers are stored high byte first: bytes 1 and 2 make 258. Nothing is tested here, so
  // the caller must have checked the range.
  uint16_t U16(uint64_t at) const {
    return static_cast<uint16_t>((font_[at] << 8) | font_[at + 1]);
  }
  int16_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const {
    return (static_cast<uint32_t>(U16(at)) << 16) | static_cast<uint32_t>(U16(at + 2));
  }

  bool Directory() {
    if (font_.size() < 12) return Fail("the file is too short for a font");
    if (font_.size() > kMaxFontBytes) return Fail("the file is too large for a font");
    const uint32_t version = U32(0);
    if (version == 0x74746366)  // "ttcf"
      return Fail("font collections are not supported");
    if (version == 0x4F54544F)  // "OTTO"
      return Fail("fonts with CFF outlines are not supported");
    if (version != 0x00010000 && version != 0x74727565)  // 1.0 or "true"
      return Fail("not a TrueType font");
    const uint32_t count = U16(4);
    // A 12-byte header is followed by 16 bytes per table: ten tables end at 172.
    const uint64_t directoryEnd = 12 + 16ull * count;
    if (!InFile(12, 16ull * count)) return Fail("the table directory is cut short");
    struct Wanted {
      const char* tag;
      Table* table;
    } wanted[] = {{"cmap", &cmap_}, {"loca", &loca_}, {"head", &head_}, {"glyf", &glyf_},
                  {"hhea", &hhea_}, {"hmtx", &hmtx_}, {"maxp", &maxp_}};
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t at = 12 + 16ull * i;
      // Every table must lie inside the file, used or not: one that does not tells of a
      // file cut short.
      if (!InFile(U32(at + 8), U32(at + 12))) {
        std::string tag(reinterpret_cast<const char*>(font_.data() + at), 4);
        for (char& ch : tag)
          if (ch < 0x20 || ch > 0x7E) ch = '?';
        return Fail(fmt::format("the {} table lies outside the file", tag));
      }
      for (Wanted& w : wanted) {
        // The first entry with a tag is the one the baker uses.
        if (w.table->found || std::memcmp(font_.data() + at, w.tag, 4) != 0) continue;
        w.table->offset = U32(at + 8);
        w.table->length = U32(at + 12);
        w.table->found = true;
        // An offset before directoryEnd would lay the table over the header or the directory
        // itself.
        if (w.table->offset < directoryEnd || !InFile(w.table->offset, w.table->length))
          return Fail(fmt::format("the {} table lies outside the file", w.tag));
      }
    }
    for (const Wanted& w : wanted)
      if (!w.table->found) {
        if (std::string_view(w.tag) == "glyf")
          return Fail("there is no glyf table (only TrueType outlines are supported)");
        return Fail(fmt::format("the {} table is missing", w.tag));
      }
    return true;
  }

  // Each length test comes before the fixed-offset reads from that table. The numbers stored here
  // bound the later stages.
  bool Header() {
    if (head_.length < 54) return Fail("the head table is too short");
    if (U32(head_.offset + 12) != 0x5F0F3CF5)
      return Fail("the head table has a wrong magic number");
    unitsPerEm_ = U16(head_.offset + 18);
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) return Fail("the em size is out of range");
    locaFormat_ = U16(head_.offset + 50);
    if (locaFormat_ > 1) return Fail("unknown glyph location format");
    if (maxp_.length < 6) return Fail("the maxp table is too short");
    numGlyphs_ = U16(maxp_.offset + 4);
    if (numGlyphs_ == 0) return Fail("the font has no glyphs");
    if (hhea_.length < 36) return Fail("the hhea table is too short");
    // The baker sizes glyphs by the line height: a tiny one would make them huge.
    const int32_t lineHeight = S16(hhea_.offset + 4) - S16(hhea_.offset + 6);
    if (lineHeight <= 0) return Fail("the font's ascent is not above its descent");
    if (lineHeight < static_cast<int32_t>(unitsPerEm_) / 2)
      return Fail("the font's line height is far below its em size");
    longMetrics_ = U16(hhea_.offset + 34);
    const uint64_t locaEntry = locaFormat_ == 0 ? 2 : 4;
    // One entry more than there are glyphs, since a glyph ends where the next begins. 100 glyphs
    // need 202 bytes in the short format and 404 in the long one.
    if (loca_.length < (numGlyphs_ + 1ull) * locaEntry)
      return Fail("the loca table is shorter than the glyph count");
    return true;
  }

  // The encoding the baker picks: the last Unicode one of the character map.
  bool CharacterMap() {
    if (cmap_.length < 4) return Fail("the cmap table is too short");
    const uint32_t count = U16(cmap_.offset + 2);
    if (!In(cmap_, cmap_.offset + 4, 8ull * count)) return Fail("the cmap table is cut short");
    bool found = false;
    uint32_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t record = cmap_.offset + 4 + 8ull * i;
      const uint16_t platform = U16(record);
      const uint16_t encoding = U16(record + 2);
      // There is no break on a match, so the last fitting record wins, as it does in the baker.
      if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) {
        offset = U32(record + 4);
        found = true;
      }
    }
    if (!found || offset == 0) return Fail("the character map has no Unicode encoding");
    // Compared by subtraction, so that a huge offset cannot wrap past the test.
    if (offset >= cmap_.length || cmap_.length - offset < 4)
      return Fail("the Unicode character map lies outside the cmap table");
    map_.offset = cmap_.offset + offset;
    // Runs to the end of cmap and ignores the length the subtable states, so lookups are bounded
    // by the whole table.
    map_.length = cmap_.length - offset;
    map_.found = true;
    format_ = U16(map_.offset);
    switch (format_) {
      case 0:
      case 6:
      case 4:
      case 12:
      case 13:
        return true;
      default:
        return Fail(fmt::format("character map format {} is not supported", format_));
    }
  }

  // The glyph of a code point, following the baker's own search step by step so that every
  // read it makes is checked (0: no glyph).
  bool Lookup(uint32_t cp, uint32_t& glyph) {
    const uint64_t m = map_.offset;
    auto bad = [&] { return Fail("the character map is cut short or out of order"); };
    glyph = 0;
    if (format_ == 0) {
      if (!In(map_, m + 2, 2)) return bad();
      const int32_t bytes = U16(m + 2);
      // The stated length includes 6 header bytes: 262 covers codes 0 to 255, and code 65 is read
      // at m + 71.
      if (static_cast<int64_t>(cp) < bytes - 6) {
        if (!In(map_, m + 6 + cp, 1)) return bad();
        glyph = font_[m + 6 + cp];
      }
      return true;
    }
    if (format_ == 6) {
      if (!In(map_, m + 6, 4)) return bad();
      const uint32_t first = U16(m + 6);
      const uint32_t count = U16(m + 8);
      // With first 32 and count 10 the codes 32 to 41 are covered; code 35 is the fourth entry, at
      // m + 16.
      if (cp >= first && cp < first + count) {
        if (!In(map_, m + 10 + (cp - first) * 2ull, 2)) return bad();
        glyph = U16(m + 10 + (cp - first) * 2ull);
      }
      return true;
    }
    if (format_ == 4) {
      if (cp > 0xFFFF) return true;
      if (!In(map_, m, 14)) return bad();
      // The header stores these counts doubled, as byte sizes, hence the halving.
      const uint32_t segments = U16(m + 6) >> 1;
      uint32_t range = U16(m + 8) >> 1;
      uint32_t selector = U16(m + 10);
      const uint32_t shift = U16(m + 12) >> 1;
      // `range` has at most 16 bits, so more halvings could find nothing; the limit also bounds
      // the loop.
      if (selector > 16) return bad();
      const uint64_t ends = m + 14;
      uint64_t search = ends;
      if (!In(map_, search + shift * 2ull, 2)) return bad();
      // Halving needs a power of two. Six segments have range 4 and shift 2, so a search over four
      // segments starts at segment 0 or 2, and between them the two starts reach all six.
      if (cp >= U16(search + shift * 2ull)) search += shift * 2ull;
      if (search < 2) return bad();
      // Starts one entry early: the loop moves on only past end codes below cp, so the step
      // forward after it lands on the first end code that is not below.
      search -= 2;
      while (selector) {
        range >>= 1;
        if (!In(map_, search + range * 2ull, 2)) return bad();
        if (cp > U16(search + range * 2ull)) search += range * 2ull;
        --selector;
      }
      search += 2;
      if (search < ends) return bad();
      const uint64_t item = ((search - ends) >> 1) & 0xFFFF;
      // Also catches end codes that are out of order, where the search can stop at a segment that
      // ends before cp.
      if (!In(map_, ends + 2 * item, 2) || cp > U16(ends + 2 * item)) return bad();
      const uint64_t startAt = m + 14 + segments * 2ull + 2 + 2 * item;
      const uint64_t deltaAt = m + 14 + segments * 4ull + 2 + 2 * item;
      const uint64_t offsetAt = m + 14 + segments * 6ull + 2 + 2 * item;
      if (!In(map_, startAt, 2) || !In(map_, offsetAt, 2)) return bad();
      const uint32_t start = U16(startAt);
      // The code point falls in the gap before this segment, so it has no glyph.
      if (cp < start) return true;
      const uint32_t offset = U16(offsetAt);
      if (offset == 0) {
        if (!In(map_, deltaAt, 2)) return bad();
        // The sum is taken modulo 65536, which lets a delta act as a negative step: code 65 with
        // delta -29 gives glyph 36.
        glyph = static_cast<uint16_t>(cp + static_cast<uint32_t>(S16(deltaAt)));
        return true;
      }
      // The offset counts from the position of its own entry. With start 48, cp 50 and offset 20,
      // the glyph number lies 24 bytes after offsetAt.
      const uint64_t at = offset + (cp - start) * 2ull + offsetAt;
      if (!In(map_, at, 2)) return bad();
      glyph = U16(at);
      return true;
    }
    // Formats 12 and 13: groups of (first, last, glyph) searched by halves.
    if (!In(map_, m + 12, 4)) return bad();
    const uint32_t groups = U32(m + 12);
    // Groups take 12 bytes each, so a larger count cannot fit in the table.
    if (groups > map_.length / 12 + 1) return bad();
    int64_t low = 0, high = groups;
    while (low < high) {
      const int64_t mid = low + ((high - low) >> 1);
      const uint64_t at = m + 16 + static_cast<uint64_t>(mid) * 12;
      if (!In(map_, at, 12)) return bad();
      const uint32_t first = U32(at);
      const uint32_t last = U32(at + 4);
      if (cp < first) {
        high = mid;
      } else if (cp > last) {
        low = mid + 1;
      } else {
        // Format 12 counts up within a group: first 100 with glyph 5 sends 103 to glyph 8. Format
        // 13 gives the whole group one glyph. The 64-bit sum is capped, so an overflow cannot wrap
        // to a valid glyph number.
        const uint64_t g = format_ == 12 ? static_cast<uint64_t>(U32(at + 8)) + cp - first
                                         : static_cast<uint64_t>(U32(at + 8));
        glyph = static_cast<uint32_t>(std::min<uint64_t>(g, 0xFFFFFFFFu));
        return true;
      }
    }
    return true;
  }

  // Glyphs from longMetrics_ on share the last full record's advance and have a 2-byte bearing of
  // their own. With 10 full records, glyph 12 reads at 36 and 44.
  bool Metrics(uint32_t glyph) {
    const uint64_t h = hmtx_.offset;
    bool ok = false;
    if (glyph < longMetrics_) {
      ok = In(hmtx_, h + 4ull * glyph, 4);
    } else if (longMetrics_ > 0) {
      ok = In(hmtx_, h + 4ull * (longMetrics_ - 1), 2) &&
           In(hmtx_, h + 4ull * longMetrics_ + 2ull * (glyph - longMetrics_), 2);
    }
    return ok || Fail(fmt::format("the hmtx table has no metrics for glyph {}", glyph));
  }

  // Where a glyph's outline lies in the glyf table: [begin, end), begin == end when empty.
  bool Location(uint32_t glyph, uint64_t& begin, uint64_t& end) {
    if (locaFormat_ == 0) {
      // The short format stores half the offset: an entry of 50 means byte 100.
      begin = U16(loca_.offset + glyph * 2ull) * 2ull;
      end = U16(loca_.offset + glyph * 2ull + 2) * 2ull;
    } else {
      begin = U32(loca_.offset + glyph * 4ull);
      end = U32(loca_.offset + glyph * 4ull + 4);
    }
    if (begin > end || end > glyf_.length)
      return Fail(fmt::format("the glyf table ends before glyph {}", glyph));
    // Any outline needs at least 10 bytes: the contour count and the four sides of the box.
    if (begin != end && end - begin < 10) return Fail(fmt::format("glyph {} is too short", glyph));
    begin += glyf_.offset;
    end += glyf_.offset;
    return true;
  }

  // An empty glyph succeeds with the box untouched, so it adds no area. With an em of 1000, each
  // side must lie within -4000 and 4000.
  bool DeclaredBox(uint32_t glyph, Box& box) {
    uint64_t begin = 0, end = 0;
    if (!Location(glyph, begin, end)) return false;
    if (begin == end) return true;
    box = {S16(begin + 2), S16(begin + 4), S16(begin + 6), S16(begin + 8), false};
    const int32_t limit = kMaxEms * static_cast<int32_t>(unitsPerEm_);
    if (box.x0 > box.x1 || box.y0 > box.y1 || std::abs(box.x0) > limit ||
        std::abs(box.x1) > limit || std::abs(box.y0) > limit || std::abs(box.y1) > limit)
      return Fail(fmt::format("glyph {} has a box that makes no sense", glyph));
    return true;
  }

  // Checks a glyph once and keeps its point box and vertex count for the composites that use it. A
  // failed glyph stays Visiting, which does not matter because the whole run ends there.
  bool CheckGlyph(uint32_t glyph, int depth) {
    Glyph& g = glyphs_[glyph];
    if (g.state == Glyph::State::Good) return true;
    if (g.state == Glyph::State::Visiting)
      return Fail(fmt::format("composite glyph {} contains itself", glyph));
    // The glyph asked for by Run has depth 0, so parts up to six levels below it pass.
    if (depth > kMaxCompositeDepth)
      return Fail(fmt::format("composite glyph {} is nested too deeply", glyph));
    g.state = Glyph::State::Visiting;
    Box declared;
    if (!DeclaredBox(glyph, declared)) return false;
    uint64_t begin = 0, end = 0;
    if (!Location(glyph, begin, end)) return false;
    bool ok = true;
    // Filled apart from `g`, which must stay Visiting until the parts have been checked.
    Glyph result;
    if (begin != end) {
      const int16_t contours = S16(begin);
      if (contours > 0)
        ok = Simple(glyph, begin, end, contours, result);
      else if (contours == -1)
        ok = Composite(glyph, begin, end, depth, result);
      else if (contours < 0)
        ok = Fail(fmt::format("glyph {} is of an unknown kind", glyph));
      // Run adds up area by the declared box, so that sum holds only if the box encloses the
      // points.
      if (ok && !result.points.empty &&
          (result.points.x0 < declared.x0 || result.points.x1 > declared.x1 ||
           result.points.y0 < declared.y0 || result.points.y1 > declared.y1))
        ok = Fail(fmt::format("glyph {} has points outside its box", glyph));
    }
    if (!ok) return false;
    // The list is never resized while checking, so `g` still names this glyph.
    g = result;
    g.state = Glyph::State::Good;
    return true;
  }

  // Decodes in stored order: contour ends, instructions (skipped), flags, all x steps, then all y
  // steps. `at` moves through them, and each read is tested against `end` first.
  bool Simple(uint32_t glyph, uint64_t begin, uint64_t end, int16_t contours, Glyph& out) {
    auto cut = [&] { return Fail(fmt::format("glyph {} is cut short", glyph)); };
    const uint64_t ends = begin + 10;
    const uint64_t nc = static_cast<uint64_t>(contours);
    if (ends + 2 * nc + 2 > end) return cut();
    int32_t previous = -1;
    for (uint64_t c = 0; c < nc; ++c) {
      const int32_t last = U16(ends + 2 * c);
      // Strictly rising ends give each contour at least one point and make the last end plus one
      // the point count: ends 3 and 7 mean 8 points. They also keep the later flags_ lookups in
      // range.
      if (last <= previous) return Fail(fmt::format("glyph {} has contours out of order", glyph));
      previous = last;
    }
    const uint32_t points = static_cast<uint32_t>(previous) + 1;
    const uint64_t instructions = U16(ends + 2 * nc);
    uint64_t at = ends + 2 * nc + 2 + instructions;
    if (at > end) return cut();
    // The buffer is reused between glyphs. Old contents do no harm, since each entry is written
    // before it is read.
    flags_.resize(points);
    uint8_t flag = 0, repeat = 0;
    for (uint32_t i = 0; i < points; ++i) {
      if (repeat == 0) {
        if (at + 1 > end) return cut();
        flag = font_[at++];
        // Bit 8 says a repeat count follows: a count of 3 makes this flag serve four points in
        // all.
        if (flag & 8) {
          if (at + 1 > end) return cut();
          repeat = font_[at++];
        }
      } else {
        --repeat;
      }
      flags_[i] = flag;
    }
    xs_.resize(points);
    for (int axis = 0; axis < 2; ++axis) {
      const uint8_t shortBit = axis == 0 ? 2 : 4;
      const uint8_t sameBit = axis == 0 ? 16 : 32;
      int32_t v = 0;
      for (uint32_t i = 0; i < points; ++i) {
        const uint8_t f = flags_[i];
        // For a one-byte step, sameBit gives the sign, set meaning plus. For the rest, sameBit set
        // means the coordinate is unchanged, and clear means a signed 16-bit step follows.
        if (f & shortBit) {
          if (at + 1 > end) return cut();
          const int32_t d = font_[at++];
          v += (f & sameBit) ? d : -d;
        } else if (!(f & sameBit)) {
          if (at + 2 > end) return cut();
          v += S16(at);
          at += 2;
        }
        // The baker keeps coordinates as 16-bit numbers.
        const auto stored = static_cast<int16_t>(v);
        // All x values come before the y values, so points can be completed only in the second
        // pass, with xs_ already full.
        if (axis == 0)
          xs_[i] = stored;
        else
          out.points.Add(xs_[i], stored);
      }
    }
    // A contour that starts off the curve takes its next point as its start: it needs one.
    uint32_t first = 0;
    for (uint64_t c = 0; c < nc; ++c) {
      const uint32_t last = U16(ends + 2 * c);
      if (!(flags_[first] & 1) && last == first)
        return Fail(fmt::format("glyph {} has a contour of one off-curve point", glyph));
      first = last + 1;
    }
    // Allows two vertices per contour on top of the points: 4 points in one contour count as 6.
    out.vertices = points + 2 * static_cast<uint32_t>(nc);
    return true;
  }

  // Reads part records until one lacks the "more" bit, checks each part by recursion, and joins
  // the boxes of the moved parts. The part's stored box stands in for its points, so outlines are
  // not decoded again.
  bool Composite(uint32_t glyph, uint64_t begin, uint64_t end, int depth, Glyph& out) {
    auto cut = [&] { return Fail(fmt::format("composite glyph {} is cut short", glyph)); };
    uint64_t at = begin + 10;
    bool more = true;
    while (more) {
      if (at + 4 > end) return cut();
      const uint16_t flags = U16(at);
      const uint16_t child = U16(at + 2);
      at += 4;
      if (!(flags & 2))
        return Fail(fmt::format("composite glyph {} places a part by matching points", glyph));
      // The first four entries scale and turn, the last two move. This start leaves a part as it
      // is when no scale is given.
      std::array<float, 6> mtx{1, 0, 0, 1, 0, 0};
      if (flags & 1) {
        if (at + 4 > end) return cut();
        mtx[4] = S16(at);
        mtx[5] = S16(at + 2);
        at += 4;
      } else {
        if (at + 2 > end) return cut();
        mtx[4] = static_cast<int8_t>(font_[at]);
        mtx[5] = static_cast<int8_t>(font_[at + 1]);
        at += 2;
      }
      if (flags & (1 << 3)) {
        if (at + 2 > end) return cut();
        // Scales are fixed-point numbers with 14 fraction bits: 8192 means 0.5.
        mtx[0] = mtx[3] = S16(at) / 16384.0f;
        at += 2;
      } else if (flags & (1 << 6)) {
        if (at + 4 > end) return cut();
        mtx[0] = S16(at) / 16384.0f;
        mtx[3] = S16(at + 2) / 16384.0f;
        at += 4;
      } else if (flags & (1 << 7)) {
        if (at + 8 > end) return cut();
        for (int k = 0; k < 4; ++k)
          mtx[static_cast<size_t>(k)] = S16(at + 2ull * static_cast<uint64_t>(k)) / 16384.0f;
        at += 8;
      }
      // Set before the `continue` statements below, so that a skipped last part still ends the
      // loop.
      more = (flags & (1 << 5)) != 0;
      if (child >= numGlyphs_) continue;  // the baker draws nothing for it
      if (!CheckGlyph(child, depth + 1)) return false;
      const Glyph& part = glyphs_[child];
      if (part.points.empty) continue;
      // The baker scales by the matrix's column lengths once more; follow it exactly.
      const float sx = std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]);
      const float sy = std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]);
      const float cornersX[2] = {static_cast<float>(part.points.x0),
                                 static_cast<float>(part.points.x1)};
      const float cornersY[2] = {static_cast<float>(part.points.y0),
                                 static_cast<float>(part.points.y1)};
      // Four corners are enough: a linear map keeps each point of the part within the box of the
      // moved corners. For a turned part that box can be larger than the outline.
      for (float x : cornersX)
        for (float y : cornersY) {
          // The extra factor scales the move too: scale 0.5, x 100 and move 10 give 0.5 * (50 +
          // 10) = 30.
          const float tx = sx * (mtx[0] * x + mtx[2] * y + mtx[4]);
          const float ty = sy * (mtx[1] * x + mtx[3] * y + mtx[5]);
          // The negated comparison would refuse a NaN as well. It must precede the casts, since
          // converting a float outside the int16_t range is undefined.
          if (!(std::abs(tx) < 32767.0f) || !(std::abs(ty) < 32767.0f))
            return Fail(fmt::format("composite glyph {} moves a part out of range", glyph));
          out.points.Add(static_cast<int16_t>(tx), static_cast<int16_t>(ty));
        }
      // A part counts each time it is used, so nesting can multiply the total; testing after each
      // part stops it early.
      out.vertices += part.vertices;
      if (out.vertices > kMaxGlyphVertices)
        return Fail(fmt::format("composite glyph {} has too many points", glyph));
    }
    return true;
  }

  std::span<const uint8_t> font_;
  // May be null, for a caller that wants just the verdict.
  std::string* error_;
  Table cmap_, loca_, head_, glyf_, hhea_, hmtx_, maxp_, map_;
  uint32_t unitsPerEm_ = 0;
  uint32_t locaFormat_ = 0;
  uint32_t numGlyphs_ = 0;
  uint32_t longMetrics_ = 0;
  uint16_t format_ = 0;
  std::vector<Glyph> glyphs_;
  std::vector<uint8_t> flags_;
  std::vector<int16_t> xs_;
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const GlyphRange> InterfaceGlyphRanges() {
  return kInterface;
}

std::span<const GlyphRange> LogoGlyphRanges() {
  return kLogo;
}

// `error` is written only on failure; after a success it still holds whatever the caller had in
// it.
bool CheckFont(std::span<const uint8_t> font, std::span<const GlyphRange> ranges,
               std::string* error) {
  return Checker(font, error).Run(ranges);
}

}  // namespace engine

/*
 * Measures text by adding up advances kept at size one and multiplying the sum by the requested
 * size. Load() parses the faces; the width calls then choose one, falling back from bold to
 * regular and from regular to the approximation. Measuring fills a cache in the face even through
 * const methods, so threads sharing an object must not measure at once.
 */
#include "engine/ui/TrueTypeMetrics.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Lookups read the font tables straight from `data`, so it must not change after Read() has set up
// `info`.
struct TrueTypeMetrics::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 0;  // font units to a size of one
  mutable std::unordered_map<uint32_t, float> advances;

  bool Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data.empty()) return false;
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) return false;
    // With 2400 font units from ascent to descent the scale is 1/2400; an advance of 1200 is then
    // 0.5 at size one and 18 at size 36.
    scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    return true;
  }

  // The advance of one code point at size one; a glyph the font lacks is drawn as "?".
  float Advance(uint32_t codePoint) const {
    auto it = advances.find(codePoint);
    if (it != advances.end()) return it->second;
    int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    if (glyph == 0) glyph = stbtt_FindGlyphIndex(&info, '?');
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    const float width = static_cast<float>(advance) * scale;
    advances.emplace(codePoint, width);
    return width;
  }
};

namespace {

// The next code point of UTF-8 text at `i` (advanced past it); a malformed byte counts as one
// character of its own.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  // Needs i < s.size(). At least one byte is consumed per call, which is what ends the loop in
  // Width().
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
  ++i;
  while (extra-- > 0 && i < s.size() && (byte(i) & 0xC0) == 0x80)
    cp = (cp << 6) | (byte(i++) & 0x3Fu);
  return cp;
}

}  // namespace

// Defined here, where Face is a complete type: the unique_ptr members cannot delete a type that is
// only declared.
TrueTypeMetrics::TrueTypeMetrics() = default;
TrueTypeMetrics::~TrueTypeMetrics() = default;

bool TrueTypeMetrics::Load(const std::filesystem::path& assetRoot) {
  // Read into a local first, so a failed read leaves the regular face already in use untouched.
  auto regular = std::make_unique<Face>();
  if (!regular->Read(assetRoot / "Fonts" / "DejaVuSans.ttf")) {
    Log::Error("font metrics: cannot read " + (assetRoot / "Fonts" / "DejaVuSans.ttf").string());
    return false;
  }
  regular_ = std::move(regular);
  auto bold = std::make_unique<Face>();
  // A missing bold face is neither logged nor counted as a failure.
  if (bold->Read(assetRoot / "Fonts" / "DejaVuSans-Bold.ttf")) bold_ = std::move(bold);
  return true;
}

bool TrueTypeMetrics::Loaded() const {
  return regular_ != nullptr;
}

float TrueTypeMetrics::Width(const Face* face, std::string_view utf8, float size) const {
  if (face == nullptr) return ApproxFontMetrics().TextWidth(utf8, size);
  float width = 0;
  // NextCodePoint() moves `i` on, so the loop has no step of its own.
  for (size_t i = 0; i < utf8.size();)
    width += face->Advance(NextCodePoint(utf8, i));
  return width * size;
}

float TrueTypeMetrics::TextWidth(std::string_view utf8, float size) const {
  return Width(regular_.get(), utf8, size);
}

float TrueTypeMetrics::BoldTextWidth(std::string_view utf8, float size) const {
  return Width(bold_ ? bold_.get() : regular_.get(), utf8, size);
}

}  // namespace engine

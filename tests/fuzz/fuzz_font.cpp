// Font files on any bytes: CheckFont either refuses a file with a reason or lets it through,
// and what it lets through is then baked the way the interface's atlas bakes it, by the very
// glyph baker ImGui carries (compiled here, so the sanitizers watch it): the font is opened,
// every character of the interface's ranges is looked up, measured and rasterised at two
// sizes. An assertion of the baker counts as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/FontCheck.h"

#define STBTT_assert(x)         \
  do {                          \
    if (!(x)) __builtin_trap(); \
  } while (0)
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if __has_include(<imgui/imstb_truetype.h>)
#include <imgui/imstb_truetype.h>
#else
#include <stb_truetype.h>
#endif

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

void Bake(std::vector<unsigned char>& font, float pixels) {
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(font.data(), 0);
  Require(offset >= 0);
  Require(stbtt_InitFont(&info, font.data(), offset) != 0);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  std::vector<unsigned char> bitmap;
  for (const engine::GlyphRange& range : engine::InterfaceGlyphRanges())
    for (uint32_t cp = range.first; cp <= range.last; ++cp) {
      const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
      if (glyph == 0) continue;
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, 0, 0, &x0, &y0, &x1, &y1);
      const int w = x1 - x0, h = y1 - y0;
      Require(w >= 0 && h >= 0 && w <= 4 * 4 * static_cast<int>(pixels) + 2 &&
              h <= 4 * 4 * static_cast<int>(pixels) + 2);
      if (w == 0 || h == 0) continue;
      bitmap.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
      stbtt_MakeGlyphBitmapSubpixel(&info, bitmap.data(), w, h, w, scale, scale, 0, 0, glyph);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::span<const uint8_t> bytes(data, size);
  if (!engine::CheckFont(bytes, engine::InterfaceGlyphRanges(), &error)) {
    Require(!error.empty());
    return 0;
  }
  // The baker wants bytes it may point into for as long as the font is used.
  std::vector<unsigned char> font(data, data + size);
  Bake(font, 19.0f);
  Bake(font, 85.0f);
  return 0;
}

/*
 * Turns UTF-8 text into a one-line RGBA picture in three passes: bytes become code points and then
 * glyph indices, the glyph advances become pen positions, and each glyph is rasterised into a
 * shared coverage buffer that ends up as the alpha channel. Parsed fonts stay in a static map for
 * the life of the program, so later calls for the same file skip the disk. Line breaks get no
 * special treatment; they are looked up like other characters.
 */
#include "engine/ui/TextPicture.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// `info` keeps a pointer into `data`, so the bytes must stay alive and unmoved for as long as
// `info` is used.
struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

// The face of a font file, read once; null when it cannot be read.
const Face* LoadFace(const std::filesystem::path& file) {
  // Holding faces by pointer keeps their address fixed while the map grows. There is no lock, so
  // calls have to take turns.
  static std::map<std::string, std::unique_ptr<Face>> faces;
  const std::string key = file.string();
  if (auto it = faces.find(key); it != faces.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  std::ifstream in(file, std::ios::binary);
  if (in) face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty or unopened file yields -1 here, so stb never looks into an empty buffer and both
  // failures share the branch below.
  const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || stbtt_InitFont(&face->info, face->data.data(), offset) == 0) {
    Log::Error("text picture: cannot read the font " + key);
    face.reset();
  }
  // A failed load is stored too, as null: the error is logged once and the file is not tried
  // again.
  return (faces[key] = std::move(face)).get();
}

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<int> CodePoints(std::string_view s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes, each adding six bits. For C3 A9,
    // `extra` is 1 and `cp` starts at 3, then becomes (3 << 6) | 0x29 = 0xE9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    int cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    ++i;
    // Stops at the first byte that is not a continuation, so a cut-off sequence yields what it has
    // gathered and the next byte starts a new character.
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

}  // namespace

std::shared_ptr<const Picture> PaintText(const std::filesystem::path& assetRoot,
                                         std::string_view utf8, const TextPictureStyle& style) {
  const char* file = style.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const Face* face = LoadFace(assetRoot / "Fonts" / file);
  if (face == nullptr) return nullptr;
  const stbtt_fontinfo& info = face->info;
  // Out-of-range styles are clamped, not refused; the width still grows with the text.
  const int height = std::clamp(style.pixelHeight, 4, 1024);
  const int pad = std::clamp(style.padding, 0, 256);
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(height));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float baseline = static_cast<float>(ascent) * scale;

  // A glyph the font lacks is drawn as "?".
  std::vector<int> glyphs;
  for (int cp : CodePoints(utf8)) {
    int g = stbtt_FindGlyphIndex(&info, cp);
    // Index 0 means the font has no such glyph. If "?" is lacking too, the font's own glyph 0 is
    // drawn.
    if (g == 0) g = stbtt_FindGlyphIndex(&info, '?');
    glyphs.push_back(g);
  }
  // pen[i] is where glyph i starts. The extra last entry is the total advance, so pen.back()
  // exists, as 0, even without glyphs.
  std::vector<float> pen(glyphs.size() + 1, 0.0f);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyphs[i], &advance, &bearing);
    float step = static_cast<float>(advance) * scale;
    if (i + 1 < glyphs.size())
      step +=
          static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphs[i], glyphs[i + 1])) * scale;
    pen[i + 1] = pen[i] + step;
  }

  auto picture = std::make_shared<Picture>();
  picture->width = static_cast<int>(std::ceil(pen.back())) + 2 * pad;
  picture->height = height + 2 * pad;
  const size_t w = static_cast<size_t>(picture->width);
  std::vector<unsigned char> coverage(w * static_cast<size_t>(picture->height), 0);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const float x = static_cast<float>(pad) + pen[i];
    // The fraction of x is rasterised into the glyph and only its floor goes into `left`. At x =
    // 20.3 the glyph is shifted by 0.3 and placed from column 20; adding x unfloored would count
    // the 0.3 twice.
    const float shift = x - std::floor(x);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&info, glyphs[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0;
    const int gh = y1 - y0;
    // A space has no outline and so an empty box; its advance is already in `pen`.
    if (gw <= 0 || gh <= 0) continue;
    std::vector<unsigned char> glyph(static_cast<size_t>(gw) * static_cast<size_t>(gh));
    stbtt_MakeGlyphBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shift, 0,
                                  glyphs[i]);
    const int left = static_cast<int>(std::floor(x)) + x0;
    // stb's y runs downwards from the baseline, so y0 is negative for what rises above it: pad 8,
    // baseline 30 and y0 -26 give row 12.
    const int top = pad + static_cast<int>(std::lround(baseline)) + y0;
    for (int gy = 0; gy < gh; ++gy) {
      const int py = top + gy;
      // Parts of a glyph that reach past the picture are cropped, here by row and below by column.
      if (py < 0 || py >= picture->height) continue;
      for (int gx = 0; gx < gw; ++gx) {
        const int px = left + gx;
        if (px < 0 || px >= picture->width) continue;
        unsigned char& c = coverage[static_cast<size_t>(py) * w + static_cast<size_t>(px)];
        // Boxes of neighbouring glyphs can overlap. Taking the larger value keeps a box's empty
        // corner from erasing its neighbour, and cannot exceed 255 as a sum could.
        c = std::max(
            c, glyph[static_cast<size_t>(gy) * static_cast<size_t>(gw) + static_cast<size_t>(gx)]);
      }
    }
  }
  picture->pixels.resize(coverage.size() * 4);
  // Transparent pixels are white as well, so filtering at a glyph's edge does not blend in a dark
  // fringe.
  for (size_t i = 0; i < coverage.size(); ++i) {
    picture->pixels[i * 4 + 0] = 255;
    picture->pixels[i * 4 + 1] = 255;
    picture->pixels[i * 4 + 2] = 255;
    picture->pixels[i * 4 + 3] = coverage[i];
  }
  return picture;
}

}  // namespace engine

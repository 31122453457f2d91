#pragma once
// The interface's font, DejaVu Sans (regular and bold, Latin, Greek and Cyrillic), baked into
// Dear ImGui's atlas at the theme's four sizes for the current interface scale, plus the bold
// logo size (twice the title) with Latin and basic Cyrillic only, so text is drawn from glyphs
// of its own size and stays crisp. Glyphs are baked once per scale, one sample per pixel, into
// an alpha atlas, with the font file's own advances (text is as wide as the file says); the drawer
// uploads it once and the CPU copy is freed, and so are the font files' bytes (they are read
// again for the next bake, after a resize). Also the interface's FontMetrics from the same
// glyphs.
//
// Font files are checked before they reach the baker: a file that is missing, truncated or not
// a TrueType font is logged by name and replaced by ImGui's built-in font (a bad bold face
// falls back to the regular one).
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Theme.h"

struct ImFont;

namespace engine {

class UiFonts : public FontMetrics {
 public:
  // Looks for Fonts/DejaVuSans.ttf (and -Bold) under `assetRoot`, then in the system's font
  // folder, and checks them. False when no usable regular face was found (the built-in font
  // is used then).
  bool Load(const std::filesystem::path& assetRoot);
  // Takes font files as they are (tests); each is checked like a loaded one. `name` goes into
  // the error messages.
  bool Use(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
           std::string_view name);

  // Bakes the atlas for `scale` (pixels per design unit) if it differs from the last bake by
  // more than a few percent. Returns true when it baked (the texture must be made again from
  // the atlas's pixels). The atlas stays within `maxTextureSize` on each side: when the glyphs
  // do not fit, they are baked smaller and drawn scaled.
  bool Prepare(const Theme& theme, float scale, int maxTextureSize = 8192);

  // The baked font nearest to `pixels` (regular or bold).
  ImFont* Nearest(float pixels, bool bold) const;
  float Scale() const { return scale_; }
  // Whether the built-in font stands in for a missing or unusable font file.
  bool UsingBuiltIn() const { return regular_.empty() && regularPath_.empty(); }

  float TextWidth(std::string_view utf8, float size) const override;
  float BoldTextWidth(std::string_view utf8, float size) const override;

 private:
  struct Baked {
    ImFont* font;
    float pixels;
    bool bold;
  };
  void Reload();
  void Release();

  std::vector<unsigned char> regular_;
  std::vector<unsigned char> bold_;
  std::filesystem::path regularPath_;  // empty: the bytes came from Use
  std::filesystem::path boldPath_;
  float Width(std::string_view utf8, float size, bool bold) const;

  std::vector<Baked> baked_;
  float scale_ = 0.0f;
  float bakedScale_ = 0.0f;
};

}  // namespace engine

#pragma once
// The interface's font, DejaVu Sans (regular and bold, Latin, Greek and Cyrillic), baked into
// Dear ImGui's atlas at the pixel sizes the theme asks for at the current interface scale, so
// text is drawn from glyphs of nearly its own size and stays crisp. The atlas is baked again
// when the scale changes (a resize). Also the interface's FontMetrics from the same glyphs.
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
  // folder. False when no font file was found (the built-in ImGui font is used then).
  bool Load(const std::filesystem::path& assetRoot);

  // Bakes the atlas for `scale` (pixels per design unit) if it differs from the last bake by
  // more than a few percent. Returns true when it baked (the GL font texture must be remade).
  // The atlas stays within `maxTextureSize` on each side (phone GPUs and software WebGL take
  // 4096 or 8192): when the glyphs do not fit, they are baked smaller and drawn scaled.
  bool Prepare(const Theme& theme, float scale, int maxTextureSize = 8192);

  // The baked font nearest to `pixels` (regular or bold).
  ImFont* Nearest(float pixels, bool bold) const;
  float Scale() const { return scale_; }

  float TextWidth(std::string_view utf8, float size) const override;
  float BoldTextWidth(std::string_view utf8, float size) const override;

 private:
  struct Baked {
    ImFont* font;
    float pixels;
    bool bold;
  };
  std::vector<unsigned char> regular_;
  std::vector<unsigned char> bold_;
  float Width(std::string_view utf8, float size, bool bold) const;

  std::vector<Baked> baked_;
  float scale_ = 0.0f;
  float bakedScale_ = 0.0f;
};

}  // namespace engine

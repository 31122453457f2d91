#pragma once
// Font metrics read from the interface's font files (regular and bold) without a window: the
// advance of every glyph, summed as the window's drawer sums them (no kerning), scaled so that
// the font's ascent to descent is the size. Headless layout checks measure with these, so what
// fits in a test fits on the screen. Advances are looked up once per code point and kept.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/ui/FontMetrics.h"

namespace engine {

class TrueTypeMetrics : public FontMetrics {
 public:
  TrueTypeMetrics();
  ~TrueTypeMetrics() override;
  TrueTypeMetrics(const TrueTypeMetrics&) = delete;
  TrueTypeMetrics& operator=(const TrueTypeMetrics&) = delete;

  // Reads Fonts/DejaVuSans.ttf and Fonts/DejaVuSans-Bold.ttf under `assetRoot`. False (and a
  // log line) when the regular face cannot be read; without a bold face bold is measured as
  // regular. Until loaded, widths are the approximation's.
  bool Load(const std::filesystem::path& assetRoot);
  bool Loaded() const;

  float TextWidth(std::string_view utf8, float size) const override;
  float BoldTextWidth(std::string_view utf8, float size) const override;

 private:
  struct Face;
  float Width(const Face* face, std::string_view utf8, float size) const;
  std::unique_ptr<Face> regular_;
  std::unique_ptr<Face> bold_;
};

}  // namespace engine

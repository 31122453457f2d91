#pragma once
// How wide text is: the interface wraps and fits labels with it. The window provides metrics
// from the real font; ApproxFontMetrics is a close-enough stand-in for headless runs and tests
// (every character 0.55 of the size wide, a space 0.3, a line 1.2 sizes high).
#include <string_view>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width in design units of UTF-8 text at a font size (design units).
  virtual float TextWidth(std::string_view utf8, float size) const = 0;
  // The same for the bold face, which is wider; metrics without one measure it as regular.
  virtual float BoldTextWidth(std::string_view utf8, float size) const {
    return TextWidth(utf8, size);
  }
  virtual float LineHeight(float size) const { return size * 1.2f; }
};

class ApproxFontMetrics : public FontMetrics {
 public:
  float TextWidth(std::string_view utf8, float size) const override;
};

}  // namespace engine

#pragma once
// Breaking a label's text into lines that fit a width, and shrinking it to fit a box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace engine {

struct TextLine {
  size_t begin = 0;  // byte range in the text
  size_t length = 0;
  float width = 0;
};

struct TextLayoutResult {
  float fontSize = 0;
  std::vector<TextLine> lines;
  float width = 0;   // of the widest line
  float height = 0;  // lines * line height
  bool fits = true;  // inside the box at fontSize
};

struct TextLayoutOptions {
  float fontSize = 36.0f;
  bool wrap = true;          // break at spaces (a word longer than the width is broken too)
  bool shrinkToFit = false;  // lower the size (down to minFontSize) until the text fits
  float minFontSize = 16.0f;
};

// Explicit '\n' always breaks a line. Without wrap every paragraph is one line.
void LayoutText(std::string_view text, float boxWidth, float boxHeight,
                const TextLayoutOptions& options, const FontMetrics& metrics,
                TextLayoutResult& out);

}  // namespace engine

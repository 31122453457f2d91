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
  // A word wider than the box was broken between two of its letters (at the smallest size,
  // when shrinking to fit).
  bool brokenWord = false;
};

struct TextLayoutOptions {
  float fontSize = 36.0f;
  bool wrap = true;  // break at spaces (a word longer than the width is broken too)
  // Lower the size (down to minFontSize) until the text fits without breaking a word.
  bool shrinkToFit = false;
  float minFontSize = 16.0f;
  bool bold = false;  // measured with the bold face
};

// Explicit '\n' always breaks a line. Without wrap every paragraph is one line.
void LayoutText(std::string_view text, float boxWidth, float boxHeight,
                const TextLayoutOptions& options, const FontMetrics& metrics,
                TextLayoutResult& out);

}  // namespace engine

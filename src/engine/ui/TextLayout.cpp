#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte length of the code point starting at i.
size_t CodePointLength(std::string_view s, size_t i) {
  size_t j = i + 1;
  while (j < s.size() && IsContinuation(s[j]))
    ++j;
  return j - i;
}

void PushLine(std::string_view text, size_t begin, size_t end, float size,
              const FontMetrics& metrics, std::vector<TextLine>& lines) {
  while (end > begin && text[end - 1] == ' ')
    --end;
  lines.push_back(
      TextLine{begin, end - begin, metrics.TextWidth(text.substr(begin, end - begin), size)});
}

// Greedy breaking of one paragraph [begin, end) at spaces; a word wider than the box is
// broken between characters.
void BreakParagraph(std::string_view text, size_t begin, size_t end, float width, float size,
                    bool wrap, const FontMetrics& metrics, std::vector<TextLine>& lines) {
  if (!wrap) {
    PushLine(text, begin, end, size, metrics, lines);
    return;
  }
  size_t lineStart = begin;
  size_t lineEnd = begin;  // end of the last word that fits
  size_t i = begin;
  while (i < end) {
    // The next word: skip spaces, then up to the next space.
    size_t wordStart = i;
    while (wordStart < end && text[wordStart] == ' ')
      ++wordStart;
    size_t wordEnd = wordStart;
    while (wordEnd < end && text[wordEnd] != ' ')
      ++wordEnd;
    if (wordStart == wordEnd) break;
    const float w = metrics.TextWidth(text.substr(lineStart, wordEnd - lineStart), size);
    if (w <= width || lineEnd == lineStart) {
      if (w <= width) {
        lineEnd = wordEnd;
        i = wordEnd;
        continue;
      }
      // A single word wider than the box: break it between characters.
      size_t cut = wordStart;
      while (cut < wordEnd) {
        const size_t next = cut + CodePointLength(text, cut);
        if (cut > lineStart &&
            metrics.TextWidth(text.substr(lineStart, next - lineStart), size) > width)
          break;
        cut = next;
      }
      PushLine(text, lineStart, cut, size, metrics, lines);
      lineStart = lineEnd = cut;
      i = cut;
      continue;
    }
    PushLine(text, lineStart, lineEnd, size, metrics, lines);
    lineStart = lineEnd = wordStart;
    i = wordStart;
  }
  if (lineEnd > lineStart || lines.empty() || lineStart == begin)
    PushLine(text, lineStart, std::max(lineEnd, lineStart), size, metrics, lines);
}

}  // namespace

float ApproxFontMetricsWidth(std::string_view utf8, float size) {
  float w = 0;
  for (char c : utf8) {
    if (IsContinuation(c)) continue;
    w += c == ' ' ? 0.3f : 0.55f;
  }
  return w * size;
}

void LayoutText(std::string_view text, float boxWidth, float boxHeight,
                const TextLayoutOptions& options, const FontMetrics& metrics,
                TextLayoutResult& out) {
  float size = std::max(1.0f, options.fontSize);
  const float minSize = std::min(size, std::max(1.0f, options.minFontSize));
  for (;;) {
    out.lines.clear();
    size_t start = 0;
    for (;;) {
      const size_t nl = text.find('\n', start);
      const size_t end = nl == std::string_view::npos ? text.size() : nl;
      BreakParagraph(text, start, end, boxWidth, size, options.wrap, metrics, out.lines);
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
    out.fontSize = size;
    out.width = 0;
    for (const auto& l : out.lines)
      out.width = std::max(out.width, l.width);
    out.height = static_cast<float>(out.lines.size()) * metrics.LineHeight(size);
    out.fits = out.width <= boxWidth + 0.01f && out.height <= boxHeight + 0.01f;
    if (out.fits || !options.shrinkToFit || size <= minSize) return;
    size = std::max(minSize, size - std::max(1.0f, size * 0.05f));
  }
}

float ApproxFontMetrics::TextWidth(std::string_view utf8, float size) const {
  return ApproxFontMetricsWidth(utf8, size);
}

}  // namespace engine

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

// Measures with the face the text is drawn in.
struct Measure {
  const FontMetrics& metrics;
  bool bold;
  float operator()(std::string_view text, float size) const {
    return bold ? metrics.BoldTextWidth(text, size) : metrics.TextWidth(text, size);
  }
};

void PushLine(std::string_view text, size_t begin, size_t end, float size, const Measure& width,
              std::vector<TextLine>& lines) {
  while (end > begin && text[end - 1] == ' ')
    --end;
  lines.push_back(TextLine{begin, end - begin, width(text.substr(begin, end - begin), size)});
}

// Greedy breaking of one paragraph [begin, end) at spaces and after the hyphen of a compound
// ("Motor-|Reparaturset"); a word wider than the box is broken between characters. Returns
// true when a word had to be broken so.
bool BreakParagraph(std::string_view text, size_t begin, size_t end, float width, float size,
                    bool wrap, const Measure& measure, std::vector<TextLine>& lines) {
  if (!wrap) {
    PushLine(text, begin, end, size, measure, lines);
    return false;
  }
  bool broken = false;
  size_t lineStart = begin;
  size_t lineEnd = begin;  // end of the last word that fits
  size_t i = begin;
  while (i < end) {
    // The next word: skip spaces, then up to the next space.
    size_t wordStart = i;
    while (wordStart < end && text[wordStart] == ' ')
      ++wordStart;
    size_t wordEnd = wordStart;
    while (wordEnd < end && text[wordEnd] != ' ') {
      // A hyphen between two letters ends a part of the word the line may break after.
      const bool joint = text[wordEnd] == '-' && wordEnd > wordStart && wordEnd + 1 < end &&
                         text[wordEnd + 1] != ' ' && text[wordEnd + 1] != '-';
      ++wordEnd;
      if (joint) break;
    }
    if (wordStart == wordEnd) break;
    const float w = measure(text.substr(lineStart, wordEnd - lineStart), size);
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
        if (cut > lineStart && measure(text.substr(lineStart, next - lineStart), size) > width)
          break;
        cut = next;
      }
      broken = broken || cut < wordEnd;
      PushLine(text, lineStart, cut, size, measure, lines);
      lineStart = lineEnd = cut;
      i = cut;
      continue;
    }
    PushLine(text, lineStart, lineEnd, size, measure, lines);
    lineStart = lineEnd = wordStart;
    i = wordStart;
  }
  if (lineEnd > lineStart || lines.empty() || lineStart == begin)
    PushLine(text, lineStart, std::max(lineEnd, lineStart), size, measure, lines);
  return broken;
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
  const Measure measure{metrics, options.bold};
  // Lays the text out at one size; true when it fits without cutting a word.
  auto layoutAt = [&](float size) {
    out.lines.clear();
    out.brokenWord = false;
    size_t start = 0;
    for (;;) {
      const size_t nl = text.find('\n', start);
      const size_t end = nl == std::string_view::npos ? text.size() : nl;
      if (BreakParagraph(text, start, end, boxWidth, size, options.wrap, measure, out.lines))
        out.brokenWord = true;
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
    out.fontSize = size;
    out.width = 0;
    for (const auto& l : out.lines)
      out.width = std::max(out.width, l.width);
    out.height = static_cast<float>(out.lines.size()) * metrics.LineHeight(size);
    out.fits = out.width <= boxWidth + 0.01f && out.height <= boxHeight + 0.01f;
    return out.fits && !out.brokenWord;
  };
  float size = std::max(1.0f, options.fontSize);
  const float minSize = std::min(size, std::max(1.0f, options.minFontSize));
  if (layoutAt(size) || !options.shrinkToFit || size <= minSize) return;
  // Smaller sizes are tried before a word is cut in two: steps of 5 % down to the first size
  // that fits, then halving the step back up, so the text ends up as large as it can be.
  float tooLarge = size;
  for (;;) {
    size = std::max(minSize, size - std::max(1.0f, size * 0.05f));
    if (layoutAt(size)) break;
    if (size <= minSize) return;
    tooLarge = size;
  }
  float best = size;
  float above = tooLarge;
  while (above - best > 0.1f) {
    const float middle = (best + above) / 2;
    if (layoutAt(middle))
      best = middle;
    else
      above = middle;
  }
  if (out.fontSize != best) layoutAt(best);
}

float ApproxFontMetrics::TextWidth(std::string_view utf8, float size) const {
  return ApproxFontMetricsWidth(utf8, size);
}

}  // namespace engine

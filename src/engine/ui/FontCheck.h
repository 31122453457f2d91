#pragma once
// Checks a TrueType font file before the interface's glyph baker sees it. The baker parses
// fonts as it trusts them: a truncated file, a table that points past the end, a character map
// that sends a letter to a glyph the font does not have, a composite glyph that contains
// itself, or an outline point outside its glyph's box make it read out of bounds, recurse
// forever or stop on an assertion. CheckFont follows every read the baker will make for the
// characters it is asked to bake (the table directory, the character map, the metrics, the
// glyph index, every outline and the composites under it) and refuses the file with the reason
// as soon as one would leave its table or make no sense.
//
// Only TrueType outlines ("glyf") are accepted; font collections and CFF outlines are refused.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// An inclusive range of Unicode code points.
struct GlyphRange {
  uint32_t first;
  uint32_t last;
};

// What the interface bakes: Latin with its extensions A, Greek, Cyrillic, general punctuation,
// currency signs, the numero sign, arrows and the card suits.
std::span<const GlyphRange> InterfaceGlyphRanges();
// The small set for the very large logo size: Basic Latin, Latin-1, basic Cyrillic, currency.
std::span<const GlyphRange> LogoGlyphRanges();

// Fonts larger than this are refused without looking further.
inline constexpr size_t kMaxFontBytes = 32u << 20;

// True when the baker can safely bake `ranges` from `font`; otherwise false with `error` set
// to the reason (for example "the glyf table ends before glyph 12").
bool CheckFont(std::span<const uint8_t> font, std::span<const GlyphRange> ranges,
               std::string* error);

}  // namespace engine

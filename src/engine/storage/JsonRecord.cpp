#include "engine/storage/JsonRecord.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace engine::json {

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8Length(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

bool Plain(char ch) {
  auto c = static_cast<unsigned char>(ch);
  return c >= 0x20 && c < 0x80 && ch != '"' && ch != '\\';
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size(); ++i) {
    // Runs of plain ASCII, nearly all of a record's text, are copied at once.
    size_t run = i;
    while (run < text.size() && Plain(text[run]))
      ++run;
    if (run > i) {
      out.append(text.data() + i, run - i);
      i = run;
      if (i == text.size()) break;
    }
    char ch = text[i];
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20) {
          fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else if (c < 0x80) {
          out += ch;
        } else if (size_t n = Utf8Length(text, i)) {
          out.append(text, i, n);
          i += n - 1;
        } else {
          out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not valid UTF-8
        }
    }
  }
  out += '"';
}

void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += '0';
    return;
  }
  if (value == 0 && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  // fmt prints the shortest text that reads back to the same float. Formatting into a small
  // buffer first is much faster than growing the string through an inserter.
  char buffer[32];
  char* end = fmt::format_to_n(buffer, sizeof buffer, "{}", value).out;
  out.append(buffer, end);
}

void AppendInt(std::string& out, int64_t value) {
  char buffer[24];
  char* end = fmt::format_to_n(buffer, sizeof buffer, "{}", value).out;
  out.append(buffer, end);
}

bool Parse(std::string_view text, nlohmann::json& out, ReadError* error) {
  out = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded()) {
    if (error) {
      error->path.clear();
      error->message = "not valid JSON";
    }
    return false;
  }
  return true;
}

}  // namespace engine::json

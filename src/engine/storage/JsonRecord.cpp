#include "engine/storage/JsonRecord.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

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

void TextBuffer::Grow(size_t more) {
  size_t capacity = capacity_ < 256 ? 256 : capacity_;
  while (capacity - size_ < more)
    capacity *= 2;
  auto bigger = std::make_unique<char[]>(capacity);
  if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = capacity;
}

void AppendString(TextBuffer& out, std::string_view text) {
  out.Put('"');
  for (size_t i = 0; i < text.size(); ++i) {
    // Runs of plain ASCII, nearly all of a record's text, are copied at once.
    size_t run = i;
    while (run < text.size() && Plain(text[run]))
      ++run;
    if (run > i) {
      out.Put(text.data() + i, run - i);
      i = run;
      if (i == text.size()) break;
    }
    char ch = text[i];
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out.Put("\\\"", 2);
        break;
      case '\\':
        out.Put("\\\\", 2);
        break;
      case '\n':
        out.Put("\\n", 2);
        break;
      case '\r':
        out.Put("\\r", 2);
        break;
      case '\t':
        out.Put("\\t", 2);
        break;
      case '\b':
        out.Put("\\b", 2);
        break;
      case '\f':
        out.Put("\\f", 2);
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          auto end =
              fmt::format_to_n(escaped, sizeof escaped, "\\u{:04x}", static_cast<unsigned>(c));
          out.Put(escaped, static_cast<size_t>(end.out - escaped));
        } else if (c < 0x80) {
          out.Put(ch);
        } else if (size_t n = Utf8Length(text, i)) {
          out.Put(text.data() + i, n);
          i += n - 1;
        } else {
          out.Put("\xEF\xBF\xBD", 3);  // U+FFFD for a byte that is not valid UTF-8
        }
    }
  }
  out.Put('"');
}

void AppendFloat(TextBuffer& out, float value) {
  if (!std::isfinite(value)) {
    out.Put('0');
    return;
  }
  if (value == 0 && std::signbit(value)) {
    out.Put("-0.0", 4);  // "-0" would read back as the integer 0
    return;
  }
  // The shortest text that reads back to the same float.
  char buffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
#else
  // Standard libraries without floating-point to_chars (the web build's): fmt's is as short.
  char* end = fmt::format_to_n(buffer, sizeof buffer, "{}", value).out;
#endif
  out.Put(buffer, static_cast<size_t>(end - buffer));
}

void AppendInt(TextBuffer& out, int64_t value) {
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.Put(buffer, static_cast<size_t>(end - buffer));
}

void AppendString(std::string& out, std::string_view text) {
  TextBuffer buffer;
  AppendString(buffer, text);
  out.append(buffer.View());
}

void AppendInt(std::string& out, int64_t value) {
  TextBuffer buffer;
  AppendInt(buffer, value);
  out.append(buffer.View());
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

bool ParseLenient(std::string_view text, nlohmann::json& out, bool& replaced, ReadError* error) {
  replaced = false;
  size_t bad = 0;
  while (bad < text.size()) {
    auto c = static_cast<unsigned char>(text[bad]);
    if (c < 0x80) {
      ++bad;
    } else if (size_t n = Utf8Length(text, bad)) {
      bad += n;
    } else {
      break;
    }
  }
  if (bad == text.size()) return Parse(text, out, error);
  // Copy the text with every byte that is not UTF-8 replaced by U+FFFD (inside a string it
  // stays a string; anywhere else the text was not JSON anyway).
  std::string mended;
  mended.reserve(text.size() + 16);
  mended.append(text.data(), bad);
  for (size_t i = bad; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      mended += text[i++];
    } else if (size_t n = Utf8Length(text, i)) {
      mended.append(text, i, n);
      i += n;
    } else {
      mended += "\xEF\xBF\xBD";
      ++i;
    }
  }
  replaced = true;
  return Parse(mended, out, error);
}

}  // namespace engine::json

#include "engine/storage/JsonRecord.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace engine::json {

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (char ch : text) {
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
        } else {
          out += ch;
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
  // fmt prints the shortest text that reads back to the same float.
  fmt::format_to(std::back_inserter(out), "{}", value);
}

void AppendInt(std::string& out, int64_t value) {
  fmt::format_to(std::back_inserter(out), "{}", value);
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

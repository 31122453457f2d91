#pragma once
// Composite texts with numbered placeholders, the way the game's translations write them:
// "{0}", "{1:00}", "{0:0000}", "{0:0.0}", "{0:+#;-#;0}", "%{0:x2}". A bad format (an
// unclosed brace, an index with no argument, an unknown number format) never throws: the text
// is shown unformatted and the fault is logged once per format text.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite text.
class FormatArg {
 public:
  FormatArg(int32_t v) : value_(static_cast<int64_t>(v)) {}  // NOLINT(google-explicit-constructor)
  FormatArg(int64_t v) : value_(v) {}                        // NOLINT(google-explicit-constructor)
  FormatArg(float v) : value_(static_cast<double>(v)) {}     // NOLINT(google-explicit-constructor)
  FormatArg(double v) : value_(v) {}                         // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const char* v) : value_(std::string(v)) {}       // NOLINT(google-explicit-constructor)
  FormatArg(const std::string& v) : value_(v) {}             // NOLINT(google-explicit-constructor)

  const std::variant<int64_t, double, std::string>& Value() const { return value_; }

 private:
  std::variant<int64_t, double, std::string> value_;
};

// Replaces every placeholder of `format` by its argument. "{{" and "}}" are literal braces.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

// One number in one number format ("00", "0000", "0.0", "+#;-#;0", "x2", "" for plain).
// Returns false (and leaves out untouched) when the format is not one we know.
bool FormatNumber(std::string& out, const FormatArg& number, std::string_view numberFormat);

}  // namespace engine

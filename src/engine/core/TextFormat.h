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
  FormatArg(int32_t v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(int64_t v) : value_(v) {}
  FormatArg(float v) : value_(static_cast<double>(v)), single_(true) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}

  const std::variant<int64_t, double, std::string>& Value() const { return value_; }
  // True when the number was a 32-bit float: it is then printed with float precision (plain
  // "{0}" gives the shortest text of the float, not of the double it widens to).
  bool IsSingle() const { return single_; }

 private:
  std::variant<int64_t, double, std::string> value_;
  bool single_ = false;
};

// Replaces every placeholder of `format` by its argument. "{{" and "}}" are literal braces.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

// One number in one number format, appended to out. Known formats:
//   ""                 plain: decimal integer, or the shortest text of the float/double;
//   "x2", "X4", "d3"   hexadecimal (lower/upper case) or decimal with at least that many digits
//                      (integers only; a negative int32 shows its 32-bit two's complement);
//   custom             '0' (a digit, zero when absent), '#' (a digit when there is one), one
//                      '.', other characters copied, and up to three sections split by ';' for
//                      positive, negative and zero values ("+#;-#;0" gives +5, -5, 0).
// Decimals round half away from zero (2.25 with "0.0" gives 2.3), from the value taken at 7
// significant digits for a float and 15 for a double. A value that rounds to zero prints without
// a minus sign. Returns false (and leaves out untouched) when the format is not one we know
// (',', '%', 'E', quotes, a second '.', hex of a fraction...). A string argument ignores the
// format and is copied.
bool FormatNumber(std::string& out, const FormatArg& number, std::string_view numberFormat);

}  // namespace engine
